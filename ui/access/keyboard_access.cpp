#include "ui/access/keyboard_access.h"

#include <QAbstractButton>
#include <QMenu>
#include <QTimer>
#include <QAccessibleWidget>
#include <QPointer>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTextBrowser>
#include <QToolButton>

#include "ui/access/access.h"
#include "ui/base/game_texts.h"
#include "ui/access/announcer.h"
#include "ui/art/deck_catalogue.h"
#include "ui/windows/back_dialog.h"
#include "ui/game/game_session.h"
#include "ui/windows/dialogs.h"
#include "ui/access/focus_frame.h"
#include "ui/windows/new_game_dialog.h"
#include "ui/base/locale_text.h"
#include "ui/base/widgets.h"
#include "ui/windows/score_window.h"
#include "ui/windows/side_windows.h"
#include "ui/access/table_keys.h"
#include "ui/access/text_links.h"
#include "ui/windows/table_window.h"
#include "ui/windows/toolbar_window.h"

namespace zemrik {

namespace {

// Orca has said the window and the focus within this after they came.
constexpr int kAfterFocusWordsMs = 300;
// A window manager activates a window shown in far less.
constexpr int kTableActiveWithinMs = 1000;

// A painted button: reachable by Tab, pressed by Space or Enter, a button to
// a screen reader. Its default action is the mouse click it stands for.
// Named by its caption as it reads now, in whatever language.
void MakeKeyButton(FlatButton* button) {
  button->setFocusPolicy(Qt::TabFocus);
  Describe(
      button, [button] { return AccessInfo{QAccessible::Button, button->caption()}; },
      [button] { emit button->clicked(); });
}

// Frames and bevels that only draw lines.
void HideDecoration(QWidget* window) {
  for (QFrame* f : window->findChildren<QFrame*>()) {
    if (f->metaObject() == &QFrame::staticMetaObject) {
      HideAlways(f);
    }
  }
}

// The pace slider as a screen reader reads it: in seconds, the value the
// dialog shows beside it, not the milliseconds the slider counts.
class PaceAccessible : public QAccessibleWidget,
                       public QAccessibleValueInterface
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    ,
                       public QAccessibleAttributesInterface
#endif
{
 public:
  explicit PaceAccessible(QSlider* slider) : QAccessibleWidget(slider, QAccessible::Slider) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (type == QAccessible::AttributesInterface) {
      return static_cast<QAccessibleAttributesInterface*>(this);
    }
#endif
    return QAccessibleWidget::interface_cast(type);
  }

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  // Newer screen readers round a value of 1 or more to a whole number
  // (1.5 s would be heard as "2") unless the object says how its value
  // reads: the "valuetext" attribute, here the text beside the slider.
  QList<QAccessible::Attribute> attributeKeys() const override {
    return {QAccessible::Attribute::Custom};
  }
  QVariant attributeValue(QAccessible::Attribute key) const override {
    if (key != QAccessible::Attribute::Custom) return {};
    QHash<QString, QString> custom;
    custom.insert(QStringLiteral("valuetext"), ShortestDecimal(Shown(slider()->value()), QLocale()));
    return QVariant::fromValue(custom);
  }
#endif

  QVariant currentValue() const override { return Shown(slider()->value()); }
  void setCurrentValue(const QVariant& value) override {
    slider()->setValue(qRound(value.toDouble() * 1000));
  }
  QVariant maximumValue() const override { return Shown(slider()->maximum()); }
  QVariant minimumValue() const override { return Shown(slider()->minimum()); }
  QVariant minimumStepSize() const override { return 0.1; }

 private:
  QSlider* slider() const { return static_cast<QSlider*>(widget()); }
  // As the label beside the slider: tenths of a second, the rest dropped.
  static double Shown(int ms) { return (ms / 100) / 10.0; }
};

QPointer<QSlider>& PaceSlider() {
  static QPointer<QSlider> slider;
  return slider;
}

QAccessibleInterface* PaceFactory(const QString&, QObject* object) {
  if (object && object == PaceSlider().data()) return new PaceAccessible(PaceSlider().data());
  return nullptr;
}

// Every widget of `window` the keyboard can reach now.
QList<QWidget*> Focusable(QWidget* window) {
  QList<QWidget*> all;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled() && w->window() == window) {
      all << w;
    }
  }
  return all;
}

}  // namespace

