// The solver on seeded deals of the standard games and two custom rule sets:
// how many deals it proves winnable or lost, how fast, how much memory. Every
// winning line is replayed through the engine with the player's own press,
// drag and release; a line that does not reach a won table is no win.
//   bash scripts/build.sh && nice build/bench/bench_solver [--deals N] [--json FILE]
//       [--game NAME [--first N]] [--seconds S] [--nodes N]
// With --game, --deals counts that game's deals alone, from deal --first on
// (default 1), to look at a few deals again.
// --nodes caps the positions a solve may visit, which makes a run repeat
// itself exactly whatever else the machine is doing; --cpu counts the
// seconds in processor time, for a fair budget on a busy machine; --each
// gives every deal's verdict and time on stderr.
// The honest player, playing Hint alone at 0.1 s a move (--move-seconds)
// without undo:
//   build/bench/bench_solver --honest 100 [--game NAME] [--first N] [--json FILE]
// Each game's end goes to stderr: won, or how far it got.
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "Position.h"
#include "Replay.h"
#include "Solver.h"
#include "cArray.h"
#include "cCustom.h"
#include "cGames.h"
#include "mPlay.h"

using namespace lumbra;
using namespace lumbra::solver;

namespace {

struct WinCounter : PlayHost {
  bool running = false;
  int wins = 0;
  bool GameRunning() const override { return running; }
  void GameWon() override { ++wins; }
};

struct Engine {
  WinCounter host;
  SpriteHost sprites;
  cGames games;
  cArray table{games, sprites, host};
  mPlay play{table};

  void Deal(const GameRules& rules, int64_t number) {
    host.running = false;
    host.wins = 0;
    cCustom::Load(games, rules);
    table.NewDeal(DealNumber::FromNumber(number));
    host.running = true;
  }
  bool Won() const { return table.TotalGoalCards() == table.TotalCards() && host.wins == 1; }
};

struct Game {
  std::string name;
  GameRules rules;
  int share;  // deals per thousand asked for
};

std::vector<Game> Games() {
  std::vector<Game> g;
  for (const char* n : {"Spider Single Suit", "Spider Two Suit", "Spider"})
    g.push_back({n, cCustom::StandardRules(n), 1000});
  for (const char* n : {"Scarab", "Plaza"}) g.push_back({n, cCustom::StandardRules(n), 200});
  // Two rule sets only the wizard makes: eight piles of two suits, and
  // eleven piles of four suits with Ace-King wrapping.
  g.push_back({"Custom 5,3,0,13,8,0,1", {5, 3, 0, 13, 8, 0, 1}, 200});
  g.push_back({"Custom 5,3,0,13,11,1,2", {5, 3, 0, 13, 11, 1, 2}, 200});
  return g;
}

double PeakMb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;
}

// The processor time this thread has used: on a shared machine the honest
// measure of a solve's cost, beside the wall-clock time the player waits.
double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double Quantile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const auto i = static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5);
  return v[std::min(i, v.size() - 1)];
}

struct Row {
  std::string game;
  int deals = 0, winnable = 0, lost = 0, unknown = 0, replayed = 0;
  double median = 0, p95 = 0, peak = 0, medianCpu = 0, p95Cpu = 0;
  std::vector<int64_t> lostDeals, failedReplays, unknownDeals;
};

// Plays the line on the engine, checking after every move that the engine's
// table is the one the solver expected.
bool Replays(Engine& e, Position pos, const std::vector<Move>& line) {
  for (const Move& m : line) {
    if (!pos.Play(m) || !ReplayMove(e.table, e.play, m)) return false;
    const auto now = Position::FromTable(e.table);
    if (!now || !(*now == pos)) return false;
  }
  return e.Won();
}

