// Engine speed with a host that draws nothing.
//   bash scripts/build.sh && build/bench/bench_engine
#include <benchmark/benchmark.h>

#include "cArray.h"
#include "cCustom.h"
#include "cGames.h"
#include "cTrans.h"

using namespace lumbra;

namespace {
struct SilentHost : PlayHost {
  bool running = false;
  bool GameRunning() const override { return running; }
};

struct Engine {
  SilentHost host;
  cGames games;
  SpriteHost sprites;
  cArray table{games, sprites, host};
  cCustom custom{games, "."};
};

// A whole new deal: shuffle, identities, layout and the first run check.
void BM_NewDeal(benchmark::State& state) {
  Engine e;
  e.custom.SelectGame("Spider");
  int64_t number = 1;
  for (auto _ : state) {
    e.table.NewDeal(DealNumber::FromNumber(number++));
    benchmark::DoNotOptimize(e.table.GetTop(Stock, 0));
  }
}
BENCHMARK(BM_NewDeal);

// Taking back and putting forward a 1,000-move journal.
void BM_UndoAllRedoAll(benchmark::State& state) {
  Engine e;
  e.custom.SelectGame("Spider");
  e.table.NewDeal(DealNumber::FromNumber(7));
  e.host.running = true;
  // Shuttle top cards between piles 0 and 1, with a row dealt now and then.
  for (int i = 0; e.table.Journal().GetTransID() < 1000; ++i) {
    if (i % 100 == 99 && e.table.GetTop(Stock, 0) >= 0) {
      e.table.DealRow();
      continue;
    }
    const int16_t from = static_cast<int16_t>(i % 2), to = static_cast<int16_t>(1 - i % 2);
    e.table.MoveCard(e.table.GetTopPicID(Home, from), Home, to, static_cast<int16_t>(e.table.GetTop(Home, to) + 1),
                     kPlayerMove, 0, 0, 0);
  }
  state.counters["transactions"] = e.table.Journal().GetTransID();
  for (auto _ : state) {
    int16_t speed = 0;
    e.table.Journal().UndoAll(speed);
    e.table.Journal().RedoAll(speed);
  }
}
BENCHMARK(BM_UndoAllRedoAll)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
