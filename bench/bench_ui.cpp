// The table under the pointer: one drag step of a 12-card run, repaint
// included, with the table fitted to the window at 1x and 2x the fixed
// size, on the offscreen platform with a store of its own.
//   QT_QPA_PLATFORM=offscreen build/bench/bench_ui

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

#include "WindowBench.h"
#include "CardTable.h"
#include "Services.h"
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

static void BM_DragRunOfTwelve(benchmark::State& state) {
  DealtWindow dealt;
  frmMain& win = dealt.win;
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
  table->CardMouseDown(king, 500, 200);
  int step = 0;
  for (auto _ : state) {
    const double dx = (step++ % 2) ? 40 : -40;
    table->CardMouseMove(king, 500 + dx, 200 + dx);
    table->viewport()->repaint();
  }
  table->CardMouseUp(king);
}
BENCHMARK(BM_DragRunOfTwelve)->ArgName("scale")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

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
