#pragma once
// A complete engine with a host that records what a window would be told,
// and a way to write a table as card text ("KS QS JS") for a test to read.

#include <cctype>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cArray.h"
#include "cCustom.h"
#include "cGames.h"
#include "cTrans.h"
#include "mPlay.h"

namespace lumbra::test {

class RecordingHost : public SpriteHost, public PlayHost {
 public:
  bool running = false;
  int wins = 0;
  std::vector<std::string> sounds;
  std::vector<std::pair<int, int>> path;  // positions of the watched card
  int16_t watched = -1;
  std::function<void()> onEvents;  // what a window does while the deal waits
  std::function<void()> onWon;

  bool GameRunning() const override { return running; }
  void PlaySound(std::string_view name) override { sounds.emplace_back(name); }
  void GameWon() override {
    ++wins;
    if (onWon) onWon();
  }
  void LetEventsRun() override {
    if (onEvents) onEvents();
  }
  void CardMoved(int16_t picId) override {
    if (picId == watched && table) path.emplace_back(table->Card(picId).Left, table->Card(picId).Top);
  }
  const cArray* table = nullptr;
};

// Lays out a table written as text, one entry per pile: "H0: 5s 4s KD QD"
// puts on tableau pile 0 a face-down five and four of spades (lower case
// = face down) under a face-up king and queen of diamonds. "G3:" names a
// foundation, "S:" the stock. Suits: S H C D (0 to 3), ranks A 2-9 T J Q K.
inline void LayoutTable(cArray& table, const std::vector<std::string>& piles) {
  std::vector<bool> used(static_cast<std::size_t>(table.TotalCards()), false);
  const auto find = [&](int rank, int suit) -> int16_t {
    for (int16_t id = 0; id < table.TotalCards(); ++id) {
      const CardRecord& c = table.Card(id);
      if (!used[static_cast<std::size_t>(id)] && c.mNum == rank && c.mSuit == suit) return id;
    }
    return -1;
  };
  std::vector<cArray::Placement> placed;
  for (const std::string& line : piles) {
    std::istringstream in(line);
    std::string head;
    in >> head;
    const int16_t cell = head[0] == 'H' ? Home : head[0] == 'G' ? Goal : Stock;
    const auto pile = static_cast<int16_t>(head.size() > 2 ? std::stoi(head.substr(1)) : 0);
    for (std::string card; in >> card;) {
      const bool down = std::islower(static_cast<unsigned char>(card[1]));
      const int rank = std::string("A23456789TJQK").find(static_cast<char>(std::toupper(card[0])));
      const int suit = std::string("SHCD").find(static_cast<char>(std::toupper(card[1])));
      const int16_t id = find(rank, suit);
      if (id < 0) throw std::runtime_error("no card left for " + card);
      used[static_cast<std::size_t>(id)] = true;
      placed.push_back({id, cell, pile, down ? 1 : 0});
    }
  }
  table.SetUpPosition(placed);
}

struct Engine {
  RecordingHost host;
  cGames games;
  cArray table{games, host, host};
  cCustom custom;
  mPlay play{table};

  explicit Engine(const std::string& folder = ".") : custom(games, folder) { host.table = &table; }

  // Loads a game and deals it, as starting a new game does.
  void Deal(const std::string& name, int64_t number) {
    host.running = false;
    if (custom.SelectGame(name) != LoadResult::Ok) throw std::runtime_error("cannot load " + name);
    DealLoaded(DealNumber::FromNumber(number));
  }
  void Deal(const GameRules& rules, int64_t number) {
    host.running = false;
    cCustom::Load(games, rules);
    DealLoaded(DealNumber::FromNumber(number));
  }
  void DealLoaded(const DealNumber& number) {
    table.NewDeal(number);
    host.running = true;
  }

  // Lays out a table written as text (see LayoutTable).
  void Layout(const std::vector<std::string>& piles) { LayoutTable(table, piles); }

  int16_t Top(int cell, int pile) const { return table.GetTopPicID(cell, pile); }

  // The card text of a pile, bottom first, as Layout reads it.
  std::string Pile(int cell, int pile) const {
    std::string s;
    for (int k = 0; k <= table.GetTop(cell, pile); ++k) {
      const CardRecord& c = table.Card(table.GetPicID(cell, pile, k));
      if (!s.empty()) s += ' ';
      s += "A23456789TJQK"[c.mNum];
      char suit = "SHCD"[c.mSuit];
      s += c.FaceMode == 1 ? static_cast<char>(std::tolower(suit)) : suit;
    }
    return s;
  }
};

}  // namespace lumbra::test