KeyboardAccess::KeyboardAccess(GameSession& session, const AccessWindows& windows, std::function<void()> showHelp)
    : m_session(session), m_windows(windows), m_showHelp(std::move(showHelp)) {
  m_frame = std::make_unique<FocusFrameTracker>();

  TableWindow* table = m_windows.table;
  QWidget* board = new QWidget(table);
  board->setObjectName("najave");
  // A status object for screen readers; it paints nothing.
  board->setGeometry(0, 0, 1, 1);
  m_announcer = std::make_unique<Announcer>(m_session, board);
  m_announcer->setSpareHost(m_windows.toolbar);
  m_session.mutableEngine().AddObserver(m_announcer.get());
  m_table = new TableKeys(m_session, *table, *m_announcer);

  setUpToolbar();
  setUpDialogs();
  setUpScoreSheet();
  setUpPiles();
  qApp->installEventFilter(this);
  connect(&m_session, &GameSession::changed, this, &KeyboardAccess::refresh);
}

KeyboardAccess::~KeyboardAccess() {
  qApp->removeEventFilter(this);
  m_session.mutableEngine().RemoveObserver(m_announcer.get());
  for (QWidget* w : std::initializer_list<QWidget*>{
           m_windows.toolbar, m_windows.table, m_windows.exitDialog, m_windows.aboutBox,
           m_windows.newGameDialog, m_windows.backDialog, m_windows.score,
           m_windows.nameDialog, m_windows.pile, m_windows.lastTrick}) {
    if (w) ForgetWindow(w);
  }
  delete m_table;
}

void KeyboardAccess::setUpToolbar() {
  ToolbarWindow* toolbar = m_windows.toolbar;
  for (int n = 1; n <= 5; ++n) MakeKeyButton(toolbar->button(n));
  HideDecoration(toolbar);
}

void KeyboardAccess::setUpDialogs() {
  ExitDialog* exit = m_windows.exitDialog;
  MakeKeyButton(exit->yesButton());
  MakeKeyButton(exit->noButton());
  // Enter ends the game from the moment the confirmation opens, on "DA":
  // the player sees where the focus is before any key.
  m_frame->alwaysShowIn(exit);

  AboutBox* about = m_windows.aboutBox;
  MakeKeyButton(about->findChild<FlatButton*>("SpeedButton1"));
  HideAlways(about->findChild<QWidget*>("Image1"));
  HideDecoration(about);

  NewGameDialog* game = m_windows.newGameDialog;
  MakeKeyButton(game->okButton());
  MakeKeyButton(game->cancelButton());
  ClickLabel* preview = game->preview();
  preview->setFocusPolicy(Qt::TabFocus);
  Describe(
      preview,
      [game] {
        return AccessInfo{QAccessible::Button, tr("Promeni spil"),
                          game->radio(7)->isChecked() ? tr("Spil 1") : tr("Spil 2")};
      },
      [this, game, preview] {
        emit preview->clicked();
        // Said, not only described: Orca 43 fails on a new description
        // that a Qt application sends, and says nothing.
        m_announcer->say(tr("Izabran %1.").arg(game->radio(7)->isChecked() ? tr("Spil 1") : tr("Spil 2")));
      });
  // The design's own radio buttons lie below the client area, out of reach.
  for (int n : {7, 8}) game->radio(n)->setFocusPolicy(Qt::NoFocus);
  HideAlways(game->findChild<QWidget*>("GroupBox3"));
  HideAlways(game->findChild<QWidget*>("Label2"));
  static const bool paceFactory = [] {
    QAccessible::installFactory(PaceFactory);
    return true;
  }();
  (void)paceFactory;
  PaceSlider() = game->trackBar();
  if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(game->trackBar());
      made && !dynamic_cast<PaceAccessible*>(made)) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
  }

  BackDialog* back = m_windows.backDialog;
  const GameEngine& engine = m_session.engine();
  for (int k = 1; k <= BackDialog::kPlaces; ++k) {
    ClickLabel* picture = back->back(k);
    picture->setFocusPolicy(Qt::TabFocus);
    Describe(
        picture,
        [back, k, &engine] {
          // What it shows, and whether the table shows it now; checked is
          // the yellow frame, the choice OK will take.
          const int number = back->backNumber(k);
          QString name = tr("Poledjina %1: %2").arg(k).arg(DeckCatalogue::backDescription(number));
          if (engine.cardBack() == number) name += tr(", u upotrebi");
          return AccessInfo{QAccessible::CheckBox, name, QString(), true, back->marked() == k};
        },
        [back, k] {
          back->ImageMouseDown(k);
          PublishAccessChanges();
        });
    HideAlways(back->frame(k));
    HideAlways(back->spare(k));
  }

  // The choice OK took, said once the dialog is gone.
  connect(back, &QDialog::finished, this, [this](int) {
    const int now = m_session.engine().cardBack();
    QTimer::singleShot(0, this, [this, now] {
      m_announcer->say(tr("Poledjina na stolu: %1.").arg(DeckCatalogue::backDescription(now)));
    });
  });

  // The groups as they are made: the focus policy of their buttons changes
  // as the focus moves among them.
  QList<QWidget*> groups;
  for (QRadioButton* r : game->findChildren<QRadioButton*>()) {
    if ((r->focusPolicy() & Qt::TabFocus) && !groups.contains(r->parentWidget())) groups << r->parentWidget();
  }
  for (QWidget* group : groups) {
    QList<QRadioButton*> members;
    for (QRadioButton* r : group->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly)) {
      if (r->focusPolicy() & Qt::TabFocus) members << r;
    }
    m_radioGroups << members;
  }

  nameFields();
}

