/*
 * Converts a Position to its text form and back. WritePosition prints the first line and then
 * every key in one fixed order. ReadPosition hands the text to Reader, which checks the first line
 * and maps every other key to its line. A fixed run of Read* steps then takes each key out of that
 * map and checks its range; CheckAllUsed rejects keys no step read, and CheckEachCardInOnePlace
 * checks the cards across the whole model. Any failure throws Bad, which ReadPosition turns into
 * PositionRead's error text.
 */
#include "play/position.h"

#include "model/words.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "machine/masks.h"

namespace zemrik {

namespace {

// The first word of the first line; the second word must be kPositionVersion written in decimal.
constexpr std::string_view kMagic = "zemrik-position";
// Bounds both the pass register and the number of cells in a side's rows line.
constexpr int kMaxPasses = 999;
constexpr int kMaxCloseAttempts = 1000000;
constexpr int kMaxCellPoints = 1000000;
constexpr int kMaxCoordinate = 10000;
constexpr std::size_t kMaxCaptionBytes = 200;
// UTF-8 takes at most four bytes per character, so a name of kMaxNameLength characters always fits
// in this many bytes.
constexpr std::size_t kMaxNameBytes = 4 * ScoreSheet::kMaxNameLength;

// Write and read both go through the sides in this order, Covek first.
constexpr std::array<Side, 2> kSides{Side::Covek, Side::Machina};

// "-covek", "-machina": the score sheet's keys of a side.
std::string SideSuffix(Side side) {
  // Gives "-" followed by the side's text, which is appended to "name", "rows", "sweeps", "total"
  // and "marks".
  std::string suffix(1, '-');
  suffix.append(SideText(side));
  return suffix;
}

// Writes the only two words Reader::Flag accepts.
std::string Flag(bool b) { return b ? "1" : "0"; }

// "-" stands for no side, as Reader::OptSide expects.
std::string OptSide(const std::optional<Side>& s) { return s ? std::string(SideText(*s)) : "-"; }

// "-" is a blank score cell, and Reader::Cell turns it back into nullopt.
std::string Cell(const std::optional<int>& c) { return c ? std::to_string(*c) : "-"; }

// These words match the ones ReadGame compares the timer value against.
std::string_view TimerText(TimerId id) {
  switch (id) {
    case TimerId::Timer1: return "Timer1";
    case TimerId::Timer2: return "Timer2";
    case TimerId::Timer3: return "Timer3";
  }
  // Reached only for a value outside the three enumerators.
  return "";
}

// The "masks" value is MaskCardCount of the list's last mask. An empty list writes 0, which
// ReadGame reads back as an empty MaskList.
int MaskLimit(const std::vector<std::uint64_t>& masks) {
  return masks.empty() ? 0 : MaskCardCount(masks.back());
}

// Values are separated by single spaces, with no leading or trailing space. An empty range gives
// "", so the line becomes "key " with an empty value, which List accepts when its minimum is 0.
template <typename Range>
std::string Join(const Range& values) {
  std::string out;
  for (const auto& v : values) {
    if (!out.empty()) out += ' ';
    out += std::to_string(v);
  }
  return out;
}

// Thrown inside the reader only; ReadPosition turns it into its error.
struct Bad {
  std::string what;
};

// Parses every line up front. The accessors then record which keys were read, and which key and
// line a later Fail should name.
class Reader {
 public:
  explicit Reader(std::string_view text) {
    // Text made only of spaces and line breaks, such as "\r\n\n", is rejected before any line is
    // split.
    if (text.find_first_not_of(" \r\n") == std::string_view::npos) throw Bad{"an empty file"};
    std::size_t lineNo = 0;
    std::size_t i = 0;
    bool first = true;
    while (i <= text.size()) {
      const std::string_view line = TakeLine(text, i);
      ++lineNo;
      // Control characters are refused on every line, comment lines and the first line included.
      if (HasControlCharacter(line)) throw Bad{"line " + std::to_string(lineNo) + ": a control character"};
      // The header must be the very first line: blank and "#" lines are skipped only after it.
      if (first) {
        first = false;
        const std::vector<std::string_view> w = SplitWords(line);
        if (w.size() != 2 || w[0] != kMagic) throw Bad{"not a saved Zemrik position"};
        if (w[1] != std::to_string(kPositionVersion)) {
          throw Bad{"position version " + std::string(w[1]) + " is not known (this game reads " +
                    std::to_string(kPositionVersion) + ")"};
        }
        continue;
      }
      if (line.empty() || line.front() == '#') continue;
      const std::size_t space = line.find(' ');
      // The key runs up to the first space. A line with no space has an empty value, so "deal"
      // alone later fails One's one-value check.
      const std::string key(line.substr(0, space));
      const std::string_view value =
          space == std::string_view::npos ? std::string_view{} : line.substr(space + 1);
      // A repeated key is refused at its second line, wherever the first one stood.
      if (!m_lines.emplace(key, Line{value, lineNo}).second) {
        throw Bad{"line " + std::to_string(lineNo) + ": " + key + " given twice"};
      }
      if (i > text.size()) break;
    }
  }

