#pragma once
// A small solver for the tests: finds a deal of a game that can be won and
// the player actions that win it (drags from pile to pile, stock presses),
// so a test can play a whole game to the end with the mouse. It plays on
// the real engine without a window: a depth-first search that takes moves
// back with the journal's Undo, tries the most useful moves first and never
// visits a position twice. It is bounded by a node count (and a time limit
// as a safety net) and is deterministic within those bounds.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "cArray.h"
#include "cCustom.h"
#include "cGames.h"
#include "cTrans.h"
#include "mPlay.h"
#include "mRules.h"

namespace lumbra::test {

// One thing the player does.
struct PlayerAction {
  enum class Kind { Drag, Stock };
  Kind kind = Kind::Drag;
  // Drag: the card pressed and where it lies; the pile it is dropped on.
  int16_t picId = -1;
  int16_t fromPile = 0, fromPos = 0, toPile = 0;
};

struct SolveLimits {
  long maxNodes = 200000;  // positions visited per deal
  double maxSeconds = 20;  // safety net per deal
};

struct Solution {
  bool found = false;
  int64_t deal = 0;
  std::vector<PlayerAction> actions;
  int32_t journalMoves = 0;  // the journal's count at the win, lifts included
  long nodes = 0;            // positions visited for this deal
};

// A host that shows nothing. No game "runs" during the search, so the
// engine never announces a win; the search looks at the foundations itself.
class SilentHost : public PlayHost {
 public:
  bool running = false;
  int wins = 0;
  bool GameRunning() const override { return running; }
  void GameWon() override { ++wins; }
};

// The engine of one game, dealt as starting a new game deals it.
struct DealtGame {
  SpriteHost sprites;
  SilentHost host;
  cGames games;
  cArray table{games, sprites, host};

  DealtGame(const std::string& gameName, int64_t deal) {
    cCustom::Load(games, cCustom::StandardRules(gameName));
    table.NewDeal(DealNumber::FromNumber(deal));
  }
  bool Won() const { return table.TotalGoalCards() == table.TotalCards(); }
};

class SpiderSolver {
 public:
  explicit SpiderSolver(std::string gameName, SolveLimits limits = {}) : mName(std::move(gameName)), mLimits(limits) {}

  // Tries deals first, first + 1, ... up to last; the first one solved wins.
  Solution FindWinnableDeal(int64_t first, int64_t last) {
    for (int64_t deal = first; deal <= last; ++deal) {
      Solution s = Solve(deal);
      if (s.found) return s;
    }
    return {};
  }

  Solution Solve(int64_t deal) {
    DealtGame g(mName, deal);
    mDealt = &g;
    mNodes = 0;
    mVisited.clear();
    mStart = std::chrono::steady_clock::now();
    Solution s;
    s.deal = deal;
    s.found = Search(s.actions);
    s.nodes = mNodes;
    s.journalMoves = g.table.Journal().GetTransID();
    mDealt = nullptr;
    return s;
  }

  // Carries out one action on an engine directly (no pointer).
  static void Apply(cArray& t, const PlayerAction& a) {
    if (a.kind == PlayerAction::Kind::Stock) {
      t.StockPressed(t.GetTopPicID(Stock, 0));
      return;
    }
    const auto n = static_cast<int16_t>(t.GetTop(Home, a.fromPile) - a.fromPos);
    t.MoveCard(a.picId, Home, a.toPile, static_cast<int16_t>(t.GetTop(Home, a.toPile) + 1), kPlayerMove, 0, n, 0);
  }

  // Where a drag lets go of the pressed card so that it lands on toPile:
  // its top-left corner where it would lie there, in twips.
  static std::pair<int, int> DropCorner(const cArray& t, int16_t toPile) {
    const auto pos = static_cast<int16_t>(t.GetTop(Home, toPile) + 1);
    return {t.Games().GetCordX(Home, toPile, pos), t.Games().GetCordY(Home, toPile, pos)};
  }

  // Plays the actions on a fresh deal through pointer play in table units
  // (mPlay: press, moves, release), as a player's mouse would. True when
  // every drag landed and the deal ended won; wins counts the engine's
  // announcements, moves the journal's count at the end.
  static bool PlayWithPointer(const std::string& gameName, const Solution& s, int& wins, int32_t& moves) {
    DealtGame g(gameName, s.deal);
    g.host.running = true;
    mPlay play(g.table);
    for (const PlayerAction& a : s.actions) {
      if (a.kind == PlayerAction::Kind::Stock) {
        const int16_t stockTop = g.table.GetTopPicID(Stock, 0);
        if (stockTop < 0) return false;
        play.CardMouseDown(stockTop, 300, 300);  // deals at the press
        play.CardMouseUp(stockTop);
        continue;
      }
      const CardRecord& c = g.table.Card(a.picId);
      if (c.Cell != Home || c.Pile != a.fromPile || c.Pos != a.fromPos) return false;
      const double grabX = 500, grabY = 100;
      play.CardMouseDown(a.picId, grabX, grabY);
      if (!play.DragOn()) return false;
      const auto [x, y] = DropCorner(g.table, a.toPile);
      const int startLeft = c.Left, startTop = c.Top;
      for (int i = 1; i <= 4; ++i) {
        // The pointer's position within the card, as the sprite reports it.
        const double px = startLeft + grabX + (x - startLeft) * i / 4.0;
        const double py = startTop + grabY + (y - startTop) * i / 4.0;
        play.CardMouseMove(a.picId, px - c.Left, py - c.Top);
      }
      const int32_t before = g.table.Journal().GetTransID();
      play.CardMouseUp(a.picId);
      if (g.table.Journal().GetTransID() == before) return false;  // it went back
    }
    wins = g.host.wins;
    moves = g.table.Journal().GetTransID();
    return g.Won();
  }

