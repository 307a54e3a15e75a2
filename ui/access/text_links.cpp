#include "ui/access/text_links.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <memory>
#include <vector>

namespace zemrik {

namespace {

constexpr char kLinksName[] = "zemrik_text_links";
// Orca, on a quiet machine, has taken the focus in about a tenth of a second
// after the key; on a busy one it took more than 0.3 s. The wait is hidden
// behind the speech of the focus, which takes longer.
constexpr int kHandOver = 800;

bool MovesCaret(int key) {
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      return true;
    default:
      return false;
  }
}

struct Link {
  int start = 0;
  int end = 0;  // past the last character
  QString href;
  QString text;
  QAccessible::Id id = 0;
};

// The links of one browser's text, kept as its text changes, and which of
// them has the keyboard focus. A child of the browser.
class TextLinks : public QObject {
 public:
  TextLinks(QTextBrowser* browser, std::function<void(const QString&)> say);
  ~TextLinks() override { drop(); }

  QTextBrowser* browser() const { return m_browser; }
  const QList<Link>& links() const { return m_links; }
  int focused() const { return m_focused; }
  // A link's rectangle in the viewport's coordinates.
  QRect area(int index) const;
  void press(int index);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void collect();
  void drop();
  void followCursor();
  void focusText();
  void deliverHeld();
  void goToSection(const QString& name);

  QTextBrowser* m_browser;
  std::function<void(const QString&)> m_say;
  QList<Link> m_links;
  int m_focused = -1;
  // A key that moves the caret off a link, and those after it, held for
  // the screen reader to follow the focus first.
  std::vector<std::unique_ptr<QKeyEvent>> m_held;
  bool m_delivering = false;
};

// A link has no QObject: the accessibility cache knows it by its id alone.
class LinkAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  LinkAccessible(TextLinks* links, int index) : m_links(links), m_index(index) {}

  bool isValid() const override { return m_links && m_index < m_links->links().size(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    return isValid() ? m_links->browser()->window()->windowHandle() : nullptr;
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return isValid() ? QAccessible::queryAccessibleInterface(m_links->browser()->viewport()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    return isValid() && t == QAccessible::Name ? m_links->links().at(m_index).text : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    const QRect r = m_links->area(m_index);
    return QRect(m_links->browser()->viewport()->mapToGlobal(r.topLeft()), r.size());
  }
  QAccessible::Role role() const override { return QAccessible::Link; }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!isValid()) {
      s.invalid = true;
      return s;
    }
    const QTextBrowser* browser = m_links->browser();
    s.focusable = true;
    s.focused = m_links->focused() == m_index && browser->hasFocus();
    if (!browser->isVisible()) {
      s.invisible = true;
    } else if (!browser->viewport()->rect().intersects(m_links->area(m_index))) {
      s.offscreen = true;
    }
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    if (name == pressAction() && isValid()) m_links->press(m_index);
  }
  QStringList keyBindingsForAction(const QString& name) const override {
    return name == pressAction() ? QStringList{QStringLiteral("Return")} : QStringList{};
  }

 private:
  QPointer<TextLinks> m_links;
  int m_index;
};

// The browser's viewport, which paints the text, holds the links.
class ViewportAccessible : public QAccessibleWidget {
 public:
  ViewportAccessible(QWidget* viewport, TextLinks* links)
      : QAccessibleWidget(viewport, QAccessible::Client), m_links(links) {}

  int childCount() const override { return m_links ? static_cast<int>(m_links->links().size()) : 0; }
  QAccessibleInterface* child(int index) const override {
    if (!m_links || index < 0 || index >= m_links->links().size()) return nullptr;
    return QAccessible::accessibleInterface(m_links->links().at(index).id);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!m_links || !child) return -1;
    const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
    const QList<Link>& links = m_links->links();
    for (int i = 0; i < links.size(); ++i) {
      if (links.at(i).id == id) return i;
    }
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = 0; i < childCount(); ++i) {
      QAccessibleInterface* link = child(i);
      if (link && link->rect().contains(x, y)) return link;
    }
    return nullptr;
  }

 private:
  QPointer<TextLinks> m_links;
};

TextLinks* LinksOf(const QTextBrowser* browser) {
  return static_cast<TextLinks*>(
      browser->findChild<QObject*>(QLatin1String(kLinksName), Qt::FindDirectChildrenOnly));
}

QAccessibleInterface* ViewportFactory(const QString&, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  const auto* browser = qobject_cast<const QTextBrowser*>(object->parent());
  if (!browser || browser->viewport() != object) return nullptr;
  TextLinks* links = LinksOf(browser);
  return links ? new ViewportAccessible(static_cast<QWidget*>(object), links) : nullptr;
}

TextLinks::TextLinks(QTextBrowser* browser, std::function<void(const QString&)> say)
    : QObject(browser), m_browser(browser), m_say(std::move(say)) {
  setObjectName(QLatin1String(kLinksName));
  // Enter or a click on a link: the browser scrolls to the section first.
  connect(browser, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
    if (!url.hasFragment() || !url.path().isEmpty()) return;
    const QString name = url.fragment();
    QTimer::singleShot(0, this, [this, name] { goToSection(name); });
  });
  connect(browser, &QTextEdit::textChanged, this, &TextLinks::collect);
  // A move of the caret takes it off the link.
  connect(browser, &QTextEdit::cursorPositionChanged, this, &TextLinks::followCursor);
  browser->installEventFilter(this);
  collect();
}

