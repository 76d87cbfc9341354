#pragma once
// The verdict of the game in play ("the dealer knows"): whether the table
// can still be won, worked out on the solver thread for every position of
// the journal the player stands on, and kept per journal step so an undo
// shows the earlier answer at once.
//
// Along the journal the answers hang together: every earlier position can
// reach a later one by the moves recorded, so a winnable position makes all
// before it winnable and a lost one all after it lost. Where a winnable
// position is followed by a lost one, the move between them is the point of
// no return.

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "Position.h"
#include "Solver.h"

namespace lumbra {

class cArray;
class SolverWorker;

class VerdictTracker {
 public:
  enum class State { Unasked, Winnable, Lost, Undecided };

  // changed runs on the window thread whenever an answer arrives or the
  // position looked at changes.
  VerdictTracker(SolverWorker& worker, std::function<void()> changed);
  ~VerdictTracker();
  VerdictTracker(const VerdictTracker&) = delete;
  VerdictTracker& operator=(const VerdictTracker&) = delete;

  // Off: nothing more is solved (the answers already known are kept).
  void SetOn(bool on);
  bool On() const { return mOn; }
  // Time one position may take before it is left undecided.
  void SetSeconds(double seconds) { mSeconds = seconds; }

  // The table stands still at a journal position: after a move, an undo, a
  // redo or a new deal. Whatever is being solved for another position stops.
  void Settled(const cArray& table);
  // No game on the table: nothing to answer.
  void Clear();

  // The answer for the position the table was last settled at.
  State Current() const;
  // Whether an answer for the current position is still being worked out.
  bool Thinking() const;
  // "Winnable", "Lost — no line wins from here", "Not decided".
  static QString Text(State s);

  // The last proved-winnable journal step and the first proved-lost step
  // after it, when the move (or moves) between them has been found.
  struct Turn {
    int32_t winnable;
    int32_t lost;
  };
  std::optional<Turn> PointOfNoReturn() const;

 private:
  struct Entry {
    bool seen = false;  // the table stood here, so its state is known
    solver::State state;
    State verdict = State::Unasked;
  };
  void Spread();
  void ForgetSolvingBeyond(int32_t step);
  void SolveNext();
  void Answered(uint64_t epoch, int32_t step, const solver::State& state, solver::Verdict v);

  SolverWorker& mWorker;
  std::function<void()> mChanged;
  bool mOn = false;
  double mSeconds = 20.0;
  uint64_t mEpoch = ~uint64_t{0};
  int32_t mStep = -1;  // -1: no position
  std::optional<solver::Rules> mRules;
  std::vector<Entry> mSteps;  // by journal step
  int32_t mSolving = -1;      // step whose answer is due
};

}  // namespace lumbra
