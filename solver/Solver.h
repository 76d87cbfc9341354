#pragma once
// The solver: Solve knows every card ("the dealer knows") and answers with a
// winning line, a proof that none exists, or that its budget ran out; Hint
// plays honestly, seeing only what the player sees.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Position.h"

namespace lumbra::solver {

struct Budget {
  double seconds = 10.0;
  std::size_t memoryBytes = std::size_t{100} << 20;
  // Positions a search may visit, 0 for no limit. A limit instead of the
  // clock makes the answer the same on every run.
  uint64_t nodes = 0;
  // Count seconds in the processor time of the whole program rather than on
  // the wall clock: for measuring the solver on a machine shared with other
  // work, with nothing else running in the program.
  bool processorTime = false;
  // Set from another thread to stop the search; it answers Unknown within
  // a few milliseconds.
  const std::atomic<bool>* cancel = nullptr;
};

enum class Verdict { Winnable, Lost, Unknown };

struct SolveResult {
  Verdict verdict = Verdict::Unknown;
  std::vector<Move> line;  // for Winnable: every move from the position to the won table
  uint64_t nodes = 0;      // positions expanded
  double seconds = 0.0;
  bool cancelled = false;
};

// Lost is only answered after an exhaustive search whose cuts never drop a
// line that could win; running out of time or memory answers Unknown.
SolveResult Solve(const Position& position, const Budget& budget);

struct HintResult {
  enum class Source { None, Samples, Plan, Deal, AnyMove };
  Source source = Source::None;  // None: no move can be made
  Move move;
  int samples = 0;  // arrangements of the unseen cards tried
  int wins = 0;     // of them, won by a line starting with move
};

// A move for the player, chosen without looking at face-down cards or the
// stock: from the same visible table and seed it gives the same answer
// whatever the hidden cards are.
// seen holds the SeenKey of every table already shown in this game: a move
// back to one of them is only proposed when no other move is left.
HintResult Hint(const Position& position, const Budget& budget, uint64_t seed, const std::vector<uint64_t>& seen = {});

// A key for the table as the player sees it: the same for two tables that
// differ only in where the unseen cards lie.
uint64_t SeenKey(const Position& position);

}  // namespace lumbra::solver
