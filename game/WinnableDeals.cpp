/*
 * Finds deal numbers the solver proves winnable on the solver worker's Deal lane, and keeps one
 * ready per game and digit count. Prepare searches unless a number is kept or a search is running
 * for that game. Take hands a kept number over once. Request answers from a kept number or waits
 * for the search. Found gives the result to a waiting caller first, and otherwise keeps it.
 */
#include "WinnableDeals.h"

#include "Position.h"
#include "SolverWorker.h"
#include "cArray.h"
#include "cGames.h"

namespace lumbra {

solver::Verdict DealVerdict(const GameRules& rules, const DealNumber& number, const solver::Budget& budget) {
  // A table of its own, with no window: nothing is shown and no game runs.
  cGames games;
  cArray table{games};
  cCustom::Load(games, rules);
  // A deal the table refuses counts as Unknown, so it is never reported winnable.
  if (!table.NewDeal(number)) return solver::Verdict::Unknown;
  const auto position = solver::Position::FromTable(table);
  if (!position) return solver::Verdict::Unknown;
  return solver::Solve(*position, budget).verdict;
}

std::optional<DealNumber> FindWinnableDeal(const GameRules& rules, const std::function<DealNumber()>& draw,
                                           const WinnableSearch& search, const std::atomic<bool>* cancel) {
  solver::Budget budget;
  budget.seconds = search.secondsPerDeal;
  budget.nodes = search.nodesPerDeal;
  budget.memoryBytes = std::size_t{100} << 20;
  budget.cancel = cancel;
  for (int i = 0; i < search.maxDraws; ++i) {
    // Cancel is checked between draws here and also reaches the solver through the budget, so a
    // search stops during a deal too.
    if (cancel && *cancel) return std::nullopt;
    const DealNumber number = draw();
    if (DealVerdict(rules, number, budget) == solver::Verdict::Winnable) return number;
  }
  return std::nullopt;
}

WinnableDeals::WinnableDeals(SolverWorker& worker, std::function<DealNumber(int16_t)> draw)
    : mWorker(worker), mDraw(std::move(draw)) {}

WinnableDeals::~WinnableDeals() { mWorker.Cancel(SolverWorker::Lane::Deal); }

void WinnableDeals::Prepare(const GameRules& rules, int16_t digits) {
  const For game{rules, digits};
  if (mPreparedFor == game || mSearching == game) return;
  Search(game);
}

std::optional<DealNumber> WinnableDeals::Take(const GameRules& rules, int16_t digits) {
  if (mPreparedFor != For{rules, digits}) return std::nullopt;
  mPreparedFor.reset();
  return mPrepared;
}

void WinnableDeals::Request(const GameRules& rules, int16_t digits, Ready ready) {
  // A caller still waiting from an earlier Request is dropped without an answer.
  mReady = {};
  if (auto number = Take(rules, digits)) {
    ready(number);
    return;
  }
  mReady = std::move(ready);
  const For game{rules, digits};
  // A search already running for the same game is reused rather than restarted.
  if (mSearching != game) Search(game);
}

void WinnableDeals::Cancel() {
  mReady = {};
  mSearching.reset();
  mWorker.Cancel(SolverWorker::Lane::Deal);
}

void WinnableDeals::Search(const For& game) {
  mSearching = game;
  const WinnableSearch search = mSearch;
  const auto draw = mDraw;
  mWorker.Start(SolverWorker::Lane::Deal, [this, game, search, draw](const std::atomic<bool>& cancel) {
    const auto number = FindWinnableDeal(
        game.rules, [&] { return draw(game.digits); }, search, &cancel);
    // The answer is built even when nothing was found, so a waiting caller hears the empty result.
    return SolverWorker::Answer([this, game, number] { Found(game, number); });
  });
}

void WinnableDeals::Found(const For& game, std::optional<DealNumber> number) {
  mSearching.reset();
  if (mReady) {
    // Whoever waits takes this number; the next one is prepared afterwards.
    Ready ready = std::move(mReady);
    mReady = {};
    ready(number);
    return;
  }
  if (!number) return;
  mPreparedFor = game;
  mPrepared = *number;
}

}  // namespace lumbra
