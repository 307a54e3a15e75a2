/*
 * Builds three small windows with fixed pixel geometry and object names: a yes/no exit question,
 * an about box and a borderless splash. The two dialogs are modal, centre themselves on each
 * showing and take the background colour through FollowBackground. They fill in their texts in
 * retranslate, which runs again on each language change. The about box's memory lines are
 * refreshed on showing and on every activation, while its other lines change only with the
 * language. The splash redraws its single picture only when the window's device pixel ratio
 * changes.
 */
#include "ui/windows/dialogs.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <array>

#include "ui/art/card_art.h"
#include "ui/base/colours.h"
#include "ui/base/fonts.h"
#include "ui/base/widgets.h"
#include "ui/docking/window_frames.h"
#include "ui/base/system_info.h"
#include "ui/game/settings.h"
#include "ui/game/window_requests.h"

namespace zemrik {

namespace {

// The about box's fixed lines by their label numbers; the system's lines
// (3, 4) and the memory figures (7, 8) are made as they are shown.
struct AboutLine {
  int n;
  const char* text;
};
// Seven fixed lines, with 11 before 10; the order does not matter, since each entry is placed by
// its number through label(n).
constexpr std::array<AboutLine, 7> kAboutLines{{
    {1, QT_TRANSLATE_NOOP("zemrik::AboutBox", "Zemrik, verzija 1.0")},
    {2, QT_TRANSLATE_NOOP("zemrik::AboutBox", "Zemrik razvojni tim")},
    {5, QT_TRANSLATE_NOOP("zemrik::AboutBox", "Memory :")},
    {6, QT_TRANSLATE_NOOP("zemrik::AboutBox", "Memory Load:")},
    {9, QT_TRANSLATE_NOOP("zemrik::AboutBox", "Zemrik - kartaska igra u dvoje, vi protiv racunara")},
    {11, QT_TRANSLATE_NOOP("zemrik::AboutBox", "Igra je besplatna, delite je slobodno.")},
    {10, QT_TRANSLATE_NOOP("zemrik::AboutBox", "Prijatnu zabavu!")},
}};

}  // namespace

ExitDialog::ExitDialog(WindowRequests& requests)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_requests(requests) {
  setObjectName("CancloseF");
  setModal(true);
  SetClientSize(this, 263, 133);
  setMouseTracking(true);
  // Empty captions here; retranslate sets "DA" and "NE" right after.
  m_yes = new FlatButton(QString(), this);
  m_yes->setObjectName("SpeedButton1");
  m_yes->setGeometry(48, 40, 73, 57);
  m_no = new FlatButton(QString(), this);
  m_no->setObjectName("SpeedButton2");
  m_no->setGeometry(144, 40, 73, 57);
  for (FlatButton* b : {m_yes, m_no}) b->setFont(ArialPt(16, true));
  m_hover = std::make_unique<HoverGroup>(std::vector<FlatButton*>{m_yes, m_no});
  connect(m_yes, &ClickLabel::clicked, this, [this] { done(kResultOk); });
  connect(m_no, &ClickLabel::clicked, this, [this] { done(kResultCancel); });
  retranslate();
  FollowBackground(this, m_requests.settings(), TakeBackground::AtShowingAndActivation);
}

void ExitDialog::retranslate() {
  setWindowTitle(tr("IZLAZ IZ IGRE ?"));
  m_yes->setCaption(tr("DA"));
  m_no->setCaption(tr("NE"));
}

void ExitDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CentreOnScreen(this);
}

void ExitDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate();
}

void ExitDialog::mouseMoveEvent(QMouseEvent* event) {
  QDialog::mouseMoveEvent(event);
  // The pointer is over the dialog itself rather than a button, so no button stays hot.
  m_hover->hot(nullptr);
}

