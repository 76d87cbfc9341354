/*
 * Finds where a solver move sits on the table, and runs hint searches on the solver worker's Hint
 * lane. Ask reads the table as a position and searches a copy on the solver thread. The search
 * returns a function for the window thread, which shows the hint only if the live table still
 * reads as the same position.
 */
#include "HintAsker.h"

#include "Position.h"
#include "SolverWorker.h"
#include "cArray.h"
#include "cGames.h"
#include "cTrans.h"

namespace lumbra {

HintPlace PlaceOf(const cArray& table, const solver::Move& move) {
  HintPlace place;
  const cGames& games = table.Games();
  if (move.kind == solver::Move::Deal) {
    place.stock = table.GetTop(Stock, 0) >= 0;
    return place;
  }
  // Moves from the Goal cell take their cards there; every other kind takes them from a Home pile.
  const int cell = move.kind == solver::Move::FromGoal ? Goal : Home;
  if (move.from >= games.Piles(cell) || move.to >= games.Piles(Home)) return place;
  const int top = table.GetTop(cell, move.from);
  // Example: top 7 and count 3 give cards 5 to 7, while a count above the pile's size makes first
  // negative and leaves place empty.
  const int first = top - move.count + 1;
  if (top < 0 || first < 0) return place;
  for (int k = first; k <= top; ++k) place.cards.push_back(table.GetPicID(cell, move.from, k));
  // The bottom card lands one past the target's top, so an empty pile (top -1) gives slot 0.
  const int landing = table.GetTop(Home, move.to) + 1;
  place.targetX = games.GetCordX(Home, move.to, landing);
  place.targetY = games.GetCordY(Home, move.to, landing);
  return place;
}

HintAsker::~HintAsker() { Cancel(); }

bool HintAsker::Ask(const cArray& table, Shown shown) {
  const auto position = solver::Position::FromTable(table);
  if (!position) {
    Cancel();
    return false;
  }
  // The same table always gets the same hint: the seed is the deal's and
  // the step's, not the clock's.
  const uint64_t seed = table.Epoch() * 1000003u + static_cast<uint64_t>(table.Journal().GetTransID());
  const cArray* live = &table;
  mWorker.Start(
      SolverWorker::Lane::Hint,
      [p = *position, seed, live, shown = std::move(shown)](const std::atomic<bool>& cancel) -> SolverWorker::Answer {
        solver::Budget budget;
        budget.seconds = kSeconds;
        budget.memoryBytes = SolverWorker::kMemoryCap;
        budget.cancel = &cancel;
        const solver::HintResult hint = solver::Hint(p, budget, seed);
        if (cancel) return {};
        return [p, live, shown, hint] {
          // A move, an undo or another deal since the question: the answer is
          // about a table no longer there.
          const auto now = solver::Position::FromTable(*live);
          if (now && *now == p) shown(hint);
        };
      });
  return true;
}

void HintAsker::Cancel() { mWorker.Cancel(SolverWorker::Lane::Hint); }

bool HintAsker::Busy() const { return mWorker.Busy(SolverWorker::Lane::Hint); }

}  // namespace lumbra
