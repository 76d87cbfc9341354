// A heavy player's history: 20 players with 5,000 games each (100,000
// lines) in a temporary data folder, loaded and summed as the statistics
// windows do, and exported as the report.
//
//   ninja -C build bench_records && build/bench/bench_records

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "PlayDate.h"
#include "RecordFile.h"
#include "cData.h"
#include "cScore.h"

namespace {

constexpr int kPlayers = 20;
constexpr int kGamesEach = 5000;
const char* const kGames[] = {"Spider", "Spider Single Suit", "Spider Two Suit", "Scarab", "Plaza", "My Own Game"};
// Must equal the entries in kGames: WriteHistory picks names by (i + p) % kGameCount and registers
// games 1 to kGameCount.
constexpr int kGameCount = 6;

// Set by main before any benchmark runs; every benchmark dereferences it.
lumbra::cData* gData = nullptr;

void WriteHistory(lumbra::cData& data) {
  QDir().mkpath(data.AppDir());
  data.SetTotalGames(kGameCount);
  for (int g = 0; g < kGameCount; ++g) data.SetGame(g + 1, QString::fromLatin1(kGames[g]));
  const QDateTime now = QDateTime::currentDateTime();
  for (int p = 1; p <= kPlayers; ++p) {
    const QString name = QStringLiteral("Player%1").arg(p);
    data.SetPlayer(p, name, p == 1);
    QByteArray text;
    // Room for about 64 bytes a line, so the 5,000 lines seldom regrow the buffer.
    text.reserve(kGamesEach * 64);
    for (int i = 0; i < kGamesEach; ++i) {
      lumbra::ScoreRecord r;
      // Each game is 6,011 s before the last, and each player is shifted 97 s more: for example, i
      // = 2 and p = 3 give 12,313 s before now.
      r.PlayDate = lumbra::PlayDate::Text(now.addSecs(-int64_t(i) * 6011 - p * 97));
      r.GameName = QString::fromLatin1(kGames[(i + p) % kGameCount]);
      // Every seventh game (i = 0, 7, ...) gets a deal number made from text. The rest use i *
      // 7919 + p, so i = 1 and p = 1 give 7920.
      r.GameNo = i % 7 ? lumbra::DealNumber::FromNumber(int64_t(i) * 7919 + p)
                       : lumbra::DealNumber::FromText(std::to_string(i));
      // Times span 120 to 3119, moves 80 to 479, scores -60 to 1039, and every third game is won.
      r.Time = 120 + (i * 37) % 3000;
      r.Moves = 80 + (i * 13) % 400;
      r.Score = (i * 53) % 1100 - 60;
      r.Won = i % 3 == 0;
      text += lumbra::RecordFile::ScoreLine(r);
    }
    QFile f(data.AppDir() + name + QStringLiteral(".sre"));
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(text);
  }
}

// What the statistics and high score windows need when they open.
void BM_LoadAndTotals(benchmark::State& state) {
  // Built once, but each pass opens, sums and closes the files, so every timing includes the full
  // load.
  lumbra::cScore score(*gData);
  const QStringList players = gData->Players();
  for (auto _ : state) {
    score.OpenAllScore();
    benchmark::DoNotOptimize(score.StatAll());
    for (int g = 1; g <= gData->TotalGames(); ++g) benchmark::DoNotOptimize(score.StatGame(gData->GetGName(g)));
    for (const QString& p : players) benchmark::DoNotOptimize(score.StatPlayer(p));
    score.Sort(QString(), QString(), 0);
    state.counters["records"] = score.ScoreTop();
    score.CloseScore();
  }
}
// Five runs each, with only their mean, median and spread reported.
BENCHMARK(BM_LoadAndTotals)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The date-wise view: every record's date read once, then 30 day periods.
void BM_LoadAndPeriods(benchmark::State& state) {
  lumbra::cScore score(*gData);
  for (auto _ : state) {
    score.OpenAllScore();
    benchmark::DoNotOptimize(score.PeriodSeries(QStringLiteral("30d"), QDateTime::currentDateTime()));
    score.CloseScore();
  }
}
BENCHMARK(BM_LoadAndPeriods)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_WriteStatFile(benchmark::State& state) {
  lumbra::cScore score(*gData);
  // Loaded once outside the loop, so only the report writing is timed; each pass overwrites the
  // same file.
  score.OpenAllScore();
  const QString path = gData->AppDir() + QStringLiteral("Scoreboard.txt");
  for (auto _ : state) {
    if (!score.WriteStatFile(path).Ok) state.SkipWithError("report not written");
  }
}
BENCHMARK(BM_WriteStatFile)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir home;
  // The XDG folders must point into the temporary folder before QCoreApplication and cData exist,
  // so no real player data is read or written.
  qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
  qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
  QCoreApplication app(argc, argv);
  lumbra::cData data;
  gData = &data;
  WriteHistory(data);

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
