#pragma once
// "Statistika": the player's record, a row for each level, in a small window
// of its own that a screen reader reads as a table. It opens from the
// context menu of the toolbar and of the score sheet and by F9 from any of
// the game's windows, and Esc closes it; "Ponisti" empties the record after a
// confirmation. The figures are in the player's locale.

#include <QWidget>
#include <functional>
#include <vector>

#include "scoring/statistics.h"

class QAction;
class QPushButton;
class QTableWidget;

namespace zemrik {

inline constexpr Qt::Key kStatisticsKey = Qt::Key_F9;

// The record the window shows and empties, kept wherever its keeper keeps
// it; the keeper calls fill() when it changes.
class StatisticsStore {
 public:
  virtual ~StatisticsStore() = default;
  virtual const Statistics& statistics() const = 0;
  // False (and a message) when the emptied record could not be written.
  virtual bool resetStatistics() = 0;
};

class StatisticsWindow : public QWidget {
  Q_OBJECT
 public:
  explicit StatisticsWindow(StatisticsStore& store);

  // Adds "Statistika" (and its key) to the context menus of `windows` (the
  // toolbar and the score sheet).
  void installOpeners(const std::vector<QWidget*>& windows);
  QAction* openAction() const { return m_open; }

  QTableWidget* table() const { return m_table; }
  QPushButton* resetButton() const { return m_reset; }
  QPushButton* closeButton() const { return m_close; }

  // The confirmation of "Ponisti"; true is DA. A message box unless a test
  // sets its own.
  void setConfirm(std::function<bool(const QString&)> confirm) { m_confirm = std::move(confirm); }

  void open();
  void fill();

 protected:
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void retranslate();
  void reset();
  // The whole table in view, sized to it within the screen's work area.
  void fitToContent();

  StatisticsStore& m_store;
  QTableWidget* m_table = nullptr;
  QPushButton* m_reset = nullptr;
  QPushButton* m_close = nullptr;
  QAction* m_open = nullptr;
  std::function<bool(const QString&)> m_confirm;
};

}  // namespace zemrik