void KeyboardAccess::nameFields() {
  m_windows.newGameDialog->trackBar()->setAccessibleName(tr("Brzina igre"));
  m_windows.nameDialog->edit()->setAccessibleName(tr("Ime igraca"));
  // Each radio button says where it stands in its group ("2 od 4"), as the
  // group box around it shows to the eye.
  for (const QList<QRadioButton*>& members : m_radioGroups) {
    for (qsizetype i = 0; i < members.size(); ++i) {
      members.at(i)->setAccessibleDescription(tr("%1 od %2").arg(i + 1).arg(members.size()));
    }
  }
}

void KeyboardAccess::setUpScoreSheet() {
  ScoreWindow* score = m_windows.score;
  const GameEngine& engine = m_session.engine();
  for (Side side : {Side::Covek, Side::Machina}) {
    ClickLabel* name = score->nameLabel(side);
    name->setFocusPolicy(Qt::TabFocus);
    Describe(
        name,
        [name] {
          const QString shown = name->text();
          return AccessInfo{QAccessible::Button, shown.isEmpty() ? tr("(bez imena)") : shown};
        },
        [name] { emit name->clicked(); });
    for (int row = 1; row <= ScoreSheet::kRows; ++row) {
      QLabel* cell = score->rowLabel(side, row);
      Describe(cell, [&engine, side, row] {
        const ScoreSheet& sheet = engine.sheet();
        return AccessInfo{QAccessible::StaticText,
                          tr("%1, krug %2: %3")
                              .arg(ShownName(sheet.Name(side)))
                              .arg(row)
                              .arg(sheet.Row(side, row).value_or(0))};
      });
      HideWhen(cell, [&engine, side, row] { return !engine.sheet().Row(side, row).has_value(); });
    }
    QLabel* total = score->totalLabel(side);
    Describe(total, [&engine, side] {
      const ScoreSheet& sheet = engine.sheet();
      const int sweeps = sheet.SweepCount(side).value_or(0);
      return AccessInfo{QAccessible::StaticText,
                        tr("%1, ukupno: %2")
                            .arg(ShownName(sheet.Name(side)))
                            .arg(sheet.Total(side)),
                        sweeps > 0 ? tr("ciscenja stola: %1").arg(sweeps) : QString()};
    });
    HideWhen(total, [&engine, side] { return !engine.sheet().TotalCell(side).has_value(); });
    // The sweep count is shown only as tally marks. The first mark reads
    // them all, where the eye finds them, so that a review line by line
    // meets them beside the rows they add to.
    HideAlways(score->findChild<QWidget*>(side == Side::Covek ? "Label12" : "Label22"));
    Describe(score->tallyMark(side, 1), [&engine, side] {
      // As many as are drawn; past the last place for a mark, all of them.
      const ScoreSheet& sheet = engine.sheet();
      const int shown = sheet.MarksShown(side);
      const int count = shown < ScoreSheet::kTallyMarks ? shown : sheet.SweepCount(side).value_or(shown);
      return AccessInfo{QAccessible::StaticText,
                        tr("%1, ciscenja stola: %2").arg(ShownName(sheet.Name(side))).arg(count)};
    });
    for (int n = 2; n <= ScoreSheet::kTallyMarks; ++n) HideAlways(score->tallyMark(side, n));
  }
  HideDecoration(score);
  RenewWhenShown(score);
}

