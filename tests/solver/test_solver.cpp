// The solver against the engine: moves and their effects agree, verdicts on
// small hand-made tables, budgets and cancellation, and an honest hint.
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <random>
#include <thread>

#include "EngineFixture.h"
#include "Position.h"
#include "Replay.h"
#include "Solver.h"
#include "mRules.h"

using namespace lumbra;
using namespace lumbra::solver;
using lumbra::test::Engine;

Q_DECLARE_METATYPE(lumbra::GameRules)

namespace {

bool Before(const Move& a, const Move& b) {
  return std::tie(a.kind, a.from, a.to, a.count) < std::tie(b.kind, b.from, b.to, b.count);
}

// Every move the engine lets the player make: each card it lets go up,
// held over each pile and released, and a press on the stock.
std::vector<Move> EngineMoves(Engine& e) {
  std::vector<Move> out;
  cArray& t = e.table;
  auto tryDrops = [&](int16_t id, Move m) {
    const PickUp p = CanPickUp(t, id);
    if (!p.ok) return;
    const CardRecord c = t.Card(id);
    for (int q = 0; q < e.games.Piles(Home); ++q) {
      const int top = t.GetTop(Home, q);
      t.SetPosition(id, e.games.GetCordX(Home, q, top), e.games.GetCordY(Home, q, top));
      const DropTarget d = FindDropTarget(t, id, p.n);
      if (d.found && d.DPile == q) {
        m.to = static_cast<uint8_t>(q);
        m.count = static_cast<uint8_t>(p.n + 1);
        out.push_back(m);
      }
    }
    t.SetPosition(id, c.Left, c.Top);
  };
  for (int p = 0; p < e.games.Piles(Home); ++p)
    for (int k = 0; k <= t.GetTop(Home, p); ++k)
      tryDrops(t.GetPicID(Home, p, k), Move{Move::Run, static_cast<uint8_t>(p), 0, 0});
  for (int g = 0; g < kGoals; ++g)
    if (t.GetTop(Goal, g) >= 0) tryDrops(t.GetTopPicID(Goal, g), Move{Move::FromGoal, static_cast<uint8_t>(g), 0, 0});
  if (t.GetTop(Stock, 0) >= 0) out.push_back(Move{Move::Deal, 0, 0, 0});
  std::sort(out.begin(), out.end(), Before);
  return out;
}

Position Here(const Engine& e) {
  std::string why;
  const auto p = Position::FromTable(e.table, &why);
  if (!p) qFatal("no position: %s", why.c_str());
  return *p;
}

}  // namespace

class SolverTest : public QObject {
  Q_OBJECT
 private slots:
  void movesAgreeWithEngine_data();
  void movesAgreeWithEngine();
  void verdicts_data();
  void verdicts();
  void tinyBudgetIsUnknown();
  void cancelStopsSearch();
  void wonLineReplays();
  void hintIsLegalAndHonest_data();
  void hintIsLegalAndHonest();
  void hintAvoidsSeenTables();
  void hintNeverGoesBack_data();
  void hintNeverGoesBack();
};

void SolverTest::movesAgreeWithEngine_data() {
  QTest::addColumn<GameRules>("rules");
  for (const std::string& n : cCustom::StandardNames()) QTest::newRow(n.c_str()) << cCustom::StandardRules(n);
  // Rule sets that make the rare paths common: any run lifts (so lifts and
  // foundation cards coming back happen often), any card on any, wrapping,
  // only Aces or Kings in spaces, few and many piles.
  QTest::newRow("any lifts") << GameRules{5, 0, 6, 13, 6, 0, 0};
  QTest::newRow("any on any") << GameRules{6, 6, 6, 13, 7, 1, 2};
  QTest::newRow("wrap, aces fill") << GameRules{7, 8, 7, 0, 11, 1, 1};
  QTest::newRow("up, kings fill") << GameRules{0, 2, 9, 12, 8, 0, 2};
  QTest::newRow("alternate") << GameRules{4, 4, 2, 13, 9, 1, 2};
}

