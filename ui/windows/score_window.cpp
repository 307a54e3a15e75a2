/*
 * Builds the score sheet window and the modal name dialog, and keeps the sheet's labels in step
 * with the game session. The constructor lays out, for each side, a clickable name, one label per
 * sheet row, a sweep count, a total and hidden tally marks, storing them in per-side arrays
 * indexed through Col. refresh copies the engine's ScoreSheet into them on every
 * GameSession::changed. Clicking a name asks WindowRequests for the name dialog, whose Enter
 * stores the typed name through the session. Closing the score window is reported to
 * WindowRequests unless the program is shutting down.
 */
#include "ui/windows/score_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

#include "ui/base/colours.h"
#include "ui/base/fonts.h"
#include "ui/base/game_texts.h"
#include "ui/base/widgets.h"
#include "ui/docking/window_frames.h"
#include "ui/game/game_session.h"
#include "ui/game/settings.h"
#include "ui/game/window_requests.h"

namespace zemrik {

namespace {

// Maps Covek to column 0 and every other side to 1, the index used by each per-side array: Machina
// gives 1.
constexpr std::size_t Col(Side s) { return s == Side::Covek ? 0 : 1; }

// Row tops in pixels for the human's column; row r uses index r-1.
constexpr std::array<int, 9> kHumanRowTops{30, 45, 59, 75, 90, 105, 119, 134, 147};
// The machine's column differs only at rows 6 and 8 (104 and 132 against 105 and 134).
constexpr std::array<int, 9> kMachineRowTops{30, 45, 59, 75, 90, 104, 119, 132, 147};

// Five groups of five marks per side: four strokes across and a fifth
// crossing them.
constexpr std::array<int, 5> kGroupStrokeTops{40, 65, 90, 115, 138};
constexpr std::array<int, 5> kGroupCrossTops{36, 60, 86, 110, 133};

// Every label made here is a child of parent, which owns and deletes it through Qt's parent-child
// rule.
QLabel* MakeLabel(QWidget* parent, const QString& name, QRect geometry, const QFont& font,
                  std::int32_t colour, Qt::Alignment align) {
  QLabel* l = new QLabel(parent);
  l->setObjectName(name);
  l->setGeometry(geometry);
  l->setFont(font);
  l->setAlignment(align);
  SetTextColour(l, colour);
  return l;
}

// A sunken box frame only 3 pixels thick, so it reads as a divider line.
QWidget* MakeRule(QWidget* parent, QRect geometry) {
  QFrame* f = new QFrame(parent);
  f->setGeometry(geometry);
  f->setFrameShape(QFrame::Box);
  f->setFrameShadow(QFrame::Sunken);
  f->setLineWidth(1);
  return f;
}

}  // namespace

ScoreWindow::ScoreWindow(GameSession& session, WindowRequests& requests)
    : QWidget(nullptr, kSideWindowFlags),
      m_session(session),
      m_requests(requests) {
  setObjectName("racun_form");
  SetUpSideWindow(this);
  SetClientSize(this, kClientWidth, kClientHeight);
  // The name hints show during play too, while the table window is active.
  setAttribute(Qt::WA_AlwaysShowToolTips);

  // Both columns are built alike and differ only in label numbers, positions and ink, navy for the
  // human and black for the machine.
  for (Side s : {Side::Covek, Side::Machina}) {
    const bool human = s == Side::Covek;
    const std::int32_t ink = human ? kClNavy : kClBlack;
    ClickLabel* name = new ClickLabel(this);
    name->setObjectName(human ? "Label1" : "Label2");
    name->setGeometry(human ? QRect(1, 12, 68, 13) : QRect(75, 12, 66, 13));
    name->setFont(VerdanaPx(11, true));
    name->setAlignment(Qt::AlignCenter);
    SetTextColour(name, ink);
    name->setCursor(Qt::PointingHandCursor);
    // Each name label captures its own side, so a click edits that side's name.
    connect(name, &ClickLabel::clicked, this, [this, s] { editName(s); });
    m_names[Col(s)] = name;

    for (int r = 1; r <= ScoreSheet::kRows; ++r) {
      // r = 1 gives Label3 for the human and Label13 for the machine.
      const int labelNo = (human ? 2 : 12) + r;
      // ScoreSheet::kRows must not exceed the nine tops listed above.
      const int top = (human ? kHumanRowTops : kMachineRowTops)[static_cast<std::size_t>(r - 1)];
      m_rows[Col(s)][static_cast<std::size_t>(r - 1)] =
          MakeLabel(this, QString("Label%1").arg(labelNo), QRect(human ? 45 : 85, top, 18, 16),
                    VerdanaPx(13, true), ink, Qt::AlignRight | Qt::AlignVCenter);
    }
    // The sweep count lies below the client area: it is shown as marks.
    m_sweeps[Col(s)] = MakeLabel(this, human ? "Label12" : "Label22",
                                 human ? QRect(7, 210, 20, 13) : QRect(111, 211, 20, 13),
                                 VerdanaPx(11), kClMaroon, Qt::AlignLeft);
    m_totals[Col(s)] =
        MakeLabel(this, human ? "Label23" : "Label24",
                  human ? QRect(20, 171, 44, 18) : QRect(71, 171, 35, 18), VerdanaPx(16, true),
                  ink, Qt::AlignRight | Qt::AlignVCenter);

    // The crossing fifth mark sits 13 px right of the strokes: left 21 for the human, 125 for the
    // machine.
    const int strokeLeft = human ? 8 : 112;
    const int crossLeft = human ? 21 : 125;
    for (int n = 1; n <= ScoreSheet::kTallyMarks; ++n) {
      // With five tops per list, kTallyMarks must stay at most 25. Mark 7 falls in group 1 as its
      // second stroke, at top 65 + 3 = 68; mark 5 is group 0's cross, 1 by 20 px at top 36.
      const int group = (n - 1) / 5;
      const int inGroup = (n - 1) % 5;
      QWidget* mark = new QWidget(this);
      mark->setObjectName(QString(human ? "crec%1" : "mrec%1").arg(n));
      if (inGroup < 4) {
        mark->setGeometry(strokeLeft, kGroupStrokeTops[static_cast<std::size_t>(group)] + 3 * inGroup,
                          25, 1);
      } else {
        mark->setGeometry(crossLeft, kGroupCrossTops[static_cast<std::size_t>(group)], 1, 20);
      }
      // Black strokes, but never lost on a dark sheet: a row reads 7 only
      // while its marks show the sweep that makes the total 8.
      SetMarkColour(mark, kClBlack);
      // Marks start hidden; refresh shows the first MarksShown of them.
      mark->hide();
      m_marks[Col(s)][static_cast<std::size_t>(n - 1)] = mark;
    }
  }
  // A rule under the names across both columns, a vertical divider between the columns, and one
  // above the totals, whose labels start at 171.
  MakeRule(this, QRect(16, 27, 111, 3));
  MakeRule(this, QRect(69, 11, 3, 174));
  MakeRule(this, QRect(16, 163, 111, 3));

  // The constructor does not call refresh, so the labels stay empty until the session's first
  // changed signal.
  retranslate();
  FollowBackground(this, m_requests.settings(), TakeBackground::AtActivation);
  connect(&m_session, &GameSession::changed, this, &ScoreWindow::refresh);
}

void ScoreWindow::retranslate() {
  setWindowTitle(tr("Rezultat"));
  for (ClickLabel* name : m_names) name->setToolTip(tr("Klikni za unos imena!"));
}

// row counts from 1, so row 1 is index 0.
QLabel* ScoreWindow::rowLabel(Side side, int row) const {
  return m_rows[Col(side)][static_cast<std::size_t>(row - 1)];
}
QLabel* ScoreWindow::totalLabel(Side side) const { return m_totals[Col(side)]; }
ClickLabel* ScoreWindow::nameLabel(Side side) const { return m_names[Col(side)]; }
QWidget* ScoreWindow::tallyMark(Side side, int n) const {
  return m_marks[Col(side)][static_cast<std::size_t>(n - 1)];
}

void ScoreWindow::refresh() {
  const ScoreSheet& sheet = m_session.engine().sheet();
  // An empty cell clears its label instead of showing 0.
  auto text = [](std::optional<int> cell) { return cell ? QString::number(*cell) : QString(); };
  for (Side s : {Side::Covek, Side::Machina}) {
    m_names[Col(s)]->setText(ShownName(sheet.Name(s)));
    for (int r = 1; r <= ScoreSheet::kRows; ++r) rowLabel(s, r)->setText(text(sheet.Row(s, r)));
    m_sweeps[Col(s)]->setText(text(sheet.SweepCount(s)));
    m_totals[Col(s)]->setText(text(sheet.TotalCell(s)));
    for (int n = 1; n <= ScoreSheet::kTallyMarks; ++n) {
      // Mark n shows only while n <= MarksShown: 7 shows the first group whole, four strokes and
      // the cross, plus two strokes of the second.
      tallyMark(s, n)->setVisible(n <= sheet.MarksShown(s));
    }
  }
}

void ScoreWindow::editName(Side side) {
  m_requests.openNameDialog(side);
  // Called once the request returns, so the labels show whatever the sheet holds then.
  refresh();
  // Back where the name was asked for: left alone, the platform activates
  // whichever window it likes, mostly the toolbar.
  if (isVisible()) {
    raise();
    activateWindow();
    nameLabel(side)->setFocus(Qt::OtherFocusReason);
  }
}

void ScoreWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) {
    retranslate();
    // Follows retranslate so the texts taken from the sheet are redrawn too.
    refresh();
  }
}

void ScoreWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // During shutdown the close is not reported.
  if (!m_requests.shuttingDown()) m_requests.sideWindowClosed(SideWindow::Score);
}

// The frame flags give a title bar with no close button, so the window manager offers no way to
// cancel.
NameDialog::NameDialog(GameSession& session, WindowRequests& requests)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_session(session),
      m_requests(requests) {
  setObjectName("Upis_Imena");
  setWindowTitle(tr("Upis imena"));
  setModal(true);
  SetClientSize(this, 137, 50);
  m_edit = new QLineEdit(this);
  m_edit->setObjectName("Edit1");
  m_edit->setGeometry(8, 7, 121, 37);
  m_edit->setFont(ArialPx(24, true));
  // Typed text is limited to the length the sheet allows.
  m_edit->setMaxLength(ScoreSheet::kMaxNameLength);
  m_edit->setFrame(true);
  // Stores the field for m_side through the session, even when it is empty, then closes with
  // kResultOk.
  connect(m_edit, &QLineEdit::returnPressed, this, [this] {
    m_session.setPlayerName(m_side, m_edit->text().toStdString());
    done(kResultOk);
  });
  // The background is taken at each showing and activation; the callback paints the dialog and
  // gives the field the same base colour.
  FollowBackground(this, m_requests.settings(), TakeBackground::AtShowingAndActivation,
                   [this](std::int32_t colour) {
                     PaintBackground(this, colour);
                     // Yellow text on the window's own colour.
                     QPalette p = m_edit->palette();
                     p.setColor(QPalette::Base, ColourFromBgr(colour));
                     p.setColor(QPalette::Text, ReadableInk(ColourFromBgr(kClYellow), ColourFromBgr(colour)));
                     m_edit->setPalette(p);
                   });
}

// Runs on each showing and on each activation, so the field starts empty every time, and anything
// typed before the dialog lost focus is discarded.
void NameDialog::activate() {
  m_edit->clear();
  m_edit->setFocus();
}

void NameDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Centred anew at each showing.
  CentreOnScreen(this);
  activate();
}

void NameDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) setWindowTitle(tr("Upis imena"));
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) activate();
}

void NameDialog::keyPressEvent(QKeyEvent* event) {
  // Enter in the field is the only way out; Escape does not cancel.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace zemrik