void ExitDialog::keyPressEvent(QKeyEvent* event) {
  // The two buttons are the only way out.
  if (event->key() == Qt::Key_Escape) {
    // Accepted and dropped, so QDialog's own Escape handling, which would reject the dialog, never
    // runs.
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

AboutBox::AboutBox(WindowRequests& requests)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      m_requests(requests) {
  setObjectName("about_form");
  setModal(true);
  SetClientSize(this, 289, 170);

  QFrame* iconFrame = new QFrame(this);
  iconFrame->setObjectName("Bevel1");
  iconFrame->setGeometry(8, 8, 33, 33);
  iconFrame->setFrameStyle(QFrame::Box | QFrame::Sunken);
  QLabel* icon = new QLabel(this);
  icon->setObjectName("Image1");
  icon->setGeometry(8, 8, 32, 32);
  // Drawn at the dialog's device pixel ratio, so the 32-pixel icon stays sharp on scaled screens.
  icon->setPixmap(appIcon().pixmap(QSize(32, 32), devicePixelRatioF()));
  for (int top : {48, 123}) {
    QFrame* rule = new QFrame(this);
    rule->setObjectName(top == 48 ? "Bevel2" : "Bevel3");
    rule->setGeometry(56, top, 161, 2);
    rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);
  }

  const QFont arial = ArialPt(8);
  const QFont times = DesignFont("Times New Roman", 8, false, false);
  struct Text {
    int n;
    QPoint at;
    QFont font;
    std::int32_t colour;
  };
  // The memory figures change while the program runs, so they are read at
  // every activation rather than here.
  for (const Text& t : {
           Text{1, {56, 8}, arial, kClBlack},
           Text{2, {56, 24}, arial, kClBlack},
           Text{3, {56, 53}, arial, kClBlack},
           // The processor line has always been in the window's own font.
           Text{4, {56, 70}, DesignFont("MS Sans Serif", 8, false, false), kClBlack},
           Text{5, {56, 87}, arial, kClBlack},
           Text{7, {136, 87}, arial, kClBlack},
           Text{6, {56, 104}, arial, kClBlack},
           Text{8, {136, 104}, arial, kClBlack},
           Text{9, {30, 130}, times, kClNavy},
           Text{11, {30, 143}, times, kClMaroon},
           Text{10, {104, 155}, times, kClNavy},
       }) {
    // Labels start empty; retranslate, called once all of them exist, gives them text and sizes
    // them again, so this adjustSize only sets a first size.
    QLabel* label = new QLabel(this);
    label->setObjectName(QString("Label%1").arg(t.n));
    label->move(t.at);
    label->setFont(t.font);
    SetTextColour(label, t.colour);
    label->adjustSize();
  }

  FlatButton* ok = new FlatButton(QString(), this);
  ok->setObjectName("SpeedButton1");
  ok->setGeometry(232, 8, 49, 33);
  ok->setFont(ArialPt(10, true));
  ok->setColours(kClYellow, kClYellow);
  connect(ok, &ClickLabel::clicked, this, [this] { done(kResultOk); });
  retranslate();
  FollowBackground(this, m_requests.settings(), TakeBackground::AtShowingAndActivation);
}

void AboutBox::retranslate() {
  setWindowTitle(tr("O Zemriku"));
  // tr here uses the class context "zemrik::AboutBox", the same one the QT_TRANSLATE_NOOP entries
  // were marked with, so the marked lines are found.
  for (const AboutLine& line : kAboutLines) label(line.n)->setText(tr(line.text));
  label(3)->setText(OsVersionLine());
  label(4)->setText(ProcessorLine());
  // Sizes follow the new texts so longer translations are not clipped; labels 7 and 8 are sized
  // again in showMemory.
  for (int n = 1; n <= 11; ++n) label(n)->adjustSize();
  findChild<FlatButton*>("SpeedButton1")->setCaption(tr("OK"));
  showMemory();
}

// Looks the label up by object name among all descendants; findChild gives nullptr when no such
// label exists, so n must lie in 1..11.
QLabel* AboutBox::label(int n) const { return findChild<QLabel*>(QString("Label%1").arg(n)); }

void AboutBox::showMemory() {
  for (auto [n, text] : {std::pair{7, FreeMemoryLine()}, std::pair{8, MemoryLoadLine()}}) {
    label(n)->setText(text);
    label(n)->adjustSize();
  }
}


void AboutBox::reject() {
  // The close box ends it as a cancel, like every other dialog of the game.
  done(kResultCancel);
}

void AboutBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CentreOnScreen(this);
  showMemory();
}

void AboutBox::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate();
  // Each return to the about box reads the memory figures afresh.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) showMemory();
}

SplashWindow::SplashWindow()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName("Splash_form");
  setAccessibleName(AppTitle());
  SetClientSize(this, kSplashSize.width(), kSplashSize.height());
  m_picture = new QLabel(this);
  m_picture->setObjectName("Image1");
  m_picture->setGeometry(0, 0, kSplashSize.width(), kSplashSize.height());
  drawPicture();
  // Centred once, here, after its size is set; the splash has no showEvent that would centre it
  // again.
  CentreOnScreen(this);
}

void SplashWindow::drawPicture() {
  const qreal dpr = devicePixelRatioF();
  // Nothing is redrawn when the present picture already has this ratio, so repeated ratio events
  // cost nothing; the first call, with no picture yet, always draws.
  if (!m_picture->pixmap().isNull() && m_picture->pixmap().devicePixelRatio() == dpr) return;
  m_picture->setPixmap(CardArt::shared().splashPicture(dpr));
}

bool SplashWindow::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  // The base class handles the event first and its result is returned unchanged; the picture is
  // redrawn only for events that IsPixelRatioChange reports.
  if (IsPixelRatioChange(event)) drawPicture();
  return handled;
}

}  // namespace zemrik
