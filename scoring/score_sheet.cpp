/*
 * Keeps both columns of the score sheet. Pass cells grow on demand. Totals are either added to
 * directly or rebuilt from sweeps and pass cells. Row 9 folds every later pass into one figure.
 */
#include "scoring/score_sheet.h"

#include <algorithm>

namespace zemrik {

void ScoreSheet::AddToPassRow(Side side, int pass, int points) {
  if (pass < 1) return;
  Column& c = column(side);
  // Pass 3 on an empty column resizes it to three cells, the first two blank, so skipped passes
  // read as blanks, not zeros. A pass below 1 writes nothing.
  if (c.passes.size() < static_cast<std::size_t>(pass)) c.passes.resize(static_cast<std::size_t>(pass));
  std::optional<int>& cell = c.passes[static_cast<std::size_t>(pass - 1)];
  cell = cell.value_or(0) + points;
}

void ScoreSheet::AddToTotal(Side side, int points) {
  Column& c = column(side);
  c.total = c.total.value_or(0) + points;
}

void ScoreSheet::RecomputeTotal(Side side) {
  Column& c = column(side);
  // Each sweep counts one point in the rebuilt total.
  int sum = c.sweeps.value_or(0);
  for (const auto& p : c.passes) sum += p.value_or(0);
  c.total = sum;
}

void ScoreSheet::AddSweep(Side side) {
  Column& c = column(side);
  c.sweeps = c.sweeps.value_or(0) + 1;
}

void ScoreSheet::ShowSweepMarks() {
  for (Column* c : {&m_human, &m_machine}) {
    // Shown marks never drop, and they stop at kTallyMarks.
    c->marksShown = std::max(c->marksShown, std::min(c->sweeps.value_or(0), kTallyMarks));
  }
}

void ScoreSheet::ResetScoreSheet() {
  for (Column* c : {&m_human, &m_machine}) {
    c->passes.clear();
    c->sweeps.reset();
    c->total.reset();
    c->marksShown = 0;
  }
}

void ScoreSheet::RestoreColumn(Side side, std::vector<std::optional<int>> passes,
                               std::optional<int> sweeps, std::optional<int> total, int marksShown) {
  Column& c = column(side);
  c.passes = std::move(passes);
  c.sweeps = sweeps;
  c.total = total;
  c.marksShown = marksShown;
}

std::optional<int> ScoreSheet::Row(Side side, int row) const {
  const Column& c = column(side);
  if (row < 1 || row > kRows) return std::nullopt;
  if (row < kRows) {
    if (c.passes.size() < static_cast<std::size_t>(row)) return std::nullopt;
    return c.passes[static_cast<std::size_t>(row - 1)];
  }
  std::optional<int> sum;
  // Index 8 is pass 9. The sum stays blank unless one of these passes has a value.
  for (std::size_t i = kRows - 1; i < c.passes.size(); ++i) {
    if (c.passes[i]) sum = sum.value_or(0) + *c.passes[i];
  }
  return sum;
}

}  // namespace zemrik
