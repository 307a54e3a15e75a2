/*
 * Builds the game's exit question, its about box and its splash window, each with a fixed client
 * size and fixed child geometry. Both dialogs repaint the desktop's background when built, when
 * shown and when they become active, so they match it. Each of the three centres itself on its
 * screen, the dialogs on every show and the splash once when built.
 */
#include "ui/dialogs.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

#include "ui/card_art.h"
#include "ui/desktop.h"
#include "ui/platform.h"

namespace zemrik {

namespace {

// Centres the client area, not the frame. With an available area of 1920x1040 at 0,0 (centre
// 959,519) and a 263x133 dialog (centre 131,66), the dialog goes to 828,453. A widget without a
// screen stays where it is.
void CentreOnScreen(QWidget* w) {
  if (const QScreen* screen = w->screen()) {
    w->move(screen->availableGeometry().center() - w->rect().center());
  }
}

}  // namespace

// Without WindowCloseButtonHint the title bar offers no close box, so the dialog ends only through
// DA (kResultOk) or NE (kResultCancel).
ExitDialog::ExitDialog(Desktop& desktop)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_desktop(desktop) {
  setObjectName("CancloseF");
  setWindowTitle("IZLAZ IZ IGRE ?");
  setModal(true);
  SetClientSize(this, 263, 133);
  // Mouse tracking lets mouseMoveEvent run without a pressed button, which is how the hover
  // highlight is cleared.
  setMouseTracking(true);
  m_yes = new FlatButton("DA", this);
  m_yes->setObjectName("SpeedButton1");
  m_yes->setGeometry(48, 40, 73, 57);
  m_no = new FlatButton("NE", this);
  m_no->setObjectName("SpeedButton2");
  m_no->setGeometry(144, 40, 73, 57);
  for (FlatButton* b : {m_yes, m_no}) b->setFont(ArialPt(16, true));
  // Hovering one button makes it hot and the other cold, so at most one is highlighted.
  connect(m_yes, &ClickLabel::hovered, this, [this] {
    m_yes->setHot(true);
    m_no->setHot(false);
  });
  connect(m_no, &ClickLabel::hovered, this, [this] {
    m_yes->setHot(false);
    m_no->setHot(true);
  });
  connect(m_yes, &ClickLabel::clicked, this, [this] { done(kResultOk); });
  connect(m_no, &ClickLabel::clicked, this, [this] { done(kResultCancel); });
  PaintBackground(this, m_desktop.background());
}

void ExitDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CentreOnScreen(this);
  PaintBackground(this, m_desktop.background());
}

void ExitDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    PaintBackground(this, m_desktop.background());
  }
}

// A move that reaches the dialog itself is off both buttons, so both lose their highlight.
void ExitDialog::mouseMoveEvent(QMouseEvent* event) {
  QDialog::mouseMoveEvent(event);
  m_yes->setHot(false);
  m_no->setHot(false);
}

// QDialog would reject on Escape and close the dialog without either result.
void ExitDialog::keyPressEvent(QKeyEvent* event) {
  // The two buttons are the only way out.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

AboutBox::AboutBox(Desktop& desktop)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      m_desktop(desktop) {
  setObjectName("about_form");
  setWindowTitle("O Zemriku");
  setModal(true);
  SetClientSize(this, 289, 170);
  FlatButton* ok = new FlatButton("OK", this);
  ok->setObjectName("SpeedButton1");
  ok->setGeometry(232, 8, 49, 33);
  ok->setFont(ArialPt(10, true));
  ok->setColours(kClYellow, kClYellow);
  connect(ok, &ClickLabel::clicked, this, [this] { done(kResultOk); });
  PaintBackground(this, m_desktop.background());
}

// Returns null when no child is named "Label<n>".
QLabel* AboutBox::label(int n) const { return findChild<QLabel*>(QString("Label%1").arg(n)); }

void AboutBox::activate() { PaintBackground(this, m_desktop.background()); }

void AboutBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CentreOnScreen(this);
  activate();
}

void AboutBox::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) activate();
}

// Frameless and kept on top, so nothing covers the picture while start-up runs.
SplashWindow::SplashWindow()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName("Splash_form");
  SetClientSize(this, kSplashSize.width(), kSplashSize.height());
  QLabel* picture = new QLabel(this);
  picture->setObjectName("Image1");
  picture->setGeometry(0, 0, kSplashSize.width(), kSplashSize.height());
  // The picture is asked for at the window's device pixel ratio so it fills the fixed size
  // sharply.
  picture->setPixmap(CardArt::shared().splashPicture(devicePixelRatioF()));
  CentreOnScreen(this);
}

}  // namespace zemrik