void SolverTest::movesAgreeWithEngine() {
  QFETCH(GameRules, rules);
  std::mt19937 rng(12345);
  for (int64_t deal = 1; deal <= 6; ++deal) {
    Engine e;
    e.Deal(rules, deal);
    for (int step = 0; step < 120; ++step) {
      Position p = Here(e);
      std::vector<Move> mine = p.Moves();
      std::sort(mine.begin(), mine.end(), Before);
      const std::vector<Move> engine = EngineMoves(e);
      if (mine != engine) {
        std::string a, b;
        for (const Move& m : mine) a += MoveText(m) + " ";
        for (const Move& m : engine) b += MoveText(m) + " ";
        QFAIL(qPrintable(
            QString("deal %1 step %2\n%3solver: %4\nengine: %5")
                .arg(deal)
                .arg(step)
                .arg(QString::fromStdString(p.Text()), QString::fromStdString(a), QString::fromStdString(b))));
      }
      if (mine.empty()) break;
      // Deals now and then, otherwise any move, favouring longer runs.
      std::vector<Move> runs;
      for (const Move& m : mine)
        if (m.kind != Move::Deal) runs.push_back(m);
      Move m = mine.back();
      if (!runs.empty() && rng() % 12 != 0) m = runs[rng() % runs.size()];
      const State before = p.state();
      QVERIFY(p.Play(m));
      QVERIFY2(ReplayMove(e.table, e.play, m), MoveText(m).c_str());
      // The search keys a child by the change in the two piles the move
      // touched: that must be the child's whole key.
      const State& s = p.state();
      if (m.kind == Move::Run && s.GoalCards() == before.GoalCards()) {
        const Tables& t = p.tables();
        QCOMPARE(Hash(t, s), Hash(t, before) - PileKey(t, before, m.from) - PileKey(t, before, m.to) +
                                 PileKey(t, s, m.from) + PileKey(t, s, m.to));
      }
      const Position after = Here(e);
      QVERIFY2(after == p, qPrintable(QString::fromStdString("after " + MoveText(m) + "\nengine:\n" + after.Text() +
                                                             "solver:\n" + p.Text())));
    }
  }
}

void SolverTest::verdicts_data() {
  QTest::addColumn<GameRules>("rules");
  QTest::addColumn<QStringList>("layout");
  QTest::addColumn<int>("verdict");
  QTest::addColumn<int>("length");  // of a known winning line
  const GameRules one = cCustom::StandardRules("Spider Single Suit");
  QTest::newRow("ace onto its run") << one << QStringList{"H0: KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S", "H1: AS"}
                                    << int(Verdict::Winnable) << 1;
  QTest::newRow("run onto its king, then the ace")
      << one << QStringList{"H0: KS", "H1: AS", "H2: QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S"} << int(Verdict::Winnable) << 2;
  QTest::newRow("the dealt row completes it")
      << one << QStringList{"H0: KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S", "S: AS"} << int(Verdict::Winnable) << 1;
  // The Ace lies under its own run, and only an Ace may fill a space.
  QTest::newRow("ace locked under its run")
      << GameRules{3, 3, 0, 0, 3, 0, 0} << QStringList{"H0: AS KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S", "H1: 5S", "H2: 6S"}
      << int(Verdict::Lost) << 0;
  QTest::newRow("face-down ace under a king that cannot move")
      << GameRules{3, 3, 0, 0, 2, 0, 0} << QStringList{"H0: as KS", "H1: QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S"}
      << int(Verdict::Lost) << 0;
}

void SolverTest::verdicts() {
  QFETCH(GameRules, rules);
  QFETCH(QStringList, layout);
  QFETCH(int, verdict);
  QFETCH(int, length);
  Engine e;
  e.Deal(rules, 1);
  std::vector<std::string> piles;
  for (const QString& s : layout) piles.push_back(s.toStdString());
  e.Layout(piles);
  const Position p = Here(e);
  Budget b;
  b.seconds = 30;
  const SolveResult r = Solve(p, b);
  QCOMPARE(int(r.verdict), verdict);
  if (r.verdict != Verdict::Winnable) {
    QVERIFY(r.line.empty());
    return;
  }
  QVERIFY(int(r.line.size()) <= length);
  e.host.running = true;
  for (const Move& m : r.line) QVERIFY2(ReplayMove(e.table, e.play, m), MoveText(m).c_str());
  QCOMPARE(int(e.table.TotalGoalCards()), int(p.state().total));
}

void SolverTest::tinyBudgetIsUnknown() {
  Engine e;
  e.Deal("Spider", 3);
  Budget b;
  b.nodes = 50;
  const SolveResult r = Solve(Here(e), b);
  QCOMPARE(int(r.verdict), int(Verdict::Unknown));
  QVERIFY(r.line.empty());
}

void SolverTest::cancelStopsSearch() {
  Engine e;
  // A deal the solver does not settle within its ten seconds: the search is
  // still running when the flag is raised.
  e.Deal("Spider", 133);
  std::atomic<bool> cancel{false};
  Budget b;
  b.seconds = 600;
  b.cancel = &cancel;
  std::chrono::steady_clock::time_point asked;
  std::thread stopper([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    asked = std::chrono::steady_clock::now();
    cancel = true;
  });
  const SolveResult r = Solve(Here(e), b);
  const auto answered = std::chrono::steady_clock::now();
  stopper.join();
  QCOMPARE(int(r.verdict), int(Verdict::Unknown));
  QVERIFY(r.cancelled);
  // A generous bound: this checks that the flag is heeded at all, not speed.
  QVERIFY(answered - asked < std::chrono::seconds(1));
}

