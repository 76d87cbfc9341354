// How long each records window takes to open over a long history: 20
// players with 5,000 games each (100,000 score lines) spread over two
// years, in a temporary data folder. Opening counts reading the files,
// filling every list and chart, showing the window and its first paint.
//
//   ninja -C build bench_stats_windows && build/bench/bench_stats_windows
//
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>

#include "WindowBench.h"
#include "PlayDate.h"
#include "RecordFile.h"
#include "RecordsHost.h"
#include "cData.h"
#include "cScore.h"
#include "frmGameStat.h"
#include "frmHighScore.h"
#include "frmLogStat.h"
#include "frmSesStat.h"

namespace {

constexpr int kPlayers = 20;
constexpr int kGamesEach = 5000;
const char* const kGameNames[] = {
    "Spider", "Spider Single Suit", "Spider Two Suit", "Scarab", "Plaza", "A Custom Game With A Long Name"};

lumbra::cData* gData = nullptr;
lumbra::cScore* gScore = nullptr;

// Roughly one game every three hours per player, going back two years.
void WriteHistory() {
  lumbra::cData& data = *gData;
  QDir().mkpath(data.AppDir());
  const int gameCount = static_cast<int>(std::size(kGameNames));
  data.InitCD(QStringLiteral("Lumbra"), static_cast<int16_t>(gameCount), QString());
  for (int g = 0; g < gameCount; ++g) data.SetGame(g + 1, QString::fromLatin1(kGameNames[g]));
  const QDateTime now = QDateTime::currentDateTime();
  for (int p = 1; p <= kPlayers; ++p) {
    const QString name = QStringLiteral("Player %1").arg(p);
    data.SetPlayer(p, name, p == 1);
    QByteArray text;
    for (int i = kGamesEach; i > 0; --i) {
      lumbra::ScoreRecord r;
      r.PlayDate = lumbra::PlayDate::Text(now.addSecs(-int64_t(i) * 12600 - p * 331));
      r.GameName = QString::fromLatin1(kGameNames[(i * 7 + p) % gameCount]);
      r.GameNo = lumbra::DealNumber::FromNumber(int64_t(i) * 104729 % 99991 + p);
      r.Time = 90 + (i * 41 + p) % 2400;
      r.Moves = 60 + (i * 17) % 350;
      r.Score = (i * 59 + p * 13) % 1200 - 80;
      r.Won = (i + p) % 3 == 0;
      text += lumbra::RecordFile::ScoreLine(r);
    }
    QFile f(data.AppDir() + name + QStringLiteral(".sre"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    f.write(text);
  }
  // A session as long as a determined evening's play, and a game running.
  for (int i = 0; i < 200; ++i) {
    data.SetCurGName(QString::fromLatin1(kGameNames[i % gameCount]));
    data.SetCurTime(100 + i);
    data.SetCurMoves(static_cast<int16_t>(50 + i));
    data.SetCurScore(static_cast<int16_t>(i * 3 - 40));
    gScore->AddSesGame(static_cast<int16_t>(i % 2));
  }
  data.SetSesStartTime(now.addSecs(-7 * 3600));
  data.SetGameStartTime(now.addSecs(-95));
  data.SetGameRunning(true);
}

// Opens the window, shows it and lets it paint once; closing it releases the table.
template <typename Window, typename... Args>
void OpenWindow(benchmark::State& state, Args&... args) {
  for (auto _ : state) {
    Window w(*gData, *gScore, args...);
    w.show();
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(&w);
  }
}

void BM_OpenHighScore(benchmark::State& state) { OpenWindow<lumbra::frmHighScore>(state); }
void BM_OpenGameStat(benchmark::State& state) { OpenWindow<lumbra::frmGameStat>(state); }
void BM_OpenSesStat(benchmark::State& state) { OpenWindow<lumbra::frmSesStat>(state); }
void BM_OpenLogStat(benchmark::State& state) { OpenWindow<lumbra::frmLogStat>(state); }

// Switches a choice of an open window to an entry and back, as a player
// looking at another period or player does.
template <typename Window>
void SwitchChoice(benchmark::State& state, QComboBox* (Window::*choice)() const, int entry) {
  Window w(*gData, *gScore);
  w.show();
  QCoreApplication::processEvents();
  for (auto _ : state) {
    for (int i : {entry, 0}) {
      (w.*choice)()->setCurrentIndex(i);
      QCoreApplication::processEvents();
    }
  }
}

// Thirty day periods over the whole table, the list and both charts redrawn.
void BM_GameStatThirtyDays(benchmark::State& state) { SwitchChoice(state, &lumbra::frmGameStat::imcDate, 2); }
// The log filtered by one player and back to everyone.
void BM_LogFilterPlayer(benchmark::State& state) { SwitchChoice(state, &lumbra::frmLogStat::imcPlayer, 5); }

#define WINDOW_BENCH(fn) BENCHMARK(fn)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true)
WINDOW_BENCH(BM_OpenHighScore);
WINDOW_BENCH(BM_OpenGameStat);
WINDOW_BENCH(BM_OpenSesStat);
WINDOW_BENCH(BM_OpenLogStat);
WINDOW_BENCH(BM_GameStatThirtyDays);
WINDOW_BENCH(BM_LogFilterPlayer);

}  // namespace

int main(int argc, char** argv) {
  lumbra::bench::WindowBenchHome home;
  QApplication app(argc, argv);
  lumbra::cData data;
  lumbra::cScore score(data);
  gData = &data;
  gScore = &score;
  WriteHistory();

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
