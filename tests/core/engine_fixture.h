#pragma once
// A small table set up by hand: cards are placed at deck positions of their
// own, so any table and hands can be built without a shuffle.

#include <gtest/gtest.h>

#include "play/game_engine.h"
#include "play/manual_timers.h"

namespace zemrik::testing {

constexpr CardId Card(int rank, Suit suit) { return MakeCardId(rank, suit); }
constexpr Suit D = Suit::Diamonds;
constexpr Suit S = Suit::Spades;
constexpr Suit H = Suit::Hearts;
constexpr Suit C = Suit::Clubs;

class EngineFixture : public ::testing::Test {
 protected:
  ManualTimers timers;
  CollectedMessages messages;
  GameEngine engine{timers, messages, 42};

  TableModel& m() { return engine.mutableModel(); }

  // A confirmed new game whose table window has become active, with every
  // hand slot parked and the table empty, ready for a scenario.
  void NewGame(Side first = Side::Covek, Level level = Level::EkspeRat) {
    NewGameOptions o;
    o.first = first;
    o.level = level;
    engine.NewGame(o);
    engine.ApplyPendingClears();
  }

  // A scenario in the middle of deal 1: the hands may be set up freely.
  void MidDeal(Side turn = Side::Covek, Level level = Level::EkspeRat) {
    NewGame(turn, level);
    m().DealNumber = 1;
    m().DealAllowed = false;
    m().CurrentTurn = turn;
  }

  DeckPosition Place(CardId id) {
    const DeckPosition p = m_next++;
    m().catalogue.SetCard(p, id);
    return p;
  }
  void Table(int k, CardId id) { m().slot(k).card = Place(id); }
  void Hand(Side side, int k, CardId id) {
    HandSlot& s = m().hand(side, k);
    s.card = Place(id);
    s.position = s.home;
  }
  CardId TableCard(int k) { return m().CardAt(m().slot(k)).CardId; }

 private:
  DeckPosition m_next = 1;
};

}  // namespace zemrik::testing
