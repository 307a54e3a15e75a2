#include "ui/access/access.h"

#include <QAccessibleWidget>
#include <QDialog>
#include <QEvent>
#include <QFocusFrame>
#include <QHash>
#include <QMenu>
#include <QPointer>
#include <QWidget>
#include <optional>

#include "ui/base/game_texts.h"

namespace zemrik {

namespace {

// Follows the bridge's reports: QAccessible::isActive() asks the platform,
// which a bridge that is switched on or off tells through setActive.
class ActivationWatch : public QAccessible::ActivationObserver {
 public:
  ActivationWatch() : m_active(QAccessible::isActive()) { QAccessible::installActivationObserver(this); }
  void accessibilityActiveChanged(bool active) override { m_active = active; }
  bool active() const { return m_active; }

 private:
  bool m_active;
};

ActivationWatch& Watch() {
  static ActivationWatch* watch = new ActivationWatch;
  return *watch;
}

struct Entry {
  Describer describe;
  Activator activate;
  HiddenTest hidden;
  bool filtersChildren = false;  // some child may be hidden
  // What the last PublishAccessChanges reported.
  std::optional<AccessInfo> published;
  std::optional<bool> publishedHidden;
};

QHash<const QWidget*, Entry>& Registry() {
  static QHash<const QWidget*, Entry> registry;
  return registry;
}

const Entry* Find(const QWidget* w) {
  const auto it = Registry().constFind(w);
  return it == Registry().constEnd() ? nullptr : &*it;
}

bool HiddenNow(const QWidget* w) {
  if (w->isHidden()) return true;
  const Entry* e = Find(w);
  return e && e->hidden && e->hidden();
}

QAccessible::Role DefaultRole(const QWidget* w) {
  if (!w->isWindow()) return QAccessible::Client;
  return qobject_cast<const QDialog*>(w) ? QAccessible::Dialog : QAccessible::Window;
}

// The interface of every widget described or filtered here.
class GameAccessible : public QAccessibleWidget {
 public:
  explicit GameAccessible(QWidget* w) : QAccessibleWidget(w, DefaultRole(w)) {}

  QAccessible::Role role() const override {
    const std::optional<AccessInfo> info = described();
    return info ? info->role : QAccessibleWidget::role();
  }

  QString text(QAccessible::Text t) const override {
    if (const std::optional<AccessInfo> info = described()) {
      if (t == QAccessible::Name) return info->name;
      if (t == QAccessible::Description && !info->description.isEmpty()) return info->description;
    }
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (const std::optional<AccessInfo> info = described(); info && info->checkable) {
      s.checkable = true;
      s.checked = info->checked;
      s.selectable = true;
      s.selected = info->checked;
    }
    return s;
  }

  int childCount() const override { return static_cast<int>(shownChildren().size()); }

  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> shown = shownChildren();
    if (index < 0 || index >= shown.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(shown.at(index));
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child || !child->object() || !child->object()->isWidgetType()) return -1;
    return static_cast<int>(shownChildren().indexOf(static_cast<QWidget*>(child->object())));
  }

  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (const Entry* e = Find(widget()); e && e->activate) names.prepend(defaultAction());
    return names;
  }

  void doAction(const QString& name) override {
    if (name == defaultAction() && Activate(widget())) return;
    QAccessibleWidget::doAction(name);
  }

  QStringList keyBindingsForAction(const QString& name) const override {
    if (name == defaultAction() && HasActivator(widget())) return {QStringLiteral("Space")};
    return QAccessibleWidget::keyBindingsForAction(name);
  }

 private:
  std::optional<AccessInfo> described() const {
    const Entry* e = Find(widget());
    if (!e || !e->describe) return std::nullopt;
    return e->describe();
  }

  QString defaultAction() const {
    const std::optional<AccessInfo> info = described();
    return info && info->checkable ? QAccessibleActionInterface::toggleAction()
                                   : QAccessibleActionInterface::pressAction();
  }

  // The children Qt would list, less those hidden from the tree.
  QList<QWidget*> shownChildren() const {
    QList<QWidget*> shown;
    for (QObject* o : widget()->children()) {
      QWidget* w = qobject_cast<QWidget*>(o);
      if (!w || w->isWindow() || qobject_cast<QFocusFrame*>(w) || qobject_cast<QMenu*>(w)) continue;
      if (HiddenNow(w)) continue;
      shown.append(w);
    }
    return shown;
  }
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  QWidget* w = static_cast<QWidget*>(object);
  const Entry* e = Find(w);
  if (!e || (!e->describe && !e->filtersChildren)) return nullptr;
  return new GameAccessible(w);
}

// A widget's interface may have been made (and cached) before it was
// described here, for instance by an event sent while it was built; drop it
// so that the next question goes through the factory.
void Reinterface(QWidget* w) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
  if (iface && !dynamic_cast<GameAccessible*>(iface)) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
  }
}

Entry& Enter(QWidget* w) {
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    Watch();
    return true;
  }();
  (void)installed;
  auto it = Registry().find(w);
  if (it == Registry().end()) {
    it = Registry().insert(w, Entry{});
    QObject::connect(w, &QObject::destroyed, [w] { Registry().remove(w); });
  }
  return *it;
}

