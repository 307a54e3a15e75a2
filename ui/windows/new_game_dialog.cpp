/*
 * Builds the new-game dialog: who plays first, the level (five radios, with "Majstor" a row below
 * the others), the face design, the pace on a slider, a preview card, and OK/Odustani buttons. All
 * nine radios are numbered in kRadios order and reached through radio(n). options() reads the
 * choice back from them, and offerRestoredGame sets them from the engine when the session is
 * restored. On each showing and activation the focus, the pace label and the preview are
 * refreshed, and the preview also asks the card art to prepare the chosen design. Hovering makes
 * the radio caption under the pointer bold within its group and clears the buttons' hot state.
 */
#include "ui/windows/new_game_dialog.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>

#include "ui/art/card_art.h"
#include "ui/base/colours.h"
#include "ui/base/fonts.h"
#include "ui/base/locale_text.h"
#include "ui/base/widgets.h"
#include "ui/docking/window_frames.h"
#include "ui/game/game_session.h"
#include "ui/game/settings.h"
#include "ui/game/window_requests.h"

namespace zemrik {

namespace {

// The fifth level's row: the designed rows of the level group lie 24 pixels
// apart.
constexpr int kFifthLevelRow = 24;

// group indexes m_groups (0 first player, 1 level, 2 design); at is the position inside that group
// box.
struct Radio {
  int group;
  const char* caption;
  QPoint at;
};
// Entry i becomes RadioButton(i+1) and radio(i+1); "Majstor" is last, so it is radio 9 although it
// shows below "Genije" in the level group.
const std::array<Radio, 9> kRadios{{{0, QT_TRANSLATE_NOOP("zemrik::NewGameDialog", "Covek"), {8, 17}},
                                    {0, QT_TRANSLATE_NOOP("zemrik::NewGameDialog", "Masina"), {8, 37}},
                                    {1, QT_TRANSLATE_NOOP("Levels", "Pocetnik"), {8, 21}},
                                    {1, QT_TRANSLATE_NOOP("Levels", "Normalan"), {8, 45}},
                                    {1, QT_TRANSLATE_NOOP("Levels", "EkspeRat"), {8, 69}},
                                    {1, QT_TRANSLATE_NOOP("Levels", "Genije"), {8, 93}},
                                    {2, QT_TRANSLATE_NOOP("zemrik::NewGameDialog", "Spil 1"), {8, 15}},
                                    {2, QT_TRANSLATE_NOOP("zemrik::NewGameDialog", "Spil 2"), {8, 33}},
                                    {1, QT_TRANSLATE_NOOP("Levels", "Majstor"), {8, 93 + kFifthLevelRow}}}};

// The group boxes in the order the dialog keeps them.
constexpr std::array<const char*, 4> kGroupCaptions{
    QT_TRANSLATE_NOOP("zemrik::NewGameDialog", " Prvi igra "),
    QT_TRANSLATE_NOOP("zemrik::NewGameDialog", " Nivo tezine "),
    QT_TRANSLATE_NOOP("zemrik::NewGameDialog", "Spil "),
    QT_TRANSLATE_NOOP("zemrik::NewGameDialog", " Brzina igre (sec) "),
};

// Every group title is lime Arial 8; the title text itself comes from retranslate.
QGroupBox* MakeGroup(QWidget* parent, const char* name, QRect geometry) {
  QGroupBox* g = new QGroupBox(parent);
  g->setObjectName(name);
  g->setGeometry(geometry);
  g->setFont(ArialPt(8));
  SetTextColour(g, kClLime);
  return g;
}

}  // namespace

NewGameDialog::NewGameDialog(GameSession& session, WindowRequests& requests)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_session(session),
      m_requests(requests) {
  setObjectName("Form3");
  setModal(true);
  // The level group has grown by a row for "Majstor", and everything below
  // it with it.
  SetClientSize(this, 356, 225 + kFifthLevelRow);
  setMouseTracking(true);

  m_question = new QLabel(this);
  m_question->setObjectName("Label1");
  m_question->move(46, 10);
  m_question->setFont(ArialPt(12, true));
  SetTextColour(m_question, kClNavy);
  m_question->setMinimumSize(87, 19);

  // m_groups is indexed as kGroupCaptions, not in creation order: slot 2 is filled last.
  m_groups[0] = MakeGroup(this, "GroupBox1", QRect(4, 42, 101, 58));
  m_groups[1] = MakeGroup(this, "GroupBox2", QRect(114, 43, 139, 120 + kFifthLevelRow));
  m_groups[3] = MakeGroup(this, "GroupBox4", QRect(4, 104, 109, 59));
  // The design radios lie below the visible client area: the design is
  // chosen through the preview picture alone.
  m_groups[2] = MakeGroup(this, "GroupBox3", QRect(6, 244 + kFifthLevelRow, 79, 55));

  for (std::size_t i = 0; i < kRadios.size(); ++i) {
    QRadioButton* r = new QRadioButton(m_groups[static_cast<std::size_t>(kRadios[i].group)]);
    r->setObjectName(QString("RadioButton%1").arg(i + 1));
    r->move(kRadios[i].at);
    r->setFont(ArialPt(8));
    SetTextColour(r, kClYellow);
    // The dialog watches every radio for Enter and mouse moves, to make the one under the pointer
    // bold.
    r->installEventFilter(this);
    m_radios[i] = r;
  }
  // Defaults are radio 1 "Covek" first, radio 5 "EkspeRat" and radio 7 "Spil 1"; each group box
  // keeps its own radios exclusive.
  radio(1)->setChecked(true);
  radio(5)->setChecked(true);
  radio(7)->setChecked(true);
  // The genius choice reaches the session at each toggle, before OK and whether or not OK is
  // pressed.
  connect(radio(6), &QRadioButton::toggled, this,
          [this](bool on) { m_session.setGeniusSelected(on); });
  connect(radio(8), &QRadioButton::toggled, this, [this](bool on) {
    if (on) showPreview();
  });

  m_trackBar = new QSlider(Qt::Horizontal, m_groups[3]);
  m_trackBar->setObjectName("TrackBar1");
  m_trackBar->setGeometry(6, 21, 67, 22);
  // The slider holds milliseconds between kMinPaceMs and kMaxPaceMs; arrow keys move it by 100,
  // page keys by 250.
  m_trackBar->setRange(kMinPaceMs, kMaxPaceMs);
  m_trackBar->setSingleStep(100);
  m_trackBar->setPageStep(250);
  m_trackBar->setTickPosition(QSlider::NoTicks);
  m_trackBar->setValue(kDefaultPaceMs);
  m_label5 = new QLabel(m_groups[3]);
  m_label5->setObjectName("Label5");
  m_label5->setGeometry(78, 21, 25, 21);
  m_label5->setFont(ArialPt(10, true));
  SetTextColour(m_label5, kClYellow);
  // While the bar moves the label shows one decimal, the remainder dropped.
  connect(m_trackBar, &QSlider::valueChanged, this, [this](int position) {
    // Integer division drops the last two digits first: 1250 gives 12, shown as 1.2, and 1299 also
    // shows 1.2.
    m_label5->setText(ShortestDecimal((position / 100) / 10.0, QLocale()));
  });

  QLabel* label4 = new QLabel(this);
  label4->setObjectName("Label4");
  label4->move(264, 42);
  label4->setFont(ArialPt(8));
  SetTextColour(label4, kClLime);

  m_preview = new ClickLabel(this);
  m_preview->setObjectName("Image1");
  m_preview->setGeometry(262, 61, kCardSize.width(), kCardSize.height());
  m_preview->setCursor(Qt::PointingHandCursor);
  // A click on the card flips the design between radios 7 and 8 and redraws, since radio 7 turning
  // on has no handler of its own.
  connect(m_preview, &ClickLabel::clicked, this, [this] {
    if (radio(7)->isChecked()) {
      radio(8)->setChecked(true);
    } else {
      radio(7)->setChecked(true);
    }
    showPreview();
  });

  // The strip behind the buttons is watched, so that pointer moves over it clear the buttons' hot
  // state.
  m_strip = new ClickLabel(this);
  m_strip->setObjectName("Label2");
  m_strip->setGeometry(8, 160 + kFifthLevelRow, 345, 65);
  m_ok = new FlatButton(QString(), this);
  m_ok->setObjectName("SpeedButton1");
  m_ok->setGeometry(40, 176 + kFifthLevelRow, 105, 41);
  m_cancel = new FlatButton(QString(), this);
  m_cancel->setObjectName("SpeedButton2");
  m_cancel->setGeometry(208, 176 + kFifthLevelRow, 105, 41);
  for (FlatButton* b : {m_ok, m_cancel}) b->setFont(ArialPt(10, true));
  m_hover = std::make_unique<HoverGroup>(std::vector<FlatButton*>{m_ok, m_cancel});
  m_strip->setMouseTracking(true);
  m_strip->installEventFilter(this);
  // The new game that follows OK brings the deck and "Podeli" back into view.
  connect(m_ok, &ClickLabel::clicked, this, [this] { done(kResultOk); });
  connect(m_cancel, &ClickLabel::clicked, this, [this] { done(kResultCancel); });

  // setQuestion keeps the untranslated source, so retranslate can translate it again.
  setQuestion(QT_TR_NOOP("Ko igra prvi ?"));
  retranslate();
  FollowBackground(this, m_requests.settings(), TakeBackground::AtShowingAndActivation);
  // The preview is drawn at the first showing, not before.
  connect(&m_session, &GameSession::restored, this, &NewGameDialog::offerRestoredGame);
}

void NewGameDialog::retranslate() {
  setWindowTitle(tr("Zemrik te pita"));
  setQuestion(m_questionSource);
  for (std::size_t i = 0; i < m_groups.size(); ++i) m_groups[i]->setTitle(tr(kGroupCaptions[i]));
  for (std::size_t i = 0; i < m_radios.size(); ++i) {
    const Radio& r = kRadios[i];
    // Level captions were marked in the "Levels" context and the rest in this class's own, so each
    // is looked up where it was marked.
    m_radios[i]->setText(r.group == 1 ? QCoreApplication::translate("Levels", r.caption) : tr(r.caption));
    m_radios[i]->adjustSize();
  }
  QLabel* label4 = findChild<QLabel*>("Label4");
  label4->setText(tr("Promena spila"));
  label4->adjustSize();
  m_preview->setToolTip(tr("Promeni spil"));
  m_ok->setCaption(tr("OK"));
  m_cancel->setCaption(tr("Odustani"));
}

QRadioButton* NewGameDialog::radio(int n) const { return m_radios[static_cast<std::size_t>(n - 1)]; }

// Maps a level to its radio number; a value outside the five cases falls back to 5, "EkspeRat".
int NewGameDialog::LevelRadio(Level level) {
  switch (level) {
    case Level::Pocetnik: return 3;
    case Level::Normalan: return 4;
    case Level::EkspeRat: return 5;
    case Level::Genije: return 6;
    case Level::Majstor: return 9;
  }
  return 5;
}

void NewGameDialog::setQuestion(const char* question) {
  m_questionSource = question;
  m_question->setText(tr(question));
  m_question->adjustSize();
}

NewGameOptions NewGameDialog::options() const {
  NewGameOptions o;
  o.first = radio(1)->isChecked() ? Side::Covek : Side::Machina;
  // EkspeRat is the fallback: it is chosen when radio 5 is checked and also when none of 3, 4, 6
  // or 9 is.
  o.level = radio(3)->isChecked()   ? Level::Pocetnik
            : radio(4)->isChecked() ? Level::Normalan
            : radio(6)->isChecked() ? Level::Genije
            : radio(9)->isChecked() ? Level::Majstor
                                    : Level::EkspeRat;
  o.design = radio(7)->isChecked() ? FaceDesign::Spil1 : FaceDesign::Spil2;
  o.paceMs = m_trackBar->value();
  return o;
}

bool NewGameDialog::geniusSelected() const { return radio(6)->isChecked(); }

QRadioButton* NewGameDialog::levelRadio(Level level) const { return radio(LevelRadio(level)); }

void NewGameDialog::offerRestoredGame() {
  const GameEngine& engine = m_session.engine();
  // The level is read live (a "Genije" chosen in a cancelled dialog still
  // counts), so the dialog shows the one the engine had last heard of.
  Level level = engine.level();
  // The genius flag wins over a level that disagrees with it: level Genije without the flag shows
  // EkspeRat, and level Normalan with the flag shows Genije.
  if (engine.geniusSelected() != (level == Level::Genije)) {
    level = engine.geniusSelected() ? Level::Genije : Level::EkspeRat;
  }
  levelRadio(level)->setChecked(true);
  radio(engine.model().catalogue.faceDesign() == FaceDesign::Spil1 ? 7 : 8)->setChecked(true);
  // QSlider clamps a value outside its range to the nearer end.
  m_trackBar->setValue(engine.timer1Interval());
}

void NewGameDialog::showPreview() {
  const FaceDesign design = radio(7)->isChecked() ? FaceDesign::Spil1 : FaceDesign::Spil2;
  CardArt& art = CardArt::shared();
  // The preview is always the same card of the chosen design, drawn at the dialog's pixel ratio.
  m_preview->setPixmap(art.face(MakeCardId(13, Suit::Clubs), design, devicePixelRatioF()));
  // A game with this design may follow: its faces can be made ready now.
  art.prepare(CardArt::Set::Table, devicePixelRatioF(), design);
}

void NewGameDialog::activate() {
  // The first question first, at its choice: a screen reader then reads the
  // dialog from its top, as the eye does.
  (radio(1)->isChecked() ? radio(1) : radio(2))->setFocus();
  // At activation the whole milliseconds count: 1250 shows 1.25 here, while dragging to 1250 shows
  // 1.2.
  m_label5->setText(ShortestDecimal(m_trackBar->value() / 1000.0, QLocale()));
  showPreview();
}

void NewGameDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CentreOnScreen(this);
  activate();
}

void NewGameDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate();
  // Activation also runs activate, so focus returns to the first-player radio each time the dialog
  // becomes active again.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) activate();
}

void NewGameDialog::boldOnly(QRadioButton* hot) {
  for (QRadioButton* r : m_radios) {
    // With a radio given, only the radios of its own group change; with nullptr, all nine turn
    // plain.
    if (hot && r->parentWidget() != hot->parentWidget()) continue;
    QFont f = r->font();
    f.setBold(r == hot);
    r->setFont(f);
    // Bold text is wider, so the size is fitted again.
    r->adjustSize();
  }
}

void NewGameDialog::mouseMoveEvent(QMouseEvent* event) {
  QDialog::mouseMoveEvent(event);
  // The free area: every radio caption plain; the two buttons keep theirs.
  boldOnly(nullptr);
}

bool NewGameDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
    if (watched == m_strip) {
      m_hover->hot(nullptr);
    } else if (auto* r = qobject_cast<QRadioButton*>(watched)) {
      boldOnly(r);
    }
  }
  // Nothing is consumed here; the base filter decides whether the event goes on to the watched
  // widget.
  return QDialog::eventFilter(watched, event);
}

void NewGameDialog::keyPressEvent(QKeyEvent* event) {
  // The dialog ends through its two buttons only.
  if (event->key() == Qt::Key_Escape) {
    // Unlike in the exit question, Escape here ends the dialog directly as a cancel.
    done(kResultCancel);
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace zemrik