Row RunGame(const Game& g, int64_t first, int deals, double seconds, uint64_t nodes, bool processorTime, bool each) {
  Row row;
  row.game = g.name;
  std::vector<double> times, cpu;
  Engine e;
  for (int64_t n = first; n < first + deals; ++n) {
    e.Deal(g.rules, n);
    const auto pos = Position::FromTable(e.table);
    if (!pos) continue;
    Budget b;
    b.seconds = seconds;
    b.nodes = nodes;
    b.processorTime = processorTime;
    const double cpuStart = CpuSeconds();
    const SolveResult r = Solve(*pos, b);
    cpu.push_back(CpuSeconds() - cpuStart);
    times.push_back(r.seconds);
    if (each)
      std::fprintf(stderr, "%s deal %lld: %s in %.3f s\n", g.name.c_str(), static_cast<long long>(n),
                   r.verdict == Verdict::Winnable ? "winnable"
                   : r.verdict == Verdict::Lost   ? "lost"
                                                  : "unknown",
                   r.seconds);
    ++row.deals;
    switch (r.verdict) {
      case Verdict::Winnable:
        ++row.winnable;
        if (Replays(e, *pos, r.line))
          ++row.replayed;
        else
          row.failedReplays.push_back(n);
        break;
      case Verdict::Lost:
        ++row.lost;
        row.lostDeals.push_back(n);
        break;
      case Verdict::Unknown:
        ++row.unknown;
        row.unknownDeals.push_back(n);
        break;
    }
  }
  row.median = Quantile(times, 0.5);
  row.p95 = Quantile(times, 0.95);
  row.medianCpu = Quantile(cpu, 0.5);
  row.p95Cpu = Quantile(cpu, 0.95);
  row.peak = PeakMb();
  return row;
}

// One game played by Hint alone: no undo, moveSeconds a move; a position seen
// before or 2,000 moves end the game as lost. How far a game got (suits
// completed, cards still face down or in the stock) goes into `reached`.
bool HonestGame(const GameRules& rules, int64_t n, double moveSeconds, std::string& reached) {
  Engine e;
  e.Deal(rules, n);
  std::vector<uint64_t> seen;
  int moves = 0;
  auto how = [&](const char* end) {
    const auto pos = Position::FromTable(e.table);
    char text[120];
    std::snprintf(text, sizeof text, "%s after %d moves, %d suits home, %d cards unseen", end, moves,
                  pos ? pos->state().GoalCards() / 13 : -1, pos ? pos->state().Hidden() + pos->state().stockLen : -1);
    reached = text;
    return e.Won();
  };
  // A game whose stock is gone and that turns up no card and lifts no run
  // in 300 moves is wandering: it is over.
  int still = 0, lastHidden = -1, lastGoal = -1;
  for (; moves < 2000 && !e.Won(); ++moves) {
    const auto pos = Position::FromTable(e.table);
    if (!pos) return how("unreadable table");
    const State& s = pos->state();
    still = s.stockLen == 0 && s.Hidden() == lastHidden && s.GoalCards() == lastGoal ? still + 1 : 0;
    lastHidden = s.Hidden();
    lastGoal = s.GoalCards();
    if (still >= 300) return how("stalled");
    const uint64_t key = SeenKey(*pos);
    if (std::find(seen.begin(), seen.end(), key) != seen.end()) return how("table seen before");
    Budget b;
    b.seconds = moveSeconds;
    const HintResult h = Hint(*pos, b, static_cast<uint64_t>(n * 7919 + moves), seen);
    seen.push_back(key);
    if (h.source == HintResult::Source::None) return how("no move left");
    if (!ReplayMove(e.table, e.play, h.move)) return how("hint did not replay");
  }
  return how(e.Won() ? "won" : "move limit");
}

void PrintDeals(const char* what, const std::vector<int64_t>& deals) {
  if (deals.empty()) return;
  std::printf("  %s", what);
  for (int64_t n : deals) std::printf(" %lld", static_cast<long long>(n));
  std::printf("\n");
}

void PrintRows(const std::vector<Row>& rows) {
  std::printf("%-24s %6s %9s %6s %8s %9s %9s %8s %8s %8s %8s\n", "game", "deals", "winnable", "lost", "unknown",
              "replayed", "median_s", "p95_s", "cpu_med", "cpu_p95", "peak_mb");
  for (const Row& r : rows) {
    std::printf("%-24s %6d %8.1f%% %6d %8d %9d %9.3f %8.3f %8.3f %8.3f %8.1f\n", r.game.c_str(), r.deals,
                r.deals ? 100.0 * r.winnable / r.deals : 0.0, r.lost, r.unknown, r.replayed, r.median, r.p95,
                r.medianCpu, r.p95Cpu, r.peak);
    PrintDeals("claimed lost:", r.lostDeals);
    PrintDeals("not decided:", r.unknownDeals);
    PrintDeals("LINES THAT DID NOT REPLAY:", r.failedReplays);
  }
}