void Send(QWidget* w, QAccessible::Event type) {
  QAccessibleEvent event(w, type);
  QAccessible::updateAccessibility(&event);
}

// Replaces the interfaces of a window and its widgets by new ones, so that
// they go out under new names on the bus: the old window is announced gone,
// the new one added, and a screen reader asks the new one for its states
// and children instead of trusting what it learnt of the old.
void Renew(QWidget* window) {
  if (!ScreenReaderListens()) return;
  Send(window, QAccessible::ObjectDestroyed);
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  widgets.prepend(window);
  for (QWidget* w : widgets) {
    if (w->window() != window) continue;  // a window of its own is renewed by its own show
    if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w)) {
      QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
    }
  }
  Send(window, QAccessible::ObjectCreated);
}

class ShowWatcher : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Qt sends Show once the window and its widgets are visible, and tells
    // the bridge of the showing just after.
    if (event->type() == QEvent::Show && watched->isWidgetType()) Renew(static_cast<QWidget*>(watched));
    return false;
  }
};

}  // namespace

bool ScreenReaderListens() { return Watch().active() || QAccessible::isActive(); }

void Describe(QWidget* widget, Describer describe, Activator activate) {
  Entry& e = Enter(widget);
  e.describe = std::move(describe);
  e.activate = std::move(activate);
  e.published.reset();
  Reinterface(widget);
}

void HideWhen(QWidget* widget, HiddenTest hidden) {
  Enter(widget).hidden = std::move(hidden);
  if (QWidget* parent = widget->parentWidget()) {
    Entry& p = Enter(parent);
    if (!p.filtersChildren) {
      p.filtersChildren = true;
      Reinterface(parent);
    }
  }
}

void HideAlways(QWidget* widget) {
  HideWhen(widget, [] { return true; });
}

void Forget(QWidget* widget) {
  Registry().remove(widget);
  Reinterface(widget);
}

void ForgetWindow(QWidget* window) {
  const QList<const QWidget*> widgets = Registry().keys();
  for (const QWidget* w : widgets) {
    if (w == window || w->window() == window) Forget(const_cast<QWidget*>(w));
  }
}

void RenewWhenShown(QWidget* window) {
  static ShowWatcher* watcher = new ShowWatcher;
  window->installEventFilter(watcher);
}

QString SpokenName(CardId id) { return SpokenCardName(id); }

QString FaceDownName() { return FaceDownCardName(); }

bool HasActivator(const QWidget* widget) {
  const Entry* e = Find(widget);
  return e && e->activate;
}

bool Activate(QWidget* widget) {
  const Entry* e = Find(widget);
  if (!e || !e->activate || !widget->isEnabled()) return false;
  // What a screen reader was told of it before, if nothing yet: so that
  // the change below is told even when it is the first since a screen
  // reader came.
  if (!e->published && e->describe && ScreenReaderListens()) MarkPublished(widget);
  // The action may end in a modal dialog or delete things; keep a copy.
  const Activator activate = e->activate;
  activate();
  // What it changed is told at once: a screen reader speaks a new name or
  // description of the focused widget, and would hear of it only at the
  // next move of the game.
  PublishAccessChanges();
  return true;
}

AccessInfo CurrentAccessInfo(const QWidget* widget) {
  const Entry* e = Find(widget);
  return e && e->describe ? e->describe() : AccessInfo{};
}

AccessInfo PublishedAccessInfo(const QWidget* widget) {
  const Entry* e = Find(widget);
  return e && e->published ? *e->published : AccessInfo{};
}

void MarkPublished(QWidget* widget) {
  const auto it = Registry().find(widget);
  if (it == Registry().end() || !it->describe) return;
  it->published = it->describe();
  it->publishedHidden = HiddenNow(widget);
}

void PublishAccessChanges() {
  if (!ScreenReaderListens()) return;
  // Events may call back into the registry; walk a copy of the keys.
  const QList<const QWidget*> widgets = Registry().keys();
  for (const QWidget* key : widgets) {
    auto it = Registry().find(key);
    if (it == Registry().end()) continue;
    QWidget* w = const_cast<QWidget*>(key);
    Entry& e = *it;
    const bool hidden = HiddenNow(w);
    if (e.publishedHidden && *e.publishedHidden != hidden) {
      Send(w, hidden ? QAccessible::ObjectDestroyed : QAccessible::ObjectCreated);
    }
    e.publishedHidden = hidden;
    if (!e.describe) continue;
    const AccessInfo info = e.describe();
    if (e.published && !hidden) {
      if (e.published->name != info.name) Send(w, QAccessible::NameChanged);
      if (e.published->description != info.description) Send(w, QAccessible::DescriptionChanged);
      if (e.published->checked != info.checked) {
        QAccessible::State changed;
        changed.checked = true;
        // The checked state only: a selection event besides would have a
        // screen reader say "selected" after every "checked".
        QAccessibleStateChangeEvent event(w, changed);
        QAccessible::updateAccessibility(&event);
      }
    }
    e.published = info;
  }
}

}  // namespace zemrik
