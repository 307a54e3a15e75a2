/*
 * Builds the main toolbar from two constant tables: five large flat buttons that forward to
 * WindowRequests, and three toggles for the side windows. The Pile and Score toggles act through
 * two hidden check boxes, whose toggled signals ask WindowRequests to show or hide the window. The
 * LastTrick toggle asks directly. sideWindowWanted sets toggle and check box back when the wish
 * comes from elsewhere. Button pictures are fetched again when the pixel ratio changes. Closing
 * asks for confirmation unless the program is already shutting down.
 */
#include "ui/windows/toolbar_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QMouseEvent>
#include <QRadioButton>
#include <QToolButton>

#include "ui/art/card_art.h"
#include "ui/base/colours.h"
#include "ui/base/fonts.h"
#include "ui/base/widgets.h"
#include "ui/game/game_session.h"

namespace zemrik {

namespace {

// One large button of the design: name and creation number, untranslated caption and hint
// (translated in retranslate through tr), and its x in pixels.
struct LargeButton {
  const char* name;
  const char* caption;
  const char* hint;
  int left;
  int picture;  // which toolbar picture of the card art
};

// Listed by place from left, 86 pixels apart (8, 94, 180, 266, 352) with buttons 76 wide, while
// the names keep the creation numbers 1, 4, 3, 2, 5.
constexpr std::array<LargeButton, 5> kLargeButtons{{
    {"SpeedButton1", QT_TRANSLATE_NOOP("zemrik::ToolbarWindow", "Nova Igra"),
     QT_TRANSLATE_NOOP("zemrik::ToolbarWindow", "Kliknuti ovde za pocetak nove igre"), 8, 1},
    {"SpeedButton4", QT_TRANSLATE_NOOP("zemrik::ToolbarWindow", "Pozadina...."),
     QT_TRANSLATE_NOOP("zemrik::ToolbarWindow", "Promena pozadine"), 94, 2},
    {"SpeedButton3", QT_TRANSLATE_NOOP("zemrik::ToolbarWindow", "Pomoc"),
     QT_TRANSLATE_NOOP("zemrik::ToolbarWindow", "Pomoc"), 180, 3},
    {"SpeedButton2", QT_TRANSLATE_NOOP("zemrik::ToolbarWindow", "O programu..."),
     QT_TRANSLATE_NOOP("zemrik::ToolbarWindow", "O programu i autorima"), 266, 4},
    {"SpeedButton5", QT_TRANSLATE_NOOP("zemrik::ToolbarWindow", "Izlaz"),
     QT_TRANSLATE_NOOP("zemrik::ToolbarWindow", "Izlaz iz igre"), 352, 5},
}};

// One side-window toggle: its name, untranslated caption and y within the right panel.
struct Toggle {
  const char* name;
  const char* caption;
  int top;
};

// Array index i is toggle number i + 6; toggle(n) and the constructor's lambdas rely on that.
constexpr std::array<Toggle, 3> kToggles{{
    {"SpeedButton6", QT_TRANSLATE_NOOP("zemrik::ToolbarWindow", "Odnesene karte"), 6},
    {"SpeedButton7", QT_TRANSLATE_NOOP("zemrik::ToolbarWindow", "Rezultat"), 26},
    {"SpeedButton8", QT_TRANSLATE_NOOP("zemrik::ToolbarWindow", "Poslednja ruka"), 46},
}};

}  // namespace

ToolbarWindow::ToolbarWindow(GameSession& session, WindowRequests& requests)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      m_session(session),
      m_requests(requests) {
  setObjectName("glavni_form");
  setWindowIcon(appIcon());
  SetClientSize(this, kClientWidth, kClientHeight);
  move(139, 19);
  setMouseTracking(true);
  // The buttons' hints show also while another window of the game is active.
  setAttribute(Qt::WA_AlwaysShowToolTips);

  // Two sunken boxes, one around the buttons (x 1 to 442) and one around the toggles (x 445 to
  // 565). They let mouse events through so the window itself sees moves over them.
  for (QRect panel : {QRect(1, 0, 441, 70), QRect(445, 0, 120, 70)}) {
    QFrame* bevel = new QFrame(this);
    bevel->setGeometry(panel);
    bevel->setFrameShape(QFrame::Box);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setAttribute(Qt::WA_TransparentForMouseEvents);
  }

  for (std::size_t i = 0; i < kLargeButtons.size(); ++i) {
    const LargeButton& b = kLargeButtons[i];
    FlatButton* button = new FlatButton(QString(), this);
    button->setObjectName(b.name);
    button->setGeometry(b.left, 6, 76, 58);
    button->setFont(ArialPt(8, true));
    m_buttons[i] = button;
  }
  // Pictures are still null here, so every button gets one; drawPictures needs m_buttons filled
  // first.
  drawPictures();
  m_hover = std::make_unique<HoverGroup>(std::vector<FlatButton*>(m_buttons.begin(), m_buttons.end()));
  // Connected through button(n), which finds buttons by the number in their name rather than by
  // array index.
  connect(button(1), &ClickLabel::clicked, this, &ToolbarWindow::SpeedButton1Click);
  connect(button(4), &ClickLabel::clicked, this, &ToolbarWindow::SpeedButton4Click);
  connect(button(3), &ClickLabel::clicked, this, &ToolbarWindow::SpeedButton3Click);
  connect(button(2), &ClickLabel::clicked, this, &ToolbarWindow::SpeedButton2Click);
  // "Izlaz" goes through close(), so closeEvent's confirmation applies to it as to the title bar's
  // close box.
  connect(button(5), &ClickLabel::clicked, this, [this] { close(); });

  for (std::size_t i = 0; i < kToggles.size(); ++i) {
    const Toggle& t = kToggles[i];
    QToolButton* toggle = new SpeedToggle(QString(), this);
    toggle->setObjectName(t.name);
    toggle->setGeometry(456, t.top, 100, 19);
    toggle->setFont(ArialPt(8, true));
    SetTextColour(toggle, kClNavy);
    // Disabled until the first new game.
    toggle->setEnabled(false);
    const int n = static_cast<int>(i) + 6;
    // The lambda captures the toggle's number, so one handler serves all three; down is the
    // toggle's new checked state.
    connect(toggle, &QToolButton::clicked, this, [this, n](bool down) { toggleClicked(n, down); });
    m_toggles[i] = toggle;
  }

  // The shown state of the two docked windows; never visible.
  m_checkBox1 = new QCheckBox(this);
  m_checkBox1->setObjectName("CheckBox1");
  m_checkBox1->hide();
  m_checkBox2 = new QCheckBox(this);
  m_checkBox2->setObjectName("CheckBox2");
  m_checkBox2->hide();
  // QCheckBox emits toggled only on a real change, so setting the state it already has sends no
  // second request.
  connect(m_checkBox1, &QCheckBox::toggled, this,
          [this](bool checked) { m_requests.showSideWindow(SideWindow::Pile, checked); });
  connect(m_checkBox2, &QCheckBox::toggled, this,
          [this](bool checked) { m_requests.showSideWindow(SideWindow::Score, checked); });

  retranslate();
  FollowBackground(this, m_requests.settings(), TakeBackground::AtActivation);
}

void ToolbarWindow::retranslate() {
  setWindowTitle(AppTitle());
  for (std::size_t i = 0; i < kLargeButtons.size(); ++i) {
    m_buttons[i]->setCaption(tr(kLargeButtons[i].caption));
    m_buttons[i]->setToolTip(tr(kLargeButtons[i].hint));
  }
  for (std::size_t i = 0; i < kToggles.size(); ++i) m_toggles[i]->setText(tr(kToggles[i].caption));
  // The hidden check boxes carry the captions of toggles 6 and 7, the two windows they stand for.
  m_checkBox1->setText(tr(kToggles[0].caption));
  m_checkBox2->setText(tr(kToggles[1].caption));
}

// Linear search over the five names; a number outside 1 to 5 gives nullptr.
FlatButton* ToolbarWindow::button(int n) const {
  // The design numbers them by creation, not by place: 1, 4, 3, 2, 5 from left.
  for (FlatButton* b : m_buttons) {
    if (b && b->objectName() == QString("SpeedButton%1").arg(n)) return b;
  }
  return nullptr;
}

// No range check: n must be 6, 7 or 8.
QToolButton* ToolbarWindow::toggle(int n) const { return m_toggles[static_cast<std::size_t>(n - 6)]; }

void ToolbarWindow::mouseMoveEvent(QMouseEvent* event) {
  QWidget::mouseMoveEvent(event);
  // A move over the window's bare area, not over a button, clears the hot button.
  m_hover->hot(nullptr);
}

void ToolbarWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate();
  // Losing activation also clears the hot button, which would otherwise stay lit with the pointer
  // gone.
  if (event->type() == QEvent::ActivationChange && !isActiveWindow()) m_hover->hot(nullptr);
}