void KeyboardAccess::setUpPiles() {
  const GameEngine& engine = m_session.engine();
  PileWindow* pile = m_windows.pile;
  for (int n = 1; n <= kPileSlots; ++n) {
    const auto index = static_cast<std::size_t>(n - 1);
    Describe(pile->place(n), [&engine, index] {
      return AccessInfo{QAccessible::Graphic, SpokenName(engine.model().pile.places[index])};
    });
    HideWhen(pile->place(n), [&engine, index] { return engine.model().pile.places[index] == 0; });
  }
  LastTrickWindow* last = m_windows.lastTrick;
  for (int n = 1; n <= kLastTrickSlots; ++n) {
    const auto index = static_cast<std::size_t>(n - 1);
    Describe(last->place(n), [&engine, index] {
      return AccessInfo{QAccessible::Graphic, SpokenName(engine.model().lastTrick[index])};
    });
    HideWhen(last->place(n), [&engine, index] { return engine.model().lastTrick[index] == 0; });
  }
  RenewWhenShown(pile);
  RenewWhenShown(last);
}

void KeyboardAccess::describePileOverflow() {
  // The captured-cards window makes a picture for each card beyond its 49
  // places as it needs one, after its own places.
  const GameEngine& engine = m_session.engine();
  if (engine.model().pile.overflow.size() <= static_cast<std::size_t>(m_describedOverflow)) return;
  PileWindow* pile = m_windows.pile;
  const QList<ClickLabel*> pictures = pile->findChildren<ClickLabel*>(QString(), Qt::FindDirectChildrenOnly);
  for (int i = kPileSlots + m_describedOverflow; i < pictures.size(); ++i) {
    const auto index = static_cast<std::size_t>(i - kPileSlots);
    Describe(pictures.at(i), [&engine, index] {
      const std::vector<CardId>& extra = engine.model().pile.overflow;
      return AccessInfo{QAccessible::Graphic, SpokenName(index < extra.size() ? extra[index] : 0)};
    });
    ++m_describedOverflow;
  }
}

void KeyboardAccess::refresh() {
  m_table->refresh();
  describePileOverflow();
  PublishAccessChanges();
}

bool KeyboardAccess::ours(const QWidget* window) const {
  for (const QWidget* w : std::initializer_list<const QWidget*>{
           m_windows.toolbar, m_windows.table, m_windows.exitDialog, m_windows.aboutBox,
           m_windows.newGameDialog, m_windows.backDialog, m_windows.score,
           m_windows.nameDialog, m_windows.pile, m_windows.lastTrick}) {
    if (w == window) return true;
  }
  return false;
}

