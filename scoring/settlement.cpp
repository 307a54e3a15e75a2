/*
 * Applies capture, majority and rest points to a score sheet and decides the winner from the two
 * totals.
 */
#include "scoring/settlement.h"

namespace zemrik {

int CardPoints(std::span<const CardId> cards) {
  int points = 0;
  for (CardId c : cards) points += PointsOf(c);
  return points;
}

void ScoreCapture(ScoreSheet& sheet, Side side, int pass, int points, bool sweep) {
  sheet.AddToPassRow(side, pass, points);
  if (sweep) sheet.AddSweep(side);
  // Marks follow the sweep counts; showing them after every capture keeps
  // both columns in step whoever captured.
  sheet.ShowSweepMarks();
  // The rebuild counts the new sweep, which is how a sweep earns its one point.
  sheet.RecomputeTotal(side);
}

Majority MajorityOf(int humanCards) {
  if (humanCards > kHalfDeck) return Majority::Covek;
  if (humanCards < kHalfDeck) return Majority::Machina;
  return Majority::Pata;
}

void ScoreMajority(ScoreSheet& sheet, Majority majority, int pass) {
  // A tie earns no bonus for either side.
  if (majority == Majority::Pata) return;
  const Side side = majority == Majority::Covek ? Side::Covek : Side::Machina;
  sheet.AddToTotal(side, kMajorityBonus);
  sheet.AddToPassRow(side, pass, kMajorityBonus);
}

void ScoreRest(ScoreSheet& sheet, Side restTo, int pass, int points) {
  sheet.AddToTotal(restTo, points);
  sheet.AddToPassRow(restTo, pass, points);
}

std::optional<Side> Winner(int humanTotal, int machineTotal) {
  if (humanTotal <= kWinningTotal && machineTotal <= kWinningTotal) return std::nullopt;
  // A human total of 105 against 98 wins for the human; 101 against 101 goes to the machine.
  return humanTotal > machineTotal ? Side::Covek : Side::Machina;
}

}  // namespace zemrik