void WriteJson(const std::string& file, const std::vector<Row>& rows) {
  std::ofstream out(file);
  out << "[\n";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& r = rows[i];
    out << "  {\"game\": \"" << r.game << "\", \"deals\": " << r.deals << ", \"winnable\": " << r.winnable
        << ", \"lost\": " << r.lost << ", \"unknown\": " << r.unknown << ", \"replayed\": " << r.replayed
        << ", \"median_s\": " << r.median << ", \"p95_s\": " << r.p95 << ", \"median_cpu_s\": " << r.medianCpu
        << ", \"p95_cpu_s\": " << r.p95Cpu << ", \"peak_mb\": " << r.peak << ", \"lost_deals\": [";
    for (std::size_t k = 0; k < r.lostDeals.size(); ++k) out << (k ? ", " : "") << r.lostDeals[k];
    out << "]}" << (i + 1 < rows.size() ? "," : "") << "\n";
  }
  out << "]\n";
  if (!out) std::cerr << "could not write " << file << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  int deals = 1000, honest = 0;
  uint64_t nodes = 0;
  bool cpu = false, each = false;
  double seconds = 10.0;
  std::string json, only;
  int64_t first = 1;
  double moveSeconds = 0.1;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (a == "--deals" && hasValue)
      deals = std::atoi(argv[++i]);
    else if (a == "--json" && hasValue)
      json = argv[++i];
    else if (a == "--game" && hasValue)
      only = argv[++i];
    else if (a == "--seconds" && hasValue)
      seconds = std::atof(argv[++i]);
    else if (a == "--honest" && hasValue)
      honest = std::atoi(argv[++i]);
    else if (a == "--move-seconds" && hasValue)
      moveSeconds = std::atof(argv[++i]);
    else if (a == "--first" && hasValue)
      first = std::atoll(argv[++i]);
    else if (a == "--cpu")
      cpu = true;
    else if (a == "--each")
      each = true;
    else if (a == "--nodes" && hasValue)
      nodes = std::strtoull(argv[++i], nullptr, 10);
    else {
      std::cerr
          << "usage: bench_solver [--deals N] [--json FILE] [--game NAME] [--first N] [--seconds S] [--cpu] [--each] [--nodes N] [--honest N] [--move-seconds S]\n";
      return 2;
    }
  }
  if (deals < 1 || honest < 0 || seconds <= 0) {
    std::cerr << "bench_solver: --deals and --seconds must be positive\n";
    return 2;
  }
  if (honest > 0) {
    std::ofstream out;
    if (!json.empty()) out.open(json);
    out << "[\n";
    bool firstRow = true;
    // Two and four suits unless a game is named (single suit too then).
    for (const char* name : {"Spider Single Suit", "Spider Two Suit", "Spider"}) {
      if (only.empty() ? std::string(name) == "Spider Single Suit" : only != name) continue;
      int won = 0;
      for (int64_t n = first; n < first + honest; ++n) {
        std::string reached;
        const bool w = HonestGame(cCustom::StandardRules(name), n, moveSeconds, reached);
        won += w ? 1 : 0;
        std::fprintf(stderr, "%s deal %lld: %s (%d of %lld won)\n", name, static_cast<long long>(n), reached.c_str(),
                     won, static_cast<long long>(n - first + 1));
      }
      std::printf("honest %-18s %4d deals %4d won %6.1f%%\n", name, honest, won, 100.0 * won / honest);
      std::fflush(stdout);
      out << (firstRow ? "" : ",\n") << "  {\"game\": \"" << name << "\", \"deals\": " << honest << ", \"won\": " << won
          << "}";
      firstRow = false;
    }
    out << "\n]\n";
    return 0;
  }
  std::vector<Row> rows;
  for (const Game& g : Games()) {
    if (!only.empty() && only != g.name) continue;
    const int n = std::max(1, deals * g.share / 1000);
    rows.push_back(RunGame(g, first, only.empty() ? n : deals, seconds, nodes, cpu, each));
    std::fprintf(stderr, "%s done\n", g.name.c_str());
  }
  PrintRows(rows);
  if (!json.empty()) WriteJson(json, rows);
  for (const Row& r : rows)
    if (r.replayed != r.winnable) return 1;
  return 0;
}