bool KeyboardAccess::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyRelease:
      if (leftToScreenReader(*static_cast<QKeyEvent*>(event))) return true;
      break;
    case QEvent::KeyPress: {
      m_frame->keyboardUsed();
      if (!watched->isWidgetType()) break;
      auto* key = static_cast<QKeyEvent*>(event);
      // Qt's bridge waits only a tenth of a second for a screen reader to
      // say whether a key was its command; a reader busy speaking answers
      // later, and Qt then hands the key to the game all the same (and
      // logs "QSpiApplication::keyEventError NoReply"). A second keypad
      // Enter, Orca's detailed "where am I", would play the focused card.
      if (leftToScreenReader(*key)) return true;
      const KeyCommand command = CommandForKey(*key);
      if (command == KeyCommand::None) break;
      if ((command == KeyCommand::NextControl || command == KeyCommand::PreviousControl) &&
          tabPastUnchosenRadios(static_cast<QWidget*>(watched), event)) {
        return true;
      }
      if (handleKey(static_cast<QWidget*>(watched), command, *key)) {
        event->accept();
        return true;
      }
      break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      m_frame->mouseUsed();
      break;
    case QEvent::LanguageChange:
      if (watched == m_windows.newGameDialog || watched == m_windows.nameDialog) nameFields();
      break;
    case QEvent::Show:
      if (watched == m_windows.backDialog) focusBackInUse();
      // The help window is made when first asked for; its links are
      // described as it shows.
      if (watched->objectName() == QLatin1String("help_window")) {
        if (auto* browser = watched->findChild<QTextBrowser*>(QStringLiteral("help_browser"))) {
          DescribeLinks(browser, [this](const QString& text) { m_announcer->say(text); });
        }
      }
      break;
    case QEvent::FocusIn:
      if (auto* radio = qobject_cast<QRadioButton*>(watched)) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // The radio button passed over never hears of the focus.
        if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) &&
            enterGroupAtChoice(radio, reason)) {
          return true;
        }
      }
      break;
    default:
      break;
  }
  return false;
}

bool KeyboardAccess::leftToScreenReader(const QKeyEvent& key) const {
  return ScreenReaderListens() && !m_keypadForGame && ScreenReaderKeypadKey(key);
}

bool KeyboardAccess::handleKey(QWidget* target, KeyCommand command, const QKeyEvent& event) {
  QWidget* window = target->window();
  // Every window of the game is the game's, its dialogs and message boxes
  // and the record among them: the help comes from any.
  if (command == KeyCommand::Help) {
    if (!m_showHelp || event.isAutoRepeat()) return m_showHelp != nullptr;
    m_showHelp();
    return true;
  }
  if (command == KeyCommand::NextWindow || command == KeyCommand::PreviousWindow) {
    if (QApplication::activeModalWidget() || !(ours(window) || window->objectName() == "help_window")) {
      return false;
    }
    cycleWindows(window, command == KeyCommand::NextWindow);
    return true;
  }
  if (window->objectName() == "help_window" && command == KeyCommand::Cancel) {
    window->close();
    return true;
  }
  if (!ours(window)) return false;
  QWidget* focus = QApplication::focusWidget();
  if (!focus || focus->window() != window) focus = nullptr;
  // A held Space or Enter presses a card or a painted button once; in a text
  // field it types on.
  if (event.isAutoRepeat() && (command == KeyCommand::Press || command == KeyCommand::Confirm)) {
    return window == m_windows.table || (focus && HasActivator(focus));
  }
  if (window == m_windows.table) {
    if (command == KeyCommand::Keypad) {
      m_keypadForGame = !m_keypadForGame;
      m_announcer->say(m_keypadForGame ? tr("Numericka tastatura sada igra.")
                                       : tr("Numericka tastatura je sada citaca ekrana."));
      return true;
    }
    return m_table->handle(command);
  }
  // The letter of the hint is a letter elsewhere; the menu keys open menus.
  if (command == KeyCommand::Hint && !event.text().isEmpty()) return false;
  return handleDialogKey(window, focus, command);
}