void ToolbarWindow::enableToggles() {
  for (QToolButton* t : m_toggles) t->setEnabled(true);
}

void ToolbarWindow::toggleClicked(int n, bool down) {
  switch (n) {
    case 6:
      // Only on pressing down during a started game with the genius level. The message does not
      // stop the pile: the check box is still set below.
      if (down && m_session.started() && m_session.engine().geniusSelected()) {
        m_requests.showMessage(tr("Geniji ne gledaju odnesene karte!!!!"), this);
      }
      m_checkBox1->setChecked(down);
      break;
    case 7:
      m_checkBox2->setChecked(down);
      break;
    case 8:
      m_requests.showSideWindow(SideWindow::LastTrick, down);
      break;
    default:
      break;
  }
}

void ToolbarWindow::sideWindowWanted(SideWindow which, bool wanted) {
  switch (which) {
    case SideWindow::Pile:
      // setChecked does not emit clicked, so toggleClicked is not re-entered and the genius
      // message is not shown again.
      toggle(6)->setChecked(wanted);
      m_checkBox1->setChecked(wanted);
      break;
    case SideWindow::Score:
      toggle(7)->setChecked(wanted);
      m_checkBox2->setChecked(wanted);
      break;
    case SideWindow::LastTrick:
      toggle(8)->setChecked(wanted);
      break;
  }
}

