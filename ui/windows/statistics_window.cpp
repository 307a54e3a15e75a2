#include "ui/windows/statistics_window.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "ui/base/game_texts.h"
#include "ui/base/messages.h"
#include "ui/docking/window_frames.h"

namespace zemrik {

namespace {

const char* const kColumns[] = {
    QT_TRANSLATE_NOOP("zemrik::StatisticsWindow", "Odigrano"),
    QT_TRANSLATE_NOOP("zemrik::StatisticsWindow", "Dobijeno"),
    QT_TRANSLATE_NOOP("zemrik::StatisticsWindow", "Izgubljeno"),
    QT_TRANSLATE_NOOP("zemrik::StatisticsWindow", "Napusteno"),
    QT_TRANSLATE_NOOP("zemrik::StatisticsWindow", "Dobijeno %"),
    QT_TRANSLATE_NOOP("zemrik::StatisticsWindow", "Najbolja razlika"),
    QT_TRANSLATE_NOOP("zemrik::StatisticsWindow", "Prosecna razlika"),
    QT_TRANSLATE_NOOP("zemrik::StatisticsWindow", "Najduzi niz"),
    QT_TRANSLATE_NOOP("zemrik::StatisticsWindow", "Trenutni niz"),
    QT_TRANSLATE_NOOP("zemrik::StatisticsWindow", "Ciscenja po partiji"),
};

// Figures as the player's locale writes them: "0,0" under a Serbian one.
QString Fixed(double value) { return QLocale().toString(value, 'f', 1); }
QString Whole(long long value) { return QLocale().toString(value); }

// A header of several words on two lines, broken where the longer line is
// shortest: the columns are then about as narrow as their figures, and the
// ten of them fit a small screen.
QString OnTwoLines(const QString& header, const QFontMetrics& metrics) {
  const QStringList words = header.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (words.size() < 2) return header;
  QString best = header;
  int bestWidth = metrics.horizontalAdvance(header);
  for (qsizetype i = 1; i < words.size(); ++i) {
    const QString first = words.mid(0, i).join(QLatin1Char(' '));
    const QString second = words.mid(i).join(QLatin1Char(' '));
    const int width = std::max(metrics.horizontalAdvance(first), metrics.horizontalAdvance(second));
    if (width < bestWidth) {
      bestWidth = width;
      best = first + QLatin1Char('\n') + second;
    }
  }
  return best;
}

}  // namespace

StatisticsWindow::StatisticsWindow(StatisticsStore& store)
    : QWidget(nullptr, Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowTitleHint),
      m_store(store) {
  setObjectName("Statistika");
  m_table = new QTableWidget(static_cast<int>(std::size(kLevels)), static_cast<int>(std::size(kColumns)), this);
  m_table->setObjectName("Tabela");
  m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_table->setSelectionMode(QAbstractItemView::SingleSelection);
  m_table->setTabKeyNavigation(false);
  m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

  m_reset = new QPushButton(this);
  m_reset->setObjectName("Ponisti");
  m_close = new QPushButton(this);
  m_close->setObjectName("Zatvori");
  connect(m_reset, &QPushButton::clicked, this, &StatisticsWindow::reset);
  connect(m_close, &QPushButton::clicked, this, &QWidget::close);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(m_reset);
  buttons->addWidget(m_close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_table);
  layout->addLayout(buttons);

  m_confirm = [this](const QString& text) { return AskYesNo(this, text, false); };

  m_open = new QAction(this);
  m_open->setObjectName("StatistikaAkcija");
  m_open->setShortcut(QKeySequence(kStatisticsKey));
  // From whichever of the game's windows is active.
  m_open->setShortcutContext(Qt::ApplicationShortcut);
  connect(m_open, &QAction::triggered, this, &StatisticsWindow::open);
  addAction(m_open);
  retranslate();
  fill();
}

void StatisticsWindow::fitToContent() {
  // Measured as shown, in the fonts the style gives: the whole table, every
  // column and row, and the buttons, within the screen's work area less the
  // window manager's frame. Only a screen too small for it gets scroll bars.
  ensurePolished();
  m_table->ensurePolished();
  // Free of the bounds of the last fitting, so that what lies around the
  // table is measured the same each time.
  m_table->setMinimumSize(0, 0);
  m_table->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  m_table->resizeColumnsToContents();
  m_table->resizeRowsToContents();
  const QHeaderView* columns = m_table->horizontalHeader();
  const QHeaderView* rows = m_table->verticalHeader();
  const QSize content(rows->sizeHint().width() + columns->length() + 2 * m_table->frameWidth(),
                      columns->sizeHint().height() + rows->length() + 2 * m_table->frameWidth());
  const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
  const QRect work = shown->availableGeometry();
  const QMargins frame = WindowFrames::shared().margins(this);
  const QSize room = work.size().shrunkBy(frame);
  const QSize around = layout()->sizeHint() - m_table->sizeHint();
  const bool fits = content.width() + around.width() <= room.width() &&
                    content.height() + around.height() <= room.height();
  m_table->setHorizontalScrollBarPolicy(fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
  m_table->setVerticalScrollBarPolicy(fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
  // Exactly the table where it fits, with no empty rows below it.
  m_table->setMinimumSize(content.boundedTo(room - around));
  m_table->setMaximumSize(fits ? content : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
  layout()->activate();
  resize(sizeHint().boundedTo(room));
}

void StatisticsWindow::keyPressEvent(QKeyEvent* event) {
  // Esc closes it, as it does the game's dialogs.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void StatisticsWindow::retranslate() {
  setWindowTitle(tr("Statistika"));
  setAccessibleName(tr("Statistika"));
  m_table->setAccessibleName(tr("Statistika po nivoima"));
  const QFontMetrics headerMetrics(m_table->horizontalHeader()->font());
  for (int c = 0; c < static_cast<int>(std::size(kColumns)); ++c) {
    const QString header = tr(kColumns[c]);
    auto* item = new QTableWidgetItem(OnTwoLines(header, headerMetrics));
    // Heard on one line, as it is written.
    item->setData(Qt::AccessibleTextRole, header);
    m_table->setHorizontalHeaderItem(c, item);
  }
  QStringList rows;
  for (Level l : kLevels) rows << LevelName(l);
  m_table->setVerticalHeaderLabels(rows);
  m_reset->setText(tr("Ponisti..."));
  m_close->setText(tr("Zatvori"));
  m_open->setText(tr("Statistika"));
}

void StatisticsWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::LanguageChange) return;
  retranslate();
  // The columns take the width of their new headings.
  if (isVisible()) fitToContent();
}

void StatisticsWindow::installOpeners(const std::vector<QWidget*>& windows) {
  for (QWidget* w : windows) {
    if (!w) continue;
    w->addAction(m_open);
    w->setContextMenuPolicy(Qt::ActionsContextMenu);
  }
}

void StatisticsWindow::fill() {
  const Statistics& s = m_store.statistics();
  for (int r = 0; r < static_cast<int>(std::size(kLevels)); ++r) {
    const LevelStatistics& l = s.Of(kLevels[r]);
    const bool finished = l.won + l.lost > 0;
    const QString cells[] = {
        Whole(l.played),
        Whole(l.won),
        Whole(l.lost),
        Whole(l.abandoned),
        Fixed(100.0 * l.ShareWon()),
        l.bestMargin ? Whole(*l.bestMargin) : QStringLiteral("-"),
        finished ? Fixed(l.AverageMargin()) : QStringLiteral("-"),
        Whole(l.longestStreak),
        Whole(l.currentStreak),
        Fixed(l.SweepsPerGame()),
    };
    for (int c = 0; c < static_cast<int>(std::size(cells)); ++c) {
      auto* item = new QTableWidgetItem(cells[c]);
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // A screen reader reads a row as its cells, without the row's header:
      // the first cell names the level.
      if (c == 0) {
        item->setData(Qt::AccessibleTextRole,
                      QStringLiteral("%1, %2 %3").arg(m_table->verticalHeaderItem(r)->text(),
                                                      m_table->horizontalHeaderItem(0)->text().toLower(), cells[c]));
      }
      m_table->setItem(r, c, item);
    }
  }
  // A figure grown while the window is open (a game ended, the record
  // emptied) still shows whole.
  if (isVisible()) fitToContent();
}

void StatisticsWindow::open() {
  fill();
  if (!isVisible()) {
    // Wholly on the screen, frame and all, wherever it was left before.
    fitToContent();
    CentreOnScreen(this);
  }
  show();
  raise();
  activateWindow();
  m_table->setFocus();
}

void StatisticsWindow::reset() {
  if (!m_confirm(tr("Da li zaista zelite da obrisete statistiku svih nivoa?"))) return;
  m_store.resetStatistics();
  fill();
}

}  // namespace zemrik