bool KeyboardAccess::handleDialogKey(QWidget* window, QWidget* focus, KeyCommand command) {
  BackDialog* back = m_windows.backDialog;
  NewGameDialog* game = m_windows.newGameDialog;
  switch (command) {
    case KeyCommand::Press:
      if (focus && HasActivator(focus)) return Activate(focus);
      return false;
    case KeyCommand::Confirm:
      if (window == back && focus) {
        // Enter on a back chooses it: marked, then OK.
        for (int k = 1; k <= BackDialog::kPlaces; ++k) {
          if (back->back(k) != focus) continue;
          if (back->marked() != k) back->ImageMouseDown(k);
          back->SpeedButton1Click();
          return true;
        }
      }
      if (focus && HasActivator(focus)) return Activate(focus);
      // A push button or a toggle; a radio button is chosen, not pressed.
      if (qobject_cast<QPushButton*>(focus) || qobject_cast<QToolButton*>(focus)) {
        static_cast<QAbstractButton*>(focus)->click();
        return true;
      }
      // Elsewhere Enter is the dialog's OK.
      if (window == game) {
        emit game->okButton()->clicked();
        return true;
      }
      if (window == back) {
        back->SpeedButton1Click();
        return true;
      }
      return false;
    case KeyCommand::Left:
    case KeyCommand::Right:
    case KeyCommand::Up:
    case KeyCommand::Down: {
      // Radio buttons and the pace slider keep their own arrow keys.
      if (!focus || qobject_cast<QRadioButton*>(focus) || qobject_cast<QSlider*>(focus) ||
          qobject_cast<QLineEdit*>(focus)) {
        return false;
      }
      if (!HasActivator(focus) && !qobject_cast<QAbstractButton*>(focus)) return false;
      if (QWidget* to = NearestInDirection(focus, Focusable(window), command)) {
        to->setFocus(Qt::TabFocusReason);
      } else {
        const AccessInfo info = CurrentAccessInfo(focus);
        const QString name = info.name.isEmpty() ? focus->accessibleName() : info.name;
        m_announcer->say(tr("Dalje nema nista, fokus ostaje na: %1.")
                             .arg(name.isEmpty() ? static_cast<QAbstractButton*>(focus)->text() : name));
      }
      return true;
    }
    case KeyCommand::Hint:
      // The menu key and Shift+F10 open the window's menu, as anywhere on
      // the desktop; a window without one says so.
      if (qobject_cast<QLineEdit*>(focus)) return false;
      openContextMenu(window, focus);
      return true;
    case KeyCommand::Cancel:
      // These two end only by their own buttons.
      if (window == m_windows.exitDialog) {
        m_announcer->say(tr("Izaberite DA ili NE."));
        return true;
      }
      if (window == m_windows.nameDialog) {
        m_announcer->say(tr("Upisite ime i pritisnite Enter."));
        return true;
      }
      return false;
    default:
      return false;
  }
}

void KeyboardAccess::openContextMenu(QWidget* window, QWidget* focus) {
  // The nearest widget from the focus out that has a menu of actions: a
  // dialog takes any context menu event as handled, menu or not.
  QWidget* owner = focus ? focus : window;
  while (owner && !(owner->contextMenuPolicy() == Qt::ActionsContextMenu && !owner->actions().isEmpty())) {
    owner = owner->isWindow() ? nullptr : owner->parentWidget();
  }
  if (!owner) {
    m_announcer->say(tr("Ovaj prozor nema meni."));
    return;
  }
  // At the focus, its first item chosen, as a menu opened by a key is: a
  // screen reader then says the menu and that item.
  QWidget* at = focus ? focus : owner;
  QMenu menu(owner);
  menu.addActions(owner->actions());
  menu.setActiveAction(menu.actions().constFirst());
  menu.exec(at->mapToGlobal(at->rect().center()));
}

void KeyboardAccess::tellWhereAfterResume() {
  // After the words a screen reader has for the window and the focus,
  // which would cut the text off; without a window manager to activate the
  // table, a moment after the resume all the same.
  auto told = std::make_shared<bool>(false);
  auto tell = [this, told] {
    if (*told) return;
    *told = true;
    QTimer::singleShot(kAfterFocusWordsMs, this, [this] { m_announcer->sayWhereTheGameStands(); });
  };
  if (m_windows.table->isActiveWindow()) {
    tell();
    return;
  }
  auto once = std::make_shared<QMetaObject::Connection>();
  *once = connect(qApp, &QApplication::focusChanged, this, [this, once, tell](QWidget*, QWidget* now) {
    if (!now || now->window() != m_windows.table) return;
    disconnect(*once);
    tell();
  });
  QTimer::singleShot(kTableActiveWithinMs, this, [once, tell] {
    disconnect(*once);
    tell();
  });
}