void ToolbarWindow::SpeedButton1Click() { m_requests.openNewGame(); }

void ToolbarWindow::SpeedButton4Click() { m_requests.openBackDialog(); }

void ToolbarWindow::SpeedButton3Click() { m_requests.showHelp(); }

void ToolbarWindow::SpeedButton2Click() { m_requests.showAbout(); }

void ToolbarWindow::drawPictures() {
  const qreal dpr = devicePixelRatioF();
  for (std::size_t i = 0; i < kLargeButtons.size(); ++i) {
    // Only a missing picture or one drawn at another ratio is replaced. For example, moving from a
    // 1.0 to a 2.0 screen fetches all five, and a second event at 2.0 fetches none.
    if (m_buttons[i]->picture().isNull() || m_buttons[i]->picture().devicePixelRatio() != dpr) {
      m_buttons[i]->setPicture(CardArt::shared().buttonPicture(kLargeButtons[i].picture, dpr));
    }
  }
}

bool ToolbarWindow::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  // After the base class, so that the window already reports its new ratio.
  if (IsPixelRatioChange(event)) drawPictures();
  return handled;
}

void ToolbarWindow::closeEvent(QCloseEvent* event) {
  if (m_requests.shuttingDown()) {
    event->accept();
    return;
  }
  // A refused confirmation leaves the window open and the program running.
  if (!m_requests.confirmExit()) {
    event->ignore();
    return;
  }
  // leave runs before the event is accepted and before quit() stops the event loop.
  m_requests.leave();
  event->accept();
  QCoreApplication::quit();
}

}  // namespace zemrik
