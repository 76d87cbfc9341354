// Rendering the artwork. Run:
//   build/bench/bench_artwork
// (the offscreen platform is used when no display is set). The figure that
// matters is BM_AllFacesCold/2: all 52 faces drawn once at twice the
// normal pixel ratio from an empty cache, as when a HiDPI table first opens.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "ArtCache.h"
#include "Backgrounds.h"
#include "CardBacks.h"
#include "CardFaces.h"
#include "ProductArt.h"

using namespace lumbra;

static void BM_AllFacesCold(benchmark::State& state) {
  const qreal dpr = static_cast<qreal>(state.range(0));
  for (auto _ : state) {
    ArtCache::Shared().Clear();
    for (int face = 1; face <= kFaceCount; ++face) benchmark::DoNotOptimize(CardFace(face, kCardPixels, dpr));
  }
}
BENCHMARK(BM_AllFacesCold)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Every sprite asking for its face once the faces are drawn.
static void BM_FacesWarm(benchmark::State& state) {
  for (int face = 1; face <= kFaceCount; ++face) CardFace(face, kCardPixels, 2.0);
  for (auto _ : state) {
    for (int card = 0; card < 104; ++card) benchmark::DoNotOptimize(CardFace(card % 52 + 1, kCardPixels, 2.0));
  }
}
BENCHMARK(BM_FacesWarm)->Unit(benchmark::kMicrosecond);

static void BM_AllBacks(benchmark::State& state) {
  for (auto _ : state) {
    for (int n : {501, 502, 503, 511, 512, 521, 522, 523, 531, 532, 533, 541, 542, 543, 544}) {
      benchmark::DoNotOptimize(RenderCardBack(n, kCardPixels, 2.0));
    }
  }
}
BENCHMARK(BM_AllBacks)->Unit(benchmark::kMillisecond);

// One background tile at 2x: what the options dialog's preview waits for.
static void BM_BackgroundTile(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(RenderBackgroundTile(static_cast<int>(state.range(0)), 2.0));
}
BENCHMARK(BM_BackgroundTile)->Arg(1)->Arg(31)->Arg(61)->Arg(71)->Unit(benchmark::kMillisecond);

// What start-up would draw before the splash could show, were the splash
// picture (0) and the window icon (1) not drawn at build time: the cost
// that lumbra_productgen takes off every start.
static void BM_StartupArt(benchmark::State& state) {
  for (auto _ : state) {
    ArtCache::Shared().Clear();
    if (state.range(0) == 0)
      benchmark::DoNotOptimize(SplashPicture(1.0));
    else
      benchmark::DoNotOptimize(RenderAppIcon(256, 1.0));
  }
}
BENCHMARK(BM_StartupArt)->ArgName("icon")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
