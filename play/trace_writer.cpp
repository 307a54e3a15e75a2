/*
 * Turns each engine event into one JSON object on its own line, written to the stream given at
 * construction, with an "ev" field naming the event. The helpers write integer lists, the
 * two-element totals and quoted strings. The game number and human policy that SetGame stores
 * appear only on the "game" line, so SetGame has to be called before the engine reports that new
 * game.
 */
#include "play/trace_writer.h"

namespace zemrik {

namespace {

void WriteList(std::ostream& out, const std::vector<int>& values) {
  out << '[';
  // A comma goes before every element but the first: {3,7} is written as [3,7], and an empty
  // vector as [].
  for (std::size_t i = 0; i < values.size(); ++i) out << (i ? "," : "") << values[i];
  out << ']';
}

void WriteTotals(std::ostream& out, const Totals& t) { out << '[' << t[0] << ',' << t[1] << ']'; }

// Every text written is one of the game's fixed words, so no escaping is
// needed but for the human policy, which is free text.
std::string Quoted(const std::string& text) {
  std::string q = "\"";
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20) {
      static constexpr char kHex[] = "0123456789abcdef";
      q += "\\u00";
      q += kHex[u >> 4];
      q += kHex[u & 0xF];
      continue;
    }
    // Quote and backslash get a backslash in front; every other byte, including those at 0x80 and
    // above, is copied as it is.
    if (c == '"' || c == '\\') q += '\\';
    q += c;
  }
  return q + '"';
}

}  // namespace

void TraceWriter::OnNewGame(const NewGameOptions& o) {
  // Level and side words go between quotes without escaping; only the human policy passes through
  // Quoted.
  m_out << "{\"ev\":\"game\",\"game\":" << m_game << ",\"level\":\"" << LevelText(o.level)
        << "\",\"first\":\"" << SideText(o.first) << "\",\"human\":" << Quoted(m_human) << "}\n";
}

void TraceWriter::OnDeal(const DealEvent& e) {
  m_out << "{\"ev\":\"deal\",\"pass\":" << e.pass << ",\"deal\":" << e.deal << ",\"lead\":\""
        << SideText(e.lead) << '"';
  // The deck field is left out entirely when the event carries no deck.
  if (!e.deck.empty()) {
    m_out << ",\"deck\":";
    WriteList(m_out, e.deck);
  }
  m_out << "}\n";
}

void TraceWriter::OnMove(const MoveEvent& e) {
  m_out << "{\"ev\":\"move\",\"side\":\"" << SideText(e.side) << "\",\"hand\":" << e.hand
        << ",\"card\":" << e.card << ",\"select\":";
  WriteList(m_out, e.select);
  // Each result adds its own fields: a capture adds points, sweep and totals, a refusal adds
  // nothing more, and a laydown adds the slot it went to.
  switch (e.result) {
    case MoveResult::Capture:
      m_out << ",\"result\":\"capture\",\"points\":" << e.points
            << ",\"sweep\":" << (e.sweep ? "true" : "false") << ",\"totals\":";
      WriteTotals(m_out, e.totals);
      break;
    case MoveResult::Refused: m_out << ",\"result\":\"refused\""; break;
    case MoveResult::LayDown: m_out << ",\"result\":\"laydown\",\"to\":" << e.to; break;
  }
  m_out << "}\n";
}

void TraceWriter::OnPassEnd(const PassEndEvent& e) {
  m_out << "{\"ev\":\"pass_end\",\"pass\":" << e.pass << ",\"human_cards\":" << e.humanCards
        << ",\"majority\":\"" << MajorityText(e.majority) << "\",\"rest_to\":\""
        << SideText(e.restTo) << "\",\"rest_points\":" << e.restPoints << ",\"totals\":";
  WriteTotals(m_out, e.totals);
  m_out << "}\n";
}

void TraceWriter::OnGameOver(const GameOverEvent& e) {
  m_out << "{\"ev\":\"game_over\",\"winner\":\"" << SideText(e.winner) << "\",\"totals\":";
  WriteTotals(m_out, e.totals);
  m_out << "}\n";
}

}  // namespace zemrik