bool KeyboardAccess::tabPastUnchosenRadios(QWidget* target, QEvent* event) {
  // Tab into a group of radio buttons stops at the chosen one. Moving the
  // focus on from a radio button once Tab has landed on it is too late: a
  // screen reader has already been told of that one and speaks it while the
  // focus is on the chosen one. So for this one key the radio buttons not
  // chosen are not Tab stops, and Qt's own Tab moves straight to the
  // choice; arrow keys still walk the group.
  if (m_inTab || !target->isWidgetType()) return false;
  QWidget* window = target->window();
  if (!ours(window) || window == m_windows.table) return false;
  QList<QPair<QRadioButton*, Qt::FocusPolicy>> skipped;
  for (QRadioButton* radio : window->findChildren<QRadioButton*>()) {
    if (radio->isChecked() || !radio->autoExclusive() || radio->hasFocus()) continue;
    bool groupHasChoice = false;
    for (QRadioButton* other :
         radio->parentWidget()->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly)) {
      groupHasChoice = groupHasChoice || (other->isChecked() && other->autoExclusive() &&
                                          other->isVisible() && other->isEnabled());
    }
    if (!groupHasChoice || !(radio->focusPolicy() & Qt::TabFocus)) continue;
    skipped.append({radio, radio->focusPolicy()});
    radio->setFocusPolicy(Qt::ClickFocus);
  }
  if (skipped.isEmpty()) return false;
  m_inTab = true;
  QCoreApplication::sendEvent(target, event);
  m_inTab = false;
  for (const auto& [radio, policy] : skipped) radio->setFocusPolicy(policy);
  return true;
}

void KeyboardAccess::focusBackInUse() {
  // Before the dialog picks its first control: left to Qt, the focus would
  // land on the first back, and Enter, meant as OK, would choose it.
  BackDialog* back = m_windows.backDialog;
  const int inUse = m_session.engine().cardBack();
  for (int k = 1; k <= BackDialog::kPlaces; ++k) {
    if (back->backNumber(k) == inUse) {
      back->back(k)->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
  // The back in use is not among those shown: OK, which keeps it.
  back->okButton()->setFocus(Qt::OtherFocusReason);
}

bool KeyboardAccess::enterGroupAtChoice(QRadioButton* radio, Qt::FocusReason reason) {
  // Tab enters a group of radio buttons at the one that is chosen, as on
  // every desktop; Qt would stop at whichever had the focus last.
  if (radio->isChecked() || !radio->autoExclusive() || !ours(radio->window())) return false;
  for (QRadioButton* other : radio->parentWidget()->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (other != radio && other->isChecked() && other->autoExclusive() && other->isVisible() &&
        other->isEnabled()) {
      other->setFocus(reason);
      return true;
    }
  }
  return false;
}

void KeyboardAccess::cycleWindows(QWidget* from, bool forward) {
  QList<QWidget*> windows;
  for (QWidget* w : std::initializer_list<QWidget*>{m_windows.toolbar, m_windows.table,
                                                   m_windows.pile, m_windows.score,
                                                   m_windows.lastTrick}) {
    if (w && w->isVisible()) windows << w;
  }
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == "help_window" && w->isVisible()) windows << w;
  }
  if (windows.size() < 2) {
    m_announcer->say(tr("Drugi prozor igre nije otvoren."));
    return;
  }
  const qsizetype n = windows.size();
  const qsizetype at = windows.indexOf(from);
  const qsizetype to = at < 0 ? 0 : (at + (forward ? 1 : n - 1)) % n;
  QWidget* next = windows.at(to);
  next->raise();
  next->activateWindow();
}

}  // namespace zemrik
