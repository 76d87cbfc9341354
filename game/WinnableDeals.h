#pragma once
// Winnable deals only: deal numbers drawn at random until the solver proves
// one winnable within about two seconds. The search for the next number of
// the game in play runs in the background while it is played, so New Game
// finds one ready.

#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>

#include "DealNumber.h"
#include "Solver.h"
#include "cCustom.h"

namespace lumbra {

class SolverWorker;

// The verdict on a deal of a game as it is dealt at the start, within the budget.
solver::Verdict DealVerdict(const GameRules& rules, const DealNumber& number, const solver::Budget& budget);

struct WinnableSearch {
  // About two seconds of one core's search. Counted in positions, not read
  // off the clock: the solver thread runs at idle priority and may get no
  // core at all on a busy machine, and a number must be judged the same
  // on every machine and every run.
  static constexpr uint64_t kNodesPerDeal = 280000;
  // Only a safety net; the positions bound the search first.
  static constexpr double kSecondsPerDeal = 60.0;
  // A game whose deals are never proved (rules no deal can win) must not
  // keep the player waiting for ever.
  static constexpr int kMaxDraws = 40;
  uint64_t nodesPerDeal = kNodesPerDeal;
  double secondsPerDeal = kSecondsPerDeal;
  int maxDraws = kMaxDraws;
};

// Draws numbers and gives each the search's budget; the first proved winnable
// is the answer. Nullopt when cancelled or when no draw was proved.
std::optional<DealNumber> FindWinnableDeal(const GameRules& rules, const std::function<DealNumber()>& draw,
                                           const WinnableSearch& search, const std::atomic<bool>* cancel);

class WinnableDeals {
 public:
  using Ready = std::function<void(std::optional<DealNumber>)>;

  // draw gives a random deal number for the given digits.
  WinnableDeals(SolverWorker& worker, std::function<DealNumber(int16_t digits)> draw);
  ~WinnableDeals();
  WinnableDeals(const WinnableDeals&) = delete;
  WinnableDeals& operator=(const WinnableDeals&) = delete;

  void SetSearch(const WinnableSearch& search) { mSearch = search; }

  // Starts finding a number for the game (nothing when one is ready for it
  // or on its way).
  void Prepare(const GameRules& rules, int16_t digits);
  // The number prepared for the game, if it is ready; taken, so the next
  // game gets another.
  std::optional<DealNumber> Take(const GameRules& rules, int16_t digits);
  // A number for the game: ready runs on the window thread, at once when
  // one is prepared, otherwise when the search ends (nullopt if it found
  // none). A new request replaces one still waiting.
  void Request(const GameRules& rules, int16_t digits, Ready ready);
  // The waiting request (and any search) is dropped; ready never runs.
  void Cancel();
  bool Waiting() const { return static_cast<bool>(mReady); }

 private:
  struct For {
    GameRules rules;
    int16_t digits = 0;
    bool operator==(const For&) const = default;
  };
  void Search(const For& game);
  void Found(const For& game, std::optional<DealNumber> number);

  SolverWorker& mWorker;
  std::function<DealNumber(int16_t)> mDraw;
  WinnableSearch mSearch;
  std::optional<For> mSearching;
  std::optional<For> mPreparedFor;
  DealNumber mPrepared;
  Ready mReady;
};

}  // namespace lumbra
