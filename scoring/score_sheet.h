#pragma once
// The score sheet: per side a name, the points of each pass, the count of
// table sweeps (shown as tally marks) and the total. A cell is blank or an
// integer; a blank reads as 0 but shows nothing.
//
// The sheet shows nine pass rows. A game can, rarely, run past nine passes;
// every pass is still kept, so a total is always every point its side
// earned, and the ninth row shows the passes from the ninth on together.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/side.h"

namespace zemrik {

class ScoreSheet {
 public:
  static constexpr int kRows = 9;
  static constexpr int kTallyMarks = 25;
  static constexpr int kMaxNameLength = 8;

  void AddToPassRow(Side side, int pass, int points);
  void AddToTotal(Side side, int points);
  void RecomputeTotal(Side side);
  void AddSweep(Side side);
  void ShowSweepMarks();
  void ResetScoreSheet();

  // Row 1..9 as shown; row 9 holds pass 9 and any later one.
  std::optional<int> Row(Side side, int row) const;
  std::optional<int> TotalCell(Side side) const { return column(side).total; }
  int Total(Side side) const { return column(side).total.value_or(0); }
  std::optional<int> SweepCount(Side side) const { return column(side).sweeps; }
  int MarksShown(Side side) const { return column(side).marksShown; }

  // Every pass of the game, blank or not, index pass - 1.
  const std::vector<std::optional<int>>& PassCells(Side side) const { return column(side).passes; }
  // A column exactly as a saved game held it; the name is set apart.
  void RestoreColumn(Side side, std::vector<std::optional<int>> passes, std::optional<int> sweeps,
                     std::optional<int> total, int marksShown);

  const std::string& Name(Side side) const { return column(side).name; }
  void SetName(Side side, std::string name) { column(side).name = std::move(name); }

 friend bool operator==(const ScoreSheet&, const ScoreSheet&) = default;

 private:
  struct Column {
    std::string name;
    std::vector<std::optional<int>> passes;  // index pass - 1
    std::optional<int> sweeps;
    std::optional<int> total;
    int marksShown = 0;
    friend bool operator==(const Column&, const Column&) = default;
  };
  Column& column(Side side) { return side == Side::Covek ? m_human : m_machine; }
  const Column& column(Side side) const { return side == Side::Covek ? m_human : m_machine; }

  Column m_human{"Covek", {}, {}, {}, 0};
  Column m_machine{"Masina", {}, {}, {}, 0};
};

}  // namespace zemrik
