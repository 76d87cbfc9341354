// The table under the pointer: one drag step of a 12-card run, repaint
// included, with the table fitted to the window at 1x and 2x the fixed
// size, on the offscreen platform with a store of its own; and the same
// step while the solver's thread works on a four-suit deal beside it, as it
// does when a verdict or a hint is being worked out. The limit is 4 ms
// (median) for a step that paints the whole view again; the "Changed"
// variant paints only what the step changed, as a window does.
//   QT_QPA_PLATFORM=offscreen build/bench/bench_ui

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

#include <atomic>
#include <memory>

#include "WindowBench.h"
#include "CardTable.h"
#include "Position.h"
#include "Services.h"
#include "Solver.h"
#include "SolverWorker.h"
#include "frmMain.h"

using namespace lumbra;

namespace {
// A shown main window with a one-suit deal laid out, glides not held.
struct DealtWindow {
  DealtWindow() {
    win.PicBack()->SetStepHold(0);
    win.show();
    win.NewGame(QStringLiteral("Spider Single Suit"), DealNumber::FromNumber(1));
  }
  Services services;
  frmMain win{services};
};
}  // namespace

// Keeps the solver's thread solving a four-suit deal again and again, as
// the game's own verdict would, until it goes out of scope.
class BusySolver {
 public:
  explicit BusySolver(const solver::Position& deal) {
    mWorker.Start(SolverWorker::Lane::Verdict, [this, deal](const std::atomic<bool>& cancel) {
      solver::Budget budget;
      budget.memoryBytes = SolverWorker::kMemoryCap;
      budget.cancel = &cancel;
      budget.nodes = 20000;  // short solves, so the count shows the thread ran
      while (!cancel.load()) {
        solver::Solve(deal, budget);
        mSolves.fetch_add(1);
      }
      return SolverWorker::Answer{};
    });
  }
  int Solves() const { return mSolves.load(); }

 private:
  std::atomic<int> mSolves{0};
  SolverWorker mWorker;  // last: its thread stops before the count goes
};

// Steps of a 12-card run dragged to and fro, each painted: with the whole
// view painted again (the worst case), or as the window paints by itself,
// only what the step changed.
static void DragRunOfTwelve(benchmark::State& state, bool wholeView) {
  DealtWindow dealt;
  frmMain& win = dealt.win;
  std::unique_ptr<BusySolver> busy;
  if (state.range(1) == 1) {
    win.NewGame(QStringLiteral("Spider"), DealNumber::FromNumber(2));
    const auto deal = solver::Position::FromTable(win.Table());
    if (!deal)
      state.SkipWithError("no position for the four-suit deal");
    else
      busy = std::make_unique<BusySolver>(*deal);
    win.NewGame(QStringLiteral("Spider Single Suit"), DealNumber::FromNumber(1));
  }
  // A window whose table area is `scale` times the fixed table across and
  // taller than that, so the fitted table shows at exactly that scale; the
  // pictures are rendered for it once the resize has rested.
  const int scale = static_cast<int>(state.range(0));
  win.resize(CardTable::FixedSize().width() * scale, CardTable::FixedSize().height() * scale + 200);
  QElapsedTimer rest;
  rest.start();
  while (rest.elapsed() < 300) QApplication::processEvents();
  if (win.PicBack()->Scale() != scale) state.SkipWithError("the table is not at the asked scale");
  cArray& t = win.Table();
  // Pile 0: King down to Two, face up; the run of twelve is grabbed at the King.
  std::vector<cArray::Placement> cards;
  std::vector<bool> used(kMaxCards, false);
  for (int r = 12; r >= 1; --r)
    for (int16_t id = 0; id < kMaxCards; ++id)
      if (!used[id] && t.Card(id).mNum == r) {
        used[id] = true;
        cards.push_back({id, Home, 0, 0});
        break;
      }
  t.SetUpPosition(cards);
  const int16_t king = cards.front().picId;
  CardTable* table = win.PicBack();
  QApplication::processEvents();
  table->CardMouseDown(king, 500, 200);
  int step = 0;
  for (auto _ : state) {
    const double dx = (step++ % 2) ? 40 : -40;
    table->CardMouseMove(king, 500 + dx, 200 + dx);
    if (wholeView)
      table->viewport()->repaint();
    else
      QApplication::processEvents();
  }
  table->CardMouseUp(king);
  // The solver's thread is in the scheduler's idle class: on a loaded
  // machine it may get no time at all, which this count shows.
  if (busy) state.counters["solves"] = busy->Solves();
}

static void BM_DragRunOfTwelve(benchmark::State& state) { DragRunOfTwelve(state, true); }
BENCHMARK(BM_DragRunOfTwelve)
    ->ArgNames({"scale", "solver"})
    ->ArgsProduct({{1, 2}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

static void BM_DragRunOfTwelveChanged(benchmark::State& state) { DragRunOfTwelve(state, false); }
BENCHMARK(BM_DragRunOfTwelveChanged)
    ->ArgNames({"scale", "solver"})
    ->ArgsProduct({{1, 2}, {0}})
    ->Unit(benchmark::kMicrosecond);

// One wake, kept out of line so a profiler can be pointed at it alone
// (valgrind --tool=callgrind --toggle-collect='*IdleWake*'). Each clock
// step moves the game's start a second back, so the time shown (and every
// third step the score) changes as at a real wake.
[[gnu::noinline]] static void IdleWake(frmMain& win, bool clock) {
  if (clock) {
    win.Data().SetGameStartTime(win.Data().GameStartTime().addSecs(-1));
    win.ClockTick();
  } else {
    win.UpdateStates();
  }
  QApplication::processEvents();
}

// What an idle window does with a game on the table: the state refresh,
// and the clock's once-a-second wake, each with the repaint it causes.
static void BM_IdleTimers(benchmark::State& state) {
  DealtWindow dealt;
  frmMain& win = dealt.win;
  QApplication::processEvents();
  const bool clock = state.range(0) == 1;
  for (auto _ : state) IdleWake(win, clock);
}
BENCHMARK(BM_IdleTimers)->ArgName("clock")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  lumbra::bench::WindowBenchHome home;
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