  // Has does not mark the key as used; only Text does, directly or through List, One and Int.
  bool Has(const std::string& key) const { return m_lines.count(key) != 0; }

  // The rest of the line after the key, as written.
  std::string_view Text(const std::string& key) {
    const auto it = m_lines.find(key);
    if (it == m_lines.end()) throw Bad{"no " + key + " line"};
    m_used.insert(key);
    // Later Number and Fail calls report this key and line, so a word must be checked right after
    // the List call it came from.
    m_key = key;
    m_lineNo = it->second.number;
    return it->second.value;
  }

  // For example, List("park", 2, 2) on "park 3 4 5" fails with "needs 2 values".
  std::vector<std::string_view> List(const std::string& key, std::size_t min, std::size_t max) {
    const std::vector<std::string_view> w = SplitWords(Text(key));
    if (w.size() < min || w.size() > max) {
      Fail(min == max ? "needs " + std::to_string(min) + " values" : "has too many or too few values");
    }
    return w;
  }

  long long Number(std::string_view word, long long min, long long max) {
    long long v = 0;
    // from_chars takes only an optional '-' and digits. The whole word must be consumed, so "+3",
    // "12x" and out-of-range digit strings all fail as "not a number".
    const auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    if (ec != std::errc() || ptr != word.data() + word.size()) Fail("\"" + std::string(word) + "\" is not a number");
    // Both bounds are inclusive.
    if (v < min || v > max) {
      Fail(std::string(word) + " is outside " + std::to_string(min) + ".." + std::to_string(max));
    }
    return v;
  }

  int Int(const std::string& key, int min, int max) {
    return static_cast<int>(Number(One(key), min, max));
  }
  // Takes 0 or 1 as a number, so "00" or "01" is accepted as well.
  bool Flag(const std::string& key) { return Int(key, 0, 1) == 1; }
  bool FlagWord(std::string_view w) { return Number(w, 0, 1) == 1; }

  // Exactly one word, so a value containing a space is refused.
  std::string_view One(const std::string& key) {
    const std::vector<std::string_view> w = List(key, 1, 1);
    return w[0];
  }

  std::optional<Side> OptSide(const std::string& key) {
    const std::string_view w = One(key);
    if (w == "-") return std::nullopt;
    if (const auto s = SideFromText(w)) return s;
    // Fail never returns, so the function ends here only by throwing.
    Fail("covek, machina or - expected");
  }

  // "-" gives a blank cell; any other word must be a number within ±kMaxCellPoints.
  std::optional<int> Cell(std::string_view w) {
    if (w == "-") return std::nullopt;
    return static_cast<int>(Number(w, -kMaxCellPoints, kMaxCellPoints));
  }

