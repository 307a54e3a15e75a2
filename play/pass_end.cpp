// The settlement at the end of a pass: card majority, the table rest to the
// last capturer, then the next pass or the winner. What each is worth is
// scoring/'s; here the engine applies it to the table and the sheet.

#include "play/game_engine.h"
#include "scoring/settlement.h"

namespace zemrik {

void GameEngine::CountCards(PassEndEvent& record) {
  int count = m_model.pile.count();
  if (m_model.LastCapturer == Side::Covek) count += m_model.TableCardCount();
  ClearCapturedPile();
  record.humanCards = count;
  m_model.CardMajority = MajorityOf(count);
  if (m_model.CardMajority == Majority::Pata) m_messages.Show("Karte 26:26");
  record.majority = *m_model.CardMajority;
}

void GameEngine::EndPass() {
  PassEndEvent record;
  record.pass = m_model.PassNumber;
  m_model.lastTrick.fill(0);

  CountCards(record);
  ScoreMajority(m_sheet, record.majority, m_model.PassNumber);

  // Anything but the human counts as the machine, also before anyone has
  // captured in this run.
  const Side restTo = m_model.LastCapturer == Side::Covek ? Side::Covek : Side::Machina;
  m_messages.Show("Talon nosi " + m_sheet.Name(restTo) + " !");
  // Every table slot, the overflow beyond the eighth included.
  std::vector<CardId> rest;
  for (const TableSlot& t : m_model.table) {
    if (t.card != 0) rest.push_back(m_model.CardAt(t).CardId);
  }
  const int restPoints = CardPoints(rest);
  ScoreRest(m_sheet, restTo, m_model.PassNumber, restPoints);
  record.restTo = restTo;
  record.restPoints = restPoints;
  record.totals = CurrentTotals();
  Notify(&GameObserver::OnPassEnd, record);

  m_model.deckVisible = true;
  m_model.label1Visible = true;

  const std::optional<Side> winner = Winner(m_sheet.Total(Side::Covek), m_sheet.Total(Side::Machina));
  if (!winner) {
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
  m_messages.Show("Pobednik je " + m_sheet.Name(*winner) + " !");
  Notify(&GameObserver::OnGameOver, GameOverEvent{*winner, CurrentTotals()});
}

}  // namespace zemrik