void SolverTest::wonLineReplays() {
  Engine e;
  e.Deal("Spider Single Suit", 5);
  const Position start = Here(e);
  Budget b;
  b.seconds = 60;
  const SolveResult r = Solve(start, b);
  QCOMPARE(int(r.verdict), int(Verdict::Winnable));
  for (const Move& m : r.line) QVERIFY2(ReplayMove(e.table, e.play, m), MoveText(m).c_str());
  QCOMPARE(int(e.table.TotalGoalCards()), 104);
  QCOMPARE(e.host.wins, 1);
}

void SolverTest::hintIsLegalAndHonest_data() {
  QTest::addColumn<QString>("game");
  QTest::addColumn<int>("deal");
  QTest::addColumn<int>("moves");  // random moves played before asking
  QTest::newRow("two suits, fresh") << "Spider Two Suit" << 4 << 0;
  QTest::newRow("four suits, midgame") << "Spider" << 9 << 40;
  QTest::newRow("one suit, late") << "Spider Single Suit" << 2 << 90;
}

void SolverTest::hintIsLegalAndHonest() {
  QFETCH(QString, game);
  QFETCH(int, deal);
  QFETCH(int, moves);
  Engine e;
  e.Deal(game.toStdString(), deal);
  std::mt19937 rng(static_cast<unsigned>(deal));
  for (int i = 0; i < moves; ++i) {
    const std::vector<Move> legal = Here(e).Moves();
    if (legal.empty()) break;
    QVERIFY(ReplayMove(e.table, e.play, legal[rng() % legal.size()]));
  }
  const Position p = Here(e);
  Budget b;
  b.nodes = 4000;
  const HintResult h = Hint(p, b, 77);
  QVERIFY(h.source != HintResult::Source::None);
  const std::vector<Move> legal = p.Moves();
  QVERIFY(std::find(legal.begin(), legal.end(), h.move) != legal.end());

  // The same visible table with the unseen cards rearranged.
  solver::State s = p.state();
  std::vector<int> places;
  for (int i = 0; i < s.start[s.piles]; ++i)
    if (IsDown(s.card[i])) places.push_back(i);
  for (int i = s.StockBegin(); i < s.StockBegin() + s.stockLen; ++i) places.push_back(i);
  QVERIFY(places.size() > 2);
  std::vector<Card> values;
  for (int i : places) values.push_back(static_cast<Card>(Value(s.card[i])));
  std::rotate(values.begin(), values.begin() + 1, values.end());
  for (std::size_t k = 0; k < places.size(); ++k)
    s.card[places[k]] = static_cast<Card>(values[k] | (s.card[places[k]] & kDown));
  const HintResult other = Hint(Position(p.rules(), s), b, 77);
  QCOMPARE(int(other.source), int(h.source));
  QCOMPARE(MoveText(other.move), MoveText(h.move));
  QCOMPARE(other.wins, h.wins);
}

// Two tens take the nine equally well: once the table with the nine on one
// of them has been seen, the hint puts it on the other. (The stock keeps the
// piles apart: without it the two tables would be one.)
void SolverTest::hintAvoidsSeenTables() {
  Engine e;
  e.Deal("Spider Single Suit", 1);
  e.Layout({"H0: 9S", "H1: TS", "H2: TS", "S: 5S 4S 3S 2S AS 5S 4S 3S 2S AS"});
  const Position p = Here(e);
  Budget b;
  b.nodes = 2000;
  const HintResult first = Hint(p, b, 5);
  QCOMPARE(first.move.from, uint8_t{0});
  QVERIFY(first.move.to == 1 || first.move.to == 2);
  Position there = p;
  QVERIFY(there.Play(first.move));
  const HintResult second = Hint(p, b, 5, {SeenKey(there)});
  const Move other{Move::Run, 0, static_cast<uint8_t>(3 - first.move.to), 1};
  QCOMPARE(MoveText(second.move), MoveText(other));
}

void SolverTest::hintNeverGoesBack_data() {
  QTest::addColumn<QString>("game");
  QTest::addColumn<int>("deal");
  QTest::newRow("two suits") << "Spider Two Suit" << 4;
  QTest::newRow("four suits") << "Spider" << 9;
}

// A player following the hints never sees the same table twice, which is
// what going round in circles would look like.
void SolverTest::hintNeverGoesBack() {
  QFETCH(QString, game);
  QFETCH(int, deal);
  Engine e;
  e.Deal(game.toStdString(), deal);
  std::vector<uint64_t> seen;
  for (int i = 0; i < 80 && e.table.TotalGoalCards() < e.table.TotalCards(); ++i) {
    const Position p = Here(e);
    const uint64_t key = SeenKey(p);
    QVERIFY2(std::find(seen.begin(), seen.end(), key) == seen.end(), qPrintable(QString("move %1").arg(i)));
    Budget b;
    b.nodes = 3000;
    const HintResult h = Hint(p, b, static_cast<uint64_t>(i), seen);
    seen.push_back(key);
    if (h.source == HintResult::Source::None || h.source == HintResult::Source::AnyMove) break;
    QVERIFY(ReplayMove(e.table, e.play, h.move));
  }
}

QTEST_GUILESS_MAIN(SolverTest)
#include "test_solver.moc"
