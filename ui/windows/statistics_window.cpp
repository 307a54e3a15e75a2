#include "ui/windows/statistics_window.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "ui/base/game_texts.h"
#include "ui/base/messages.h"

namespace zemrik {

namespace {

constexpr Level kLevels[] = {Level::Pocetnik, Level::Normalan, Level::EkspeRat, Level::Genije};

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

QString Fixed(double value) { return QString::number(value, 'f', 1); }

// A heading of two words or more on two lines, broken at the blank nearest
// its middle: ten headings on one line each make the window as wide as a
// small screen, and wider in a longer language.
QString Heading(QString text) {
  int best = -1;
  for (int i = 0; i < text.size(); ++i) {
    if (text[i] != u' ' || i < 3 || text.size() - i - 1 < 3) continue;
    if (best < 0 || std::abs(i - text.size() / 2) < std::abs(best - text.size() / 2)) best = i;
  }
  if (best >= 0) text[best] = u'\n';
  return text;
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
  // The whole table in view, no scrolling: it is small.
  m_table->resizeColumnsToContents();
  m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  fitTable();
  adjustSize();
}

void StatisticsWindow::fitTable() {
  // The headers' own sizes: until the table is laid out their widgets are
  // not, and the row labels' column came out short by its whole width.
  m_table->setMinimumSize(m_table->verticalHeader()->sizeHint().width() + m_table->horizontalHeader()->length() +
                              2 * m_table->frameWidth() + 2,
                          m_table->horizontalHeader()->sizeHint().height() + m_table->verticalHeader()->length() +
                              2 * m_table->frameWidth() + 2);
}

void StatisticsWindow::retranslate() {
  setWindowTitle(tr("Statistika"));
  setAccessibleName(tr("Statistika"));
  m_table->setAccessibleName(tr("Statistika po nivoima"));
  QStringList columns;
  for (const char* c : kColumns) columns << Heading(tr(c));
  m_table->setHorizontalHeaderLabels(columns);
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
  m_table->resizeColumnsToContents();
  fitTable();
  adjustSize();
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
        QString::number(l.played),
        QString::number(l.won),
        QString::number(l.lost),
        QString::number(l.abandoned),
        Fixed(100.0 * l.ShareWon()),
        l.bestMargin ? QString::number(*l.bestMargin) : QStringLiteral("-"),
        finished ? Fixed(l.AverageMargin()) : QStringLiteral("-"),
        QString::number(l.longestStreak),
        QString::number(l.currentStreak),
        Fixed(l.SweepsPerGame()),
    };
    for (int c = 0; c < static_cast<int>(std::size(cells)); ++c) {
      auto* item = new QTableWidgetItem(cells[c]);
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      m_table->setItem(r, c, item);
    }
  }
}

void StatisticsWindow::open() {
  fill();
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