 private:
  struct Candidate {
    PlayerAction action;
    int priority;  // lower is tried first
    int tie;       // then lower
  };

  cArray& T() { return mDealt->table; }

  bool OutOfBudget() {
    if (mNodes > mLimits.maxNodes) return true;
    if ((mNodes & 1023) != 0) return false;
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - mStart;
    return spent.count() > mLimits.maxSeconds;
  }

  bool Search(std::vector<PlayerAction>& path) {
    if (mDealt->Won()) return true;
    ++mNodes;
    if (OutOfBudget()) return false;
    if (!mVisited.insert(Key()).second) return false;
    for (const Candidate& c : Candidates()) {
      const int32_t before = T().Journal().GetTransID();
      Apply(T(), c.action);
      path.push_back(c.action);
      if (Search(path)) return true;
      path.pop_back();
      int16_t speed = 0;
      while (T().Journal().GetTransID() > before) T().Journal().Undo(speed);
      if (mNodes > mLimits.maxNodes) return false;
    }
    return false;
  }

  // The position: every tableau pile (rank, suit, face of each card) and the stock's size.
  std::string Key() {
    std::string k;
    const int piles = T().Games().Piles(Home);
    for (int p = 0; p < piles; ++p) {
      for (int i = 0; i <= T().GetTop(Home, p); ++i) {
        const CardRecord& c = T().Card(T().GetPicID(Home, p, i));
        k += static_cast<char>(1 + c.mNum + 16 * c.mSuit + 64 * c.FaceMode);
      }
      k += '\0';
    }
    k += static_cast<char>(T().GetTop(Stock, 0) + 2);
    return k;
  }

  bool Fits(int16_t lower, int16_t upper, int32_t order) {
    return CardFits(T(), lower, upper, order, T().Games().AK(Home) != 0);
  }

  std::vector<Candidate> Candidates() {
    std::vector<Candidate> out;
    const cGames& g = T().Games();
    const int piles = g.Piles(Home);
    for (int s = 0; s < piles; ++s) {
      const int top = T().GetTop(Home, s);
      if (top < 0) continue;
      // The lowest card of the run that can be picked up from this pile.
      int base = top;
      while (base > 0) {
        const int16_t below = T().GetPicID(Home, s, base - 1);
        if (T().Card(below).FaceMode != 0 || !Fits(below, T().GetPicID(Home, s, base), g.MultiOrder())) break;
        --base;
      }
      for (int p = base; p <= top; ++p) {
        const int16_t id = T().GetPicID(Home, s, p);
        if (!CanPickUp(T(), id).ok) continue;
        const bool whole = p == base;
        const bool reveals = whole && p > 0 && T().Card(T().GetPicID(Home, s, p - 1)).FaceMode == 1;
        const bool empties = p == 0;
        const int downBelow = T().ClosedCards(s);
        for (int d = 0; d < piles; ++d) {
          if (d == s) continue;
          const int dTop = T().GetTop(Home, d);
          const bool toEmpty = dTop < 0;
          if (!PileTakes(T(), d, id)) continue;
          if (toEmpty && empties) continue;  // a whole pile to an empty one changes nothing
          int priority;
          if (!toEmpty && reveals)
            priority = 0;
          else if (!toEmpty && empties)
            priority = 1;
          else if (!toEmpty && whole)
            priority = 2;
          else if (toEmpty && reveals)
            priority = 3;
          else if (toEmpty && whole)
            priority = 5;
          else if (!toEmpty)
            priority = 6;  // part of a run onto another card
          else
            priority = 7;  // part of a run to an empty pile
          // Ties: uncover the pile with the fewest hidden cards, move longer runs.
          const int tie = downBelow * 100 - (top - p);
          out.push_back({{PlayerAction::Kind::Drag, id, static_cast<int16_t>(s), static_cast<int16_t>(p),
                          static_cast<int16_t>(d)},
                         priority,
                         tie});
        }
      }
    }
    if (T().GetTop(Stock, 0) >= 0) out.push_back({{PlayerAction::Kind::Stock}, 4, 0});
    std::stable_sort(out.begin(), out.end(), [](const Candidate& a, const Candidate& b) {
      return a.priority != b.priority ? a.priority < b.priority : a.tie < b.tie;
    });
    return out;
  }

  std::string mName;
  SolveLimits mLimits;
  DealtGame* mDealt = nullptr;
  long mNodes = 0;
  std::unordered_set<std::string> mVisited;
  std::chrono::steady_clock::time_point mStart;
};

}  // namespace lumbra::test
