/*
 * Declares the score sheet window and its name dialog. ScoreWindow holds per-side arrays of labels
 * and marks, built once in the constructor and rewritten by refresh; the accessors reach them by
 * side and 1-based index. NameDialog edits the name of whichever side setSide last chose.
 */
#pragma once
// The score sheet (racun_form) and the name dialog (Upis_Imena).

#include <QDialog>
#include <QWidget>
#include <array>

#include "model/side.h"
#include "scoring/score_sheet.h"

class QLabel;
class QLineEdit;

namespace zemrik {

class ClickLabel;
class GameSession;
class WindowRequests;

class ScoreWindow : public QWidget {
  Q_OBJECT
 public:
  // Client area in pixels; every control sits at fixed coordinates inside it.
  static constexpr int kClientWidth = 143;
  static constexpr int kClientHeight = 192;

  ScoreWindow(GameSession& session, WindowRequests& requests);
  void refresh();

  QLabel* rowLabel(Side side, int row) const;  // Label3..Label11, Label13..Label21
  QLabel* totalLabel(Side side) const;         // Label23, Label24
  ClickLabel* nameLabel(Side side) const;      // Label1, Label2
  QWidget* tallyMark(Side side, int n) const;  // crec1.., mrec1..

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void retranslate();
  void editName(Side side);

  GameSession& m_session;
  WindowRequests& m_requests;
  std::array<ClickLabel*, 2> m_names{};
  // Outer index 0 is the human's column, 1 the machine's.
  std::array<std::array<QLabel*, ScoreSheet::kRows>, 2> m_rows{};
  std::array<QLabel*, 2> m_sweeps{};
  std::array<QLabel*, 2> m_totals{};
  // tallyMark counts these from 1.
  std::array<std::array<QWidget*, ScoreSheet::kTallyMarks>, 2> m_marks{};
};

class NameDialog : public QDialog {
  Q_OBJECT
 public:
  NameDialog(GameSession& session, WindowRequests& requests);
  // Which side's name the next showing edits.
  void setSide(Side side) { m_side = side; }
  Side side() const { return m_side; }
  QLineEdit* edit() const { return m_edit; }

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void activate();

  GameSession& m_session;
  WindowRequests& m_requests;
  // Created in the constructor; valid for the dialog's lifetime.
  QLineEdit* m_edit;
  // Covek until setSide is first called.
  Side m_side = Side::Covek;
};

}  // namespace zemrik
