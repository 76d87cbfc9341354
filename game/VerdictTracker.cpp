/*
 * Keeps one verdict per journal step of the current deal and feeds the solver worker's Verdict
 * lane to fill them in. Settled stores the table's state under its step and trims entries left
 * from an abandoned line. Spread pushes proven answers along the journal, and SolveNext picks the
 * next step to ask about. Answered stores a result only while the deal and state still match, then
 * spreads and picks again. mSolving holds the step whose answer is due, with -1 for none.
 */
#include "VerdictTracker.h"

#include "SolverWorker.h"
#include "cArray.h"
#include "cTrans.h"

namespace lumbra {

using solver::Verdict;

VerdictTracker::VerdictTracker(SolverWorker& worker, std::function<void()> changed)
    : mWorker(worker), mChanged(std::move(changed)) {}

VerdictTracker::~VerdictTracker() { mWorker.Cancel(SolverWorker::Lane::Verdict); }

void VerdictTracker::SetOn(bool on) {
  // Repeating the same setting does nothing, so a second SetOn(true) never restarts the job under
  // way.
  if (on == mOn) return;
  mOn = on;
  if (on) {
    SolveNext();
  } else {
    mWorker.Cancel(SolverWorker::Lane::Verdict);
    mSolving = -1;
  }
  if (mChanged) mChanged();
}

void VerdictTracker::Clear() {
  mWorker.Cancel(SolverWorker::Lane::Verdict);
  mSolving = -1;
  mSteps.clear();
  // Without rules, SolveNext does nothing, and the next Settled always starts a fresh list.
  mRules.reset();
  mStep = -1;
  mEpoch = ~uint64_t{0};
  if (mChanged) mChanged();
}

void VerdictTracker::Settled(const cArray& table) {
  const auto position = solver::Position::FromTable(table);
  if (!position) {
    Clear();
    return;
  }
  const cTrans& journal = table.Journal();
  // A new deal, or the same epoch under other rules, makes every kept answer meaningless.
  if (table.Epoch() != mEpoch || !mRules || !(*mRules == position->rules())) {
    mSteps.clear();
    mEpoch = table.Epoch();
    mRules = position->rules();
  }
  const int32_t step = journal.GetTransID();
  // Steps past the journal's end were undone and then replaced by a move.
  if (static_cast<int32_t>(mSteps.size()) > journal.TransTop() + 1)
    mSteps.resize(static_cast<std::size_t>(journal.TransTop() + 1));
  // The trim may have removed the step under solve; its answer could no longer be stored, so that
  // job stops.
  ForgetSolvingBeyond(journal.TransTop());
  // Example: an empty list settled at step 4 grows to five entries, and steps 0 to 3 stay unseen
  // and Unasked until the table stands on them.
  if (static_cast<int32_t>(mSteps.size()) <= step) mSteps.resize(static_cast<std::size_t>(step + 1));
  Entry& here = mSteps[static_cast<std::size_t>(step)];
  if (here.seen && !(here.state == position->state())) {
    // Another line reached this step: what was known from here on was
    // about the old one.
    mSteps.resize(static_cast<std::size_t>(step));
    mSteps.emplace_back();
    ForgetSolvingBeyond(step - 1);
  }
  // The entry is looked up again because emplace_back may have reallocated the vector under here.
  Entry& entry = mSteps[static_cast<std::size_t>(step)];
  entry.seen = true;
  entry.state = position->state();
  mStep = step;
  // Spread runs first so an answer known for a neighbouring step can fill this one before
  // SolveNext decides whether to ask.
  Spread();
  SolveNext();
  if (mChanged) mChanged();
}

void VerdictTracker::ForgetSolvingBeyond(int32_t step) {
  // The position being solved is no longer the one kept under its step
  // (another deal, another line): its answer would be dropped, so the
  // step must be asked about afresh.
  const bool gone = mSolving >= static_cast<int32_t>(mSteps.size()) || mSolving > step ||
                    (mSolving >= 0 && !mSteps[static_cast<std::size_t>(mSolving)].seen);
  if (mSolving >= 0 && gone) {
    mWorker.Cancel(SolverWorker::Lane::Verdict);
    mSolving = -1;
  }
}

VerdictTracker::State VerdictTracker::Current() const {
  if (mStep < 0 || mStep >= static_cast<int32_t>(mSteps.size())) return State::Unasked;
  return mSteps[static_cast<std::size_t>(mStep)].verdict;
}

// A job running for another step, while the point of no return is narrowed down, does not count as
// thinking about the current one.
bool VerdictTracker::Thinking() const { return mSolving >= 0 && mSolving == mStep; }

QString VerdictTracker::Text(State s) {
  switch (s) {
    case State::Winnable: return QStringLiteral("Winnable");
    case State::Lost: return QStringLiteral("Lost \u2014 no line wins from here");
    default: return QStringLiteral("Not decided");
  }
}

// Example: verdicts W W ? L, with step 2 seen but Unasked, give nothing yet; once step 2 is
// answered Undecided, they give Turn{1, 3}.
std::optional<VerdictTracker::Turn> VerdictTracker::PointOfNoReturn() const {
  int32_t winnable = -1;
  for (int32_t i = static_cast<int32_t>(mSteps.size()) - 1; i >= 0; --i)
    if (mSteps[static_cast<std::size_t>(i)].verdict == State::Winnable) {
      winnable = i;
      break;
    }
  if (winnable < 0) return std::nullopt;
  for (int32_t i = winnable + 1; i < static_cast<int32_t>(mSteps.size()); ++i) {
    const State v = mSteps[static_cast<std::size_t>(i)].verdict;
    if (v == State::Lost) {
      // Only once every position between them that could be solved has
      // been is the move known.
      for (int32_t k = winnable + 1; k < i; ++k) {
        const Entry& e = mSteps[static_cast<std::size_t>(k)];
        if (e.seen && e.verdict == State::Unasked) return std::nullopt;
      }
      return Turn{winnable, i};
    }
  }
  return std::nullopt;
}

void VerdictTracker::Spread() {
  const auto n = static_cast<int32_t>(mSteps.size());
  // Example: verdicts U W U L U become W W U L L, since steps before the last Winnable turn
  // Winnable and steps after the first Lost turn Lost.
  int32_t lastWinnable = -1;
  int32_t firstLost = n;
  for (int32_t i = 0; i < n; ++i) {
    const State v = mSteps[static_cast<std::size_t>(i)].verdict;
    if (v == State::Winnable) lastWinnable = i;
    if (v == State::Lost && firstLost == n) firstLost = i;
  }
  for (int32_t i = 0; i < lastWinnable; ++i) mSteps[static_cast<std::size_t>(i)].verdict = State::Winnable;
  for (int32_t i = firstLost + 1; i < n; ++i) mSteps[static_cast<std::size_t>(i)].verdict = State::Lost;
}

void VerdictTracker::SolveNext() {
  if (!mOn || mStep < 0 || !mRules) return;
  int32_t target = -1;
  if (mSteps[static_cast<std::size_t>(mStep)].verdict == State::Unasked) {
    target = mStep;
  } else {
    // Narrow down the point of no return: a position the table stood on
    // between the last winnable and the first lost one, the middle first.
    int32_t winnable = -1;
    for (int32_t i = 0; i < static_cast<int32_t>(mSteps.size()); ++i)
      if (mSteps[static_cast<std::size_t>(i)].verdict == State::Winnable) winnable = i;
    std::vector<int32_t> open;
    // With no Winnable step the loop does not run, so open stays empty.
    for (int32_t i = winnable + 1; winnable >= 0 && i < static_cast<int32_t>(mSteps.size()); ++i) {
      const Entry& e = mSteps[static_cast<std::size_t>(i)];
      if (e.verdict == State::Lost) break;
      if (e.seen && e.verdict == State::Unasked) open.push_back(i);
    }
    // Narrowing starts only when a Lost step follows the open ones; example: open steps 3, 5, 6
    // ask step 5 first.
    if (!open.empty() && winnable >= 0) {
      bool lostAfter = false;
      for (std::size_t i = static_cast<std::size_t>(open.back()) + 1; i < mSteps.size(); ++i)
        lostAfter = lostAfter || mSteps[i].verdict == State::Lost;
      if (lostAfter) target = open[open.size() / 2];
    }
  }
  if (target == mSolving) return;  // already on its way
  if (target < 0) {
    mWorker.Cancel(SolverWorker::Lane::Verdict);
    mSolving = -1;
    return;
  }
  // The job captures copies of the state, rules, epoch and time, so later changes to these fields
  // do not reach the solver thread.
  mSolving = target;
  const solver::State state = mSteps[static_cast<std::size_t>(target)].state;
  const solver::Rules rules = *mRules;
  const uint64_t epoch = mEpoch;
  const double seconds = mSeconds;
  mWorker.Start(SolverWorker::Lane::Verdict,
                [this, state, rules, epoch, target, seconds](const std::atomic<bool>& cancel) -> SolverWorker::Answer {
                  solver::Budget budget;
                  budget.seconds = seconds;
                  budget.memoryBytes = SolverWorker::kMemoryCap;
                  budget.cancel = &cancel;
                  const solver::SolveResult r = solver::Solve(solver::Position(rules, state), budget);
                  if (r.cancelled) return {};
                  // The answer captures this; the destructor cancels the lane, and the worker
                  // drops the answers of cancelled jobs.
                  return [this, epoch, target, state, v = r.verdict] { Answered(epoch, target, state, v); };
                });
}

void VerdictTracker::Answered(uint64_t epoch, int32_t step, const solver::State& state, Verdict v) {
  mSolving = -1;
  // An answer for an older deal, or for a step trimmed away, is ignored, as is one whose step now
  // holds another line's state.
  if (epoch != mEpoch || step >= static_cast<int32_t>(mSteps.size())) return;
  Entry& e = mSteps[static_cast<std::size_t>(step)];
  if (!(e.state == state)) return;
  // Any other solver verdict is kept as Undecided, so SolveNext, which asks only Unasked steps,
  // does not ask about it again.
  e.verdict = v == Verdict::Winnable ? State::Winnable : v == Verdict::Lost ? State::Lost : State::Undecided;
  Spread();
  SolveNext();
  if (mChanged) mChanged();
}

}  // namespace lumbra
