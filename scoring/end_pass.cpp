// The settlement at the end of a pass: card majority, the table rest to the
// last capturer, then the next pass or the winner.

#include "play/game_engine.h"

namespace zemrik {

namespace {
constexpr int kMajorityBonus = 3;
constexpr int kHalfDeck = kDeckSize / 2;
constexpr int kWinningTotal = 100;  // a total above this wins
}  // namespace

void GameEngine::CountCards(PassEndEvent& record) {
  int count = m_model.pile.count();
  if (m_model.LastCapturer == Side::Covek) count += m_model.TableCardCount();
  ClearCapturedPile();
  record.humanCards = count;
  if (count > kHalfDeck) {
    m_model.CardMajority = Majority::Covek;
  } else if (count < kHalfDeck) {
    m_model.CardMajority = Majority::Machina;
  } else {
    m_model.CardMajority = Majority::Pata;
    m_messages.Show("Karte 26:26");
  }
  record.majority = *m_model.CardMajority;
}

void GameEngine::AddMajorityBonus(Side side) {
  m_sheet.AddToTotal(side, kMajorityBonus);
  m_sheet.AddToPassRow(side, m_model.PassNumber, kMajorityBonus);
}

void GameEngine::EndPass() {
  PassEndEvent record;
  record.pass = m_model.PassNumber;
  m_model.lastTrick.fill(0);

  CountCards(record);
  if (m_model.CardMajority == Majority::Covek) AddMajorityBonus(Side::Covek);
  if (m_model.CardMajority == Majority::Machina) AddMajorityBonus(Side::Machina);

  // Anything but the human counts as the machine, also before anyone has
  // captured in this run.
  const Side restTo = m_model.LastCapturer == Side::Covek ? Side::Covek : Side::Machina;
  m_messages.Show("Talon nosi " + m_sheet.Name(restTo) + " !");
  int rest = 0;
  for (const TableSlot& t : m_model.table) rest += m_model.CardAt(t).Points;
  m_sheet.AddToTotal(restTo, rest);
  m_sheet.AddToPassRow(restTo, m_model.PassNumber, rest);
  record.restTo = restTo;
  record.restPoints = rest;
  record.totals = CurrentTotals();
  if (m_observer) m_observer->OnPassEnd(record);

  m_model.deckVisible = true;
  m_model.label1Visible = true;

  const int human = m_sheet.Total(Side::Covek);
  const int machine = m_sheet.Total(Side::Machina);
  if (human <= kWinningTotal && machine <= kWinningTotal) {
    m_model.ClearTable();
    m_model.DealNumber = 0;
    m_model.PassNumber += 1;
    m_model.DealAllowed = true;
    m_model.caption = "Zemrik";
    m_model.CurrentTurn = m_model.CurrentTurn == Side::Covek ? Side::Machina : Side::Covek;
    return;
  }

  m_model.deckVisible = false;
  m_model.label1Visible = false;
  m_gameOver = true;
  // Equal totals name the machine.
  const Side winner = human > machine ? Side::Covek : Side::Machina;
  m_messages.Show("Pobednik je " + m_sheet.Name(winner) + " !");
  if (m_observer) m_observer->OnGameOver(GameOverEvent{winner, CurrentTotals()});
}

}  // namespace zemrik
