#pragma once
// The hint: the honest solver's move for the table in play, worked out on
// the solver thread over a copy. The answer is shown only if the table is
// still the one asked about; a new question replaces one still open.

#include <cstdint>
#include <functional>
#include <vector>

#include "Solver.h"

namespace lumbra {

class cArray;
class SolverWorker;

// Where a hinted move is on the table: the cards that travel (bottom card
// first) and the top-left corner, in twips, where the bottom one would
// land; or the stock for a row deal.
struct HintPlace {
  std::vector<int16_t> cards;
  int targetX = 0;
  int targetY = 0;
  bool stock = false;
};
// Empty cards (and no stock) when the move does not fit the table.
HintPlace PlaceOf(const cArray& table, const solver::Move& move);

class HintAsker {
 public:
  using Shown = std::function<void(const solver::HintResult&)>;
  // Time the hint may think; the player is waiting for it.
  static constexpr double kSeconds = 1.5;

  explicit HintAsker(SolverWorker& worker) : mWorker(worker) {}
  ~HintAsker();
  HintAsker(const HintAsker&) = delete;
  HintAsker& operator=(const HintAsker&) = delete;

  // False, with nothing asked, when the solver cannot read the table. The
  // table must outlive the question (or the question be cancelled first).
  bool Ask(const cArray& table, Shown shown);
  void Cancel();
  bool Busy() const;

 private:
  SolverWorker& mWorker;
};

}  // namespace lumbra