  [[noreturn]] void Fail(const std::string& what) const {
    throw Bad{"line " + std::to_string(m_lineNo) + " (" + m_key + "): " + what};
  }

  // Runs after every reader, so the optional talonN and policy-random lines count as used only if
  // a step read them. The map is ordered by key, so the first unknown key in sort order is
  // reported, not the first one in the file.
  void CheckAllUsed() const {
    for (const auto& [key, line] : m_lines) {
      if (m_used.count(key) == 0) {
        throw Bad{"line " + std::to_string(line.number) + ": unknown key " + key};
      }
    }
  }

 private:
  struct Line {
    std::string_view value;
    std::size_t number;
  };
  std::map<std::string, Line> m_lines;
  std::set<std::string> m_used;
  std::string m_key;
  std::size_t m_lineNo = 0;
};

int NameCharacters(std::string_view name) {
  int n = 0;
  // Counts each byte that is not a UTF-8 continuation byte (10xxxxxx), so a two-byte character
  // such as "ž" counts once.
  for (char c : name) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

// The level, the options of the game and the engine's own flags.
void ReadGame(Reader& r, Position& p) {
  TableModel& m = p.model;
  const auto level = LevelFromText(r.One("level"));
  if (!level) r.Fail("Pocetnik, Normalan, EkspeRat, Genije or Majstor expected");
  p.level = *level;
  const int masks = r.Int("masks", 0, 5);
  // Besides 0, only 2, 3 and 5 are allowed, and 0 gives an empty list without calling MasksUpTo.
  if (masks == 1 || masks == 4) r.Fail("2, 3, 5 or 0 expected");
  m.MaskList = masks == 0 ? MaskList{} : MasksUpTo(masks, kTableSlots);
  p.paceMs = r.Int("pace", kMinPaceMs, kMaxPaceMs);
  const std::string_view design = r.One("design");
  if (design != "Spil1" && design != "Spil2") r.Fail("Spil1 or Spil2 expected");
  m.catalogue.ApplyFaceDesign(design == "Spil1" ? FaceDesign::Spil1 : FaceDesign::Spil2);
  p.cardBack = r.Int("back", 0, 16);
  p.geniusSelected = r.Flag("genius");
  p.gameOver = r.Flag("game-over");
  const std::string_view timer = r.One("timer");
  if (timer == "Timer1") {
    p.armed = TimerId::Timer1;
  } else if (timer == "Timer2") {
    p.armed = TimerId::Timer2;
  } else if (timer == "Timer3") {
    p.armed = TimerId::Timer3;
  } else if (timer != "none") {
    r.Fail("none, Timer1, Timer2 or Timer3 expected");
  }
}

// The registers of the table model and what the table window shows.
void ReadRegisters(Reader& r, TableModel& m) {
  m.CurrentTurn = r.OptSide("turn");
  m.LastCapturer = r.OptSide("last-capturer");
  const std::string_view majority = r.One("majority");
  if (majority == "covek") {
    m.CardMajority = Majority::Covek;
  } else if (majority == "machina") {
    m.CardMajority = Majority::Machina;
  } else if (majority == "pata") {
    m.CardMajority = Majority::Pata;
  } else if (majority != "-") {
    r.Fail("covek, machina, pata or - expected");
  }
  m.PassNumber = r.Int("pass", 0, kMaxPasses);
  m.DealNumber = r.Int("deal", 0, 4);
  m.DealAllowed = r.Flag("deal-allowed");
  // The caption is the rest of the line as written, so it may contain spaces.
  m.caption = std::string(r.Text("caption"));
  if (m.caption.size() > kMaxCaptionBytes) r.Fail("too long");
  m.deckVisible = r.Flag("deck-visible");
  m.label1Visible = r.Flag("label1-visible");
  m.SelectionCode = r.Int("selection-code", 0, std::numeric_limits<std::int32_t>::max());
  m.SelectionText = std::string(r.Text("selection-text"));
  // An empty selection text passes. The longest allowed is two digits per table slot.
  if (m.SelectionText.size() > 2 * kMaxTableSlots ||
      !std::all_of(m.SelectionText.begin(), m.SelectionText.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    r.Fail("digits expected");
  }
  m.CaptureAllowed = r.Flag("capture-allowed");
  m.TableEmpty = r.Flag("table-empty");
  {
    const auto w = r.List("park", 2, 2);
    // Read here so that ReadSlots can compare each hand slot's position with ParkPosition.
    m.ParkPosition = {static_cast<int>(r.Number(w[0], 0, kMaxCoordinate)),
                      static_cast<int>(r.Number(w[1], 0, kMaxCoordinate))};
  }
  m.FreeTableSlot = r.Int("free-table-slot", 1, kMaxTableSlots);
  m.NextPileSlot = r.Int("next-pile-slot", 1, kPileSlots);
  m.EmptyHandSlots = r.Int("empty-hand-slots", 0, 2 * kHandSize);
  m.PlayedSlot = r.Int("played-slot", 1, kHandSize);
  m.MachinePlayedSlot = r.Int("machine-played-slot", 1, kHandSize);
  {
    const auto w = r.List("discard-candidate", 2, 2);
    m.DiscardCandidateValue = static_cast<int>(r.Number(w[0], 0, 14));
    m.DiscardExposed = r.FlagWord(w[1]);
  }
  m.CloseAttempts = r.Int("close-attempts", 0, kMaxCloseAttempts);
  m.ClearPilesPending = r.Flag("clear-piles-pending");
  m.ClearScoresPending = r.Flag("clear-scores-pending");
  m.CardBackReady = r.Flag("card-back-ready");
}

// The deck: each card at one position at most.
void ReadDeck(Reader& r, TableModel& m) {
  const auto w = r.List("deck", kDeckSize, kDeckSize);
  std::set<CardId> seen;
  for (DeckPosition pos = 1; pos <= kDeckSize; ++pos) {
    const CardId id = static_cast<CardId>(r.Number(w[static_cast<std::size_t>(pos - 1)], 0, kDeckSize));
    // Zeros may repeat; only nonzero card ids have to be unique.
    if (id != 0 && !seen.insert(id).second) r.Fail("card " + std::to_string(id) + " twice in the deck");
    m.catalogue.SetCard(pos, id);
  }
  // A shuffle places every card; only an engine that never dealt has none.
  if (!seen.empty() && seen.size() != static_cast<std::size_t>(kDeckSize)) {
    r.Fail("the deck holds all 52 cards, or none before the first deal");
  }
}

// Hands and table: no deck position in two places where a card is in play.
void ReadSlots(Reader& r, TableModel& m) {
  std::set<DeckPosition> placed;
  // Skips deck position 0 (no card). It needs ReadDeck to have filled the catalogue, because it
  // rejects a position holding no card.
  auto place = [&](DeckPosition pos) {
    if (pos == 0) return;
    if (m.catalogue[pos].CardId == 0) r.Fail("deck position " + std::to_string(pos) + " holds no card");
    if (!placed.insert(pos).second) r.Fail("deck position " + std::to_string(pos) + " is in two places");
  };
  for (Side side : kSides) {
    for (int k = 1; k <= kHandSize; ++k) {
      const std::string key = std::string(SideText(side)) + std::to_string(k);
      const auto w = r.List(key, 4, 4);
      HandSlot& s = m.hand(side, k);
      s.card = static_cast<DeckPosition>(r.Number(w[0], 0, kDeckSize));
      s.position = {static_cast<int>(r.Number(w[1], 0, kMaxCoordinate)),
                    static_cast<int>(r.Number(w[2], 0, kMaxCoordinate))};
      s.faceUp = r.FlagWord(w[3]);
      // The slot must stand at its home, or share ParkPosition's left coordinate.
      if (s.position != s.home && s.position.left != m.ParkPosition.left) {
        r.Fail("a hand slot stands at its home or parked");
      }
      if (s.inPlay()) place(s.card);
    }
  }
  for (int k = 1; k <= kMaxTableSlots; ++k) {
    const std::string key = "talon" + std::to_string(k);
    // A missing talon key leaves that slot as the model had it, matching the writer, which prints
    // only slots with a card or a mark.
    if (!r.Has(key)) continue;
    const auto w = r.List(key, 2, 2);
    TableSlot& t = m.slot(k);
    t.card = static_cast<DeckPosition>(r.Number(w[0], 0, kDeckSize));
    t.marked = r.FlagWord(w[1]);
    // Runs for marked slots too; a marker slot with card 0 passes, since place ignores 0.
    place(t.card);
  }
}

// Captured cards: each card once, in the pile or the last trick's view.
void ReadCaptured(Reader& r, TableModel& m) {
  std::set<CardId> pile;
  // A zero is an empty place in the fixed pile, but an overflow entry must be a real card.
  auto card = [&](std::string_view w, bool allowNone) {
    const CardId id = static_cast<CardId>(r.Number(w, allowNone ? 0 : 1, kDeckSize));
    if (id != 0 && !pile.insert(id).second) r.Fail("card " + std::to_string(id) + " twice");
    return id;
  };
  const auto places = r.List("pile", kPileSlots, kPileSlots);
  for (std::size_t i = 0; i < places.size(); ++i) m.pile.places[i] = card(places[i], true);
  for (std::string_view w : r.List("pile-overflow", 0, kDeckSize)) m.pile.overflow.push_back(card(w, false));
  if (m.pile.count() > kDeckSize) r.Fail("more than 52 captured cards");
  // The last trick has its own duplicate set, so a card found both here and in the pile is caught
  // later by CheckEachCardInOnePlace.
  std::set<CardId> trick;
  const auto last = r.List("last-trick", kLastTrickSlots, kLastTrickSlots);
  for (std::size_t i = 0; i < last.size(); ++i) {
    const CardId id = static_cast<CardId>(r.Number(last[i], 0, kDeckSize));
    if (id != 0 && !trick.insert(id).second) r.Fail("card " + std::to_string(id) + " twice");
    m.lastTrick[i] = id;
  }
}

// 52 cards, each in one place: the undealt part of the deck, a hand, the
// table, the human's captured pile or the machine's last capture on view.
// A dealt card found in none of them is among the machine's captures.
void CheckEachCardInOnePlace(const TableModel& m) {
  // Holds, for each card id, the place where it was first seen.
  std::array<const char*, kDeckSize + 1> where{};
  auto put = [&where](CardId id, const char* place) {
    // Ids outside 1..52 are skipped, so empty slots reading as 0 never collide.
    if (id < 1 || id > kDeckSize) return;
    const char* before = where[static_cast<std::size_t>(id)];
    if (before) throw Bad{"card " + std::to_string(id) + " lies in two places: " + before + " and " + place};
    where[static_cast<std::size_t>(id)] = place;
  };
  // Between two passes nothing is left to deal: the next deal shuffles.
  if (m.DealNumber > 0) {
    // The first 4 + 2*kHandSize*DealNumber positions count as dealt. With six slots a hand, as the
    // covek1..covek6 keys give, deal 1 leaves positions 17..52 undealt and deal 4 leaves none.
    for (DeckPosition pos = 4 + 2 * kHandSize * m.DealNumber + 1; pos <= kDeckSize; ++pos) {
      put(m.catalogue[pos].CardId, "in the undealt deck");
    }
  }
  for (Side side : kSides) {
    for (const HandSlot& s : side == Side::Covek ? m.human : m.machine) {
      if (s.inPlay()) put(m.CardAt(s).CardId, side == Side::Covek ? "in the human's hand" : "in the machine's hand");
    }
  }
  for (const TableSlot& t : m.table) put(m.CardAt(t).CardId, "on the table");
  for (CardId id : m.pile.places) put(id, "in the captured pile");
  for (CardId id : m.pile.overflow) put(id, "in the captured pile");
  for (CardId id : m.lastTrick) put(id, "in the machine's last capture");
}

// The score sheet.
void ReadSheet(Reader& r, ScoreSheet& sheet) {
  for (Side side : kSides) {
    const std::string suffix = SideSuffix(side);
    const std::string_view name = r.Text("name" + suffix);
    // Checks both the byte count and the character count. The name is the raw rest of the line,
    // spaces included.
    if (name.size() > kMaxNameBytes || NameCharacters(name) > ScoreSheet::kMaxNameLength) {
      r.Fail("a name has eight characters at most");
    }
    sheet.SetName(side, std::string(name));
    std::vector<std::optional<int>> passes;
    for (std::string_view w : r.List("rows" + suffix, 0, kMaxPasses)) passes.push_back(r.Cell(w));
    // A blank sweeps cell passes; a filled one must not be negative. The total may be any cell
    // value.
    const std::optional<int> sweeps = r.Cell(r.One("sweeps" + suffix));
    if (sweeps && *sweeps < 0) r.Fail("a count is never negative");
    const std::optional<int> total = r.Cell(r.One("total" + suffix));
    const int marks = r.Int("marks" + suffix, 0, ScoreSheet::kTallyMarks);
    sheet.RestoreColumn(side, std::move(passes), sweeps, total, marks);
  }
}

void ReadGenerators(Reader& r, Position& p) {
  if (!p.random.SetState(r.Text("random"))) r.Fail("not a generator state");
  // policy-random is optional. Without it policyRandom stays empty, and SelfPlay::Restore refuses
  // such a position.
  if (r.Has("policy-random")) {
    Random policy;
    if (!policy.SetState(r.Text("policy-random"))) r.Fail("not a generator state");
    p.policyRandom = policy;
  }
}

Position Read(std::string_view text) {
  // Throws on a bad header, a control character or a repeated key before any value is read.
  Reader r(text);
  Position p;
  ReadGame(r, p);
  // Registers come before the slots because ReadSlots needs ParkPosition.
  ReadRegisters(r, p.model);
  // The deck comes before the slots and before the final check, since both look cards up in the
  // catalogue.
  ReadDeck(r, p.model);
  ReadSlots(r, p.model);
  ReadCaptured(r, p.model);
  ReadSheet(r, p.sheet);
  ReadGenerators(r, p);
  // Runs only after every reader has taken its keys, so a leftover line is an unknown key.
  r.CheckAllUsed();
  // The cross-check comes last because it needs the deck, the hands, the table, the pile and the
  // last trick all in the model.
  CheckEachCardInOnePlace(p.model);
  return p;
}

}  // namespace

// Keys are written in one fixed order, though the reader accepts any order.
std::string WritePosition(const Position& p) {
  const TableModel& m = p.model;
  std::ostringstream out;
  out << kMagic << ' ' << kPositionVersion << '\n';
  out << "level " << LevelText(p.level) << '\n';
  out << "masks " << MaskLimit(m.MaskList) << '\n';
  out << "pace " << p.paceMs << '\n';
  out << "design " << (m.catalogue.faceDesign() == FaceDesign::Spil1 ? "Spil1" : "Spil2") << '\n';
  out << "back " << p.cardBack << '\n';
  out << "genius " << Flag(p.geniusSelected) << '\n';
  out << "game-over " << Flag(p.gameOver) << '\n';
  out << "timer " << (p.armed ? TimerText(*p.armed) : "none") << '\n';
  out << "turn " << OptSide(m.CurrentTurn) << '\n';
  out << "last-capturer " << OptSide(m.LastCapturer) << '\n';
  out << "majority " << (m.CardMajority ? MajorityText(*m.CardMajority) : "-") << '\n';
  out << "pass " << m.PassNumber << '\n';
  out << "deal " << m.DealNumber << '\n';
  out << "deal-allowed " << Flag(m.DealAllowed) << '\n';
  out << "caption " << m.caption << '\n';
  out << "deck-visible " << Flag(m.deckVisible) << '\n';
  out << "label1-visible " << Flag(m.label1Visible) << '\n';
  out << "selection-code " << m.SelectionCode << '\n';
  out << "selection-text " << m.SelectionText << '\n';
  out << "capture-allowed " << Flag(m.CaptureAllowed) << '\n';
  out << "table-empty " << Flag(m.TableEmpty) << '\n';
  out << "park " << m.ParkPosition.left << ' ' << m.ParkPosition.top << '\n';
  out << "free-table-slot " << m.FreeTableSlot << '\n';
  out << "next-pile-slot " << m.NextPileSlot << '\n';
  out << "empty-hand-slots " << m.EmptyHandSlots << '\n';
  out << "played-slot " << m.PlayedSlot << '\n';
  out << "machine-played-slot " << m.MachinePlayedSlot << '\n';
  out << "discard-candidate " << m.DiscardCandidateValue << ' ' << Flag(m.DiscardExposed) << '\n';
  out << "close-attempts " << m.CloseAttempts << '\n';
  out << "clear-piles-pending " << Flag(m.ClearPilesPending) << '\n';
  out << "clear-scores-pending " << Flag(m.ClearScoresPending) << '\n';
  out << "card-back-ready " << Flag(m.CardBackReady) << '\n';
  std::vector<CardId> deck;
  // All 52 positions are written, zeros included, since ReadDeck needs exactly 52 values.
  for (DeckPosition pos = 1; pos <= kDeckSize; ++pos) deck.push_back(m.catalogue[pos].CardId);
  out << "deck " << Join(deck) << '\n';
  for (Side side : kSides) {
    for (int k = 1; k <= kHandSize; ++k) {
      const HandSlot& s = m.hand(side, k);
      out << SideText(side) << k << ' ' << s.card << ' ' << s.position.left << ' ' << s.position.top
          << ' ' << Flag(s.faceUp) << '\n';
    }
  }
  for (int k = 1; k <= kMaxTableSlots; ++k) {
    const TableSlot& t = m.slot(k);
    // Only slots with a card or a mark are written; the reader leaves absent talon keys alone.
    if (t.card != 0 || t.marked) out << "talon" << k << ' ' << t.card << ' ' << Flag(t.marked) << '\n';
  }
  out << "pile " << Join(m.pile.places) << '\n';
  out << "pile-overflow " << Join(m.pile.overflow) << '\n';
  out << "last-trick " << Join(m.lastTrick) << '\n';
  for (Side side : kSides) {
    const std::string suffix = SideSuffix(side);
    out << "name" << suffix << ' ' << p.sheet.Name(side) << '\n';
    out << "rows" << suffix;
    // Each cell is preceded by a space. With no cells the line is the bare key, which reads back
    // as an empty list.
    for (const std::optional<int>& cell : p.sheet.PassCells(side)) out << ' ' << Cell(cell);
    out << '\n';
    out << "sweeps" << suffix << ' ' << Cell(p.sheet.SweepCount(side)) << '\n';
    out << "total" << suffix << ' ' << Cell(p.sheet.TotalCell(side)) << '\n';
    out << "marks" << suffix << ' ' << p.sheet.MarksShown(side) << '\n';
  }
  out << "random " << p.random.State() << '\n';
  // Written only when present, so a position without it reads back without it.
  if (p.policyRandom) out << "policy-random " << p.policyRandom->State() << '\n';
  return out.str();
}

PositionRead ReadPosition(std::string_view text) {
  // Only Bad is caught and turned into error text; any other exception passes to the caller.
  try {
    return PositionRead{Read(text), {}};
  } catch (const Bad& bad) {
    return PositionRead{std::nullopt, bad.what};
  }
}

}  // namespace zemrik