bool TextLinks::eventFilter(QObject* watched, QEvent* event) {
  if (watched != m_browser) return false;
  if (event->type() == QEvent::FocusOut) {
    m_focused = -1;
    return false;
  }
  if (event->type() != QEvent::KeyPress) return false;
  auto* press = static_cast<QKeyEvent*>(event);
  // Keys that come while one is held wait behind it, in their order.
  if (!m_delivering && !m_held.empty()) {
    m_held.emplace_back(press->clone());
    return true;
  }
  const int key = press->key();
  if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
    // Tab moves the browser's link selection without a signal; look at it
    // once the key is done.
    QTimer::singleShot(0, this, &TextLinks::followCursor);
  } else if (m_focused >= 0 && MovesCaret(key)) {
    // Off a link the text takes the focus back before the caret moves. A
    // screen reader handles events a moment after they come; told of the
    // focus after the caret has moved, it takes the caret's new place as
    // presented with the focus and reads only the text's name, not the line
    // the caret came to. So the key waits until it has taken the focus in.
    focusText();
    if (!m_delivering && QAccessible::isActive()) {
      m_held.emplace_back(press->clone());
      QTimer::singleShot(kHandOver, this, &TextLinks::deliverHeld);
      return true;
    }
  }
  return false;
}

void TextLinks::deliverHeld() {
  std::vector<std::unique_ptr<QKeyEvent>> held;
  held.swap(m_held);
  m_delivering = true;
  for (const std::unique_ptr<QKeyEvent>& press : held) {
    if (!m_browser->hasFocus()) break;  // the window closed or was left meanwhile
    QCoreApplication::sendEvent(m_browser, press.get());
  }
  m_delivering = false;
}

void TextLinks::drop() {
  for (const Link& link : std::as_const(m_links)) {
    if (link.id) QAccessible::deleteAccessibleInterface(link.id);
  }
  m_links.clear();
  m_focused = -1;
}

void TextLinks::collect() {
  drop();
  QTextDocument* doc = m_browser->document();
  for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const QTextCharFormat format = fragment.charFormat();
      // What Tab stops at: an anchor with a target, not a mere name.
      if (!format.isAnchor() || format.anchorHref().isEmpty()) continue;
      // A link written in several formats (a bold word in it) is one link.
      if (!m_links.isEmpty() && m_links.last().end == fragment.position() &&
          m_links.last().href == format.anchorHref()) {
        m_links.last().end += fragment.length();
      } else {
        Link link;
        link.start = fragment.position();
        link.end = link.start + fragment.length();
        link.href = format.anchorHref();
        m_links.append(link);
      }
    }
  }
  for (int i = 0; i < m_links.size(); ++i) {
    Link& link = m_links[i];
    QTextCursor cursor(doc);
    cursor.setPosition(link.start);
    cursor.setPosition(link.end, QTextCursor::KeepAnchor);
    link.text = cursor.selectedText().simplified();
    link.id = QAccessible::registerAccessibleInterface(new LinkAccessible(this, i));
  }
  if (QAccessible::isActive()) {
    QAccessibleEvent event(m_browser->viewport(), QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&event);
  }
}

QRect TextLinks::area(int index) const {
  const Link& link = m_links.at(index);
  QTextCursor cursor(m_browser->document());
  cursor.setPosition(link.start);
  const QRect first = m_browser->cursorRect(cursor);
  cursor.setPosition(link.end);
  const QRect last = m_browser->cursorRect(cursor);
  if (first.top() == last.top()) return QRect(first.topLeft(), QPoint(last.right(), first.bottom()));
  return first.united(last);
}

void TextLinks::press(int index) {
  const Link& link = m_links.at(index);
  // The help links only to its own sections.
  if (link.href.startsWith(QLatin1Char('#'))) goToSection(link.href.mid(1));
}

void TextLinks::goToSection(const QString& name) {
  QTextDocument* doc = m_browser->document();
  for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
    bool here = false;
    for (auto it = block.begin(); !it.atEnd() && !here; ++it) {
      here = it.fragment().charFormat().anchorNames().contains(name);
    }
    if (!here) continue;
    QTextCursor cursor(doc);
    cursor.setPosition(block.position());
    m_browser->setTextCursor(cursor);
    m_browser->scrollToAnchor(name);
    focusText();
    if (m_say) m_say(QCoreApplication::translate("zemrik::TextLinks", "Odeljak: %1.").arg(block.text().simplified()));
    return;
  }
}

void TextLinks::followCursor() {
  const QTextCursor cursor = m_browser->textCursor();
  int at = -1;
  if (cursor.hasSelection()) {
    for (int i = 0; i < m_links.size(); ++i) {
      if (m_links.at(i).start == cursor.selectionStart() && m_links.at(i).end == cursor.selectionEnd()) at = i;
    }
  }
  if (at == m_focused) return;
  if (at < 0) {
    focusText();
    return;
  }
  m_focused = at;
  if (!QAccessible::isActive() || !m_browser->hasFocus()) return;
  QAccessibleEvent event(QAccessible::accessibleInterface(m_links.at(at).id), QAccessible::Focus);
  QAccessible::updateAccessibility(&event);
}

void TextLinks::focusText() {
  m_focused = -1;
  if (!QAccessible::isActive() || !m_browser->hasFocus()) return;
  QAccessibleEvent event(m_browser, QAccessible::Focus);
  QAccessible::updateAccessibility(&event);
}

}  // namespace

void DescribeLinks(QTextBrowser* browser, std::function<void(const QString&)> say) {
  static const bool installed = [] {
    QAccessible::installFactory(ViewportFactory);
    return true;
  }();
  (void)installed;
  if (LinksOf(browser)) return;
  new TextLinks(browser, std::move(say));
  // An interface Qt made for the viewport before is dropped, so that the
  // next question goes through the factory.
  if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(browser->viewport());
      iface && !dynamic_cast<ViewportAccessible*>(iface)) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
  }
}

}  // namespace zemrik
