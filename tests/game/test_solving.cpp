// The solver behind the game, without a window: the worker's lanes never
// deliver a cancelled or replaced answer, the verdict of hand-made tables
// and its cache along the journal, the point of no return, the hint, and
// the search for winnable deals.
#include <QtTest>

#include <atomic>
#include <thread>

#include "EngineFixture.h"
#include "HintAsker.h"
#include "SolverWorker.h"
#include "VerdictTracker.h"
#include "WinnableDeals.h"

using namespace lumbra;
using lumbra::test::Engine;
using State = VerdictTracker::State;

Q_DECLARE_METATYPE(lumbra::GameRules)

namespace {

constexpr int kWait = 20000;  // ms: generous, the machine is shared
// A deal search runs at idle priority and may take long on a busy machine.
constexpr int kSearchWait = 180000;

const GameRules kSingleSuit = cCustom::StandardRules("Spider Single Suit");
// Three piles of one suit, any card fills a space.
const GameRules kThreePiles{kDownSameSuit, kDownSameSuit, kUpSameSuit, kAnyCard, 3, 0, kOneSuit};
// Three piles, only an Ace fills a space.
const GameRules kAcesFill{kDownSameSuit, kDownSameSuit, kUpSameSuit, kAce, 3, 0, kOneSuit};

// Winnable, but dealing the row first loses it: the dealt cards bury the
// Ace and the Two for good.
const std::vector<std::string> kDealLoses{"H0: Js As 8S", "H1: Qs KS 5S 6S 2S", "H2: 9s 7S", "S: 3s Ts 4s"};

// What the search gives each deal: a deal it accepted is proved again.
solver::Budget SearchBudget() {
  solver::Budget b;
  b.nodes = WinnableSearch::kNodesPerDeal;
  b.seconds = WinnableSearch::kSecondsPerDeal;
  return b;
}

void Lay(Engine& e, const GameRules& rules, const std::vector<std::string>& piles) {
  e.Deal(rules, 1);
  e.Layout(piles);
}

// A job that spins until cancelled (or a long while), then answers.
SolverWorker::Work Spinning(std::atomic<int>& answers) {
  return [&answers](const std::atomic<bool>& cancel) -> SolverWorker::Answer {
    for (int i = 0; i < 2000 && !cancel; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return [&answers] { ++answers; };
  };
}

}  // namespace

class SolvingTest : public QObject {
  Q_OBJECT
 private slots:
  void replacedAndCancelledAnswersNeverArrive();
  void workerStopsWithJobsRunning();
  void hintGoesBeforeARunningVerdict();
  void verdictOfHandMadeTables_data();
  void verdictOfHandMadeTables();
  void undoShowsTheCachedVerdictAndMarksTheTurn();
  void anotherLineForgetsTheOldOne();
  void newTableWhileTheOldIsSolved();
  void hintNamesTheMoveAndMakesNone();
  void hintForAnOldTableIsDropped();
  void winnableSearchGivesAProvedNumber();
  void searchThatProvesNothingGivesUp();
  void preparedNumberIsForItsGameOnly();
};

void SolvingTest::replacedAndCancelledAnswersNeverArrive() {
  SolverWorker worker;
  std::atomic<int> first{0}, second{0}, cancelled{0};
  worker.Start(SolverWorker::Lane::Verdict, Spinning(first));
  worker.Start(SolverWorker::Lane::Verdict,
               [&](const std::atomic<bool>&) { return SolverWorker::Answer([&] { ++second; }); });
  worker.Start(SolverWorker::Lane::Hint, Spinning(cancelled));
  QTest::qWait(50);
  worker.Cancel(SolverWorker::Lane::Hint);
  QTRY_COMPARE_WITH_TIMEOUT(second.load(), 1, kWait);
  QVERIFY(!worker.Busy(SolverWorker::Lane::Verdict));
  QVERIFY(!worker.Busy(SolverWorker::Lane::Hint));
  QTest::qWait(100);
  QCOMPARE(first.load(), 0);
  QCOMPARE(cancelled.load(), 0);
}

void SolvingTest::workerStopsWithJobsRunning() {
  std::atomic<int> answers{0};
  {
    SolverWorker worker;
    worker.Start(SolverWorker::Lane::Deal, Spinning(answers));
    worker.Start(SolverWorker::Lane::Hint, Spinning(answers));
    QTest::qWait(20);
  }
  QCoreApplication::processEvents();
  QCOMPARE(answers.load(), 0);
}

// The player waits for a hint: a verdict that is running steps aside and
// starts again afterwards (its answer still arrives).
void SolvingTest::hintGoesBeforeARunningVerdict() {
  SolverWorker worker;
  std::atomic<int> verdicts{0};
  std::atomic<int> runs{0};
  worker.Start(SolverWorker::Lane::Verdict, [&](const std::atomic<bool>& cancel) -> SolverWorker::Answer {
    // The first run spins for a minute unless stopped; the second is quick.
    const int run = ++runs;
    for (int i = 0; run == 1 && i < 12000 && !cancel; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return [&] { ++verdicts; };
  });
  QTRY_COMPARE_WITH_TIMEOUT(runs.load(), 1, kWait);
  bool hinted = false;
  worker.Start(SolverWorker::Lane::Hint,
               [&](const std::atomic<bool>&) { return SolverWorker::Answer([&] { hinted = true; }); });
  QTRY_VERIFY_WITH_TIMEOUT(hinted, kWait);
  QTRY_COMPARE_WITH_TIMEOUT(verdicts.load(), 1, kWait);
  QCOMPARE(runs.load(), 2);
}

void SolvingTest::verdictOfHandMadeTables_data() {
  QTest::addColumn<GameRules>("rules");
  QTest::addColumn<QStringList>("layout");
  QTest::addColumn<int>("verdict");
  QTest::newRow("ace onto its run") << kSingleSuit << QStringList{"H0: KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S", "H1: AS"}
                                    << int(State::Winnable);
  QTest::newRow("ace locked under its run")
      << kAcesFill << QStringList{"H0: AS KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S", "H1: 5S", "H2: 6S"} << int(State::Lost);
}

void SolvingTest::verdictOfHandMadeTables() {
  QFETCH(GameRules, rules);
  QFETCH(QStringList, layout);
  QFETCH(int, verdict);
  Engine e;
  std::vector<std::string> piles;
  for (const QString& s : layout) piles.push_back(s.toStdString());
  Lay(e, rules, piles);
  SolverWorker worker;
  VerdictTracker tracker(worker, {});
  tracker.Settled(e.table);
  QCOMPARE(tracker.Current(), State::Unasked);  // off: nothing is solved
  QTest::qWait(50);
  QVERIFY(!tracker.Thinking());
  tracker.SetOn(true);
  QTRY_COMPARE_WITH_TIMEOUT(int(tracker.Current()), verdict, kWait);
  QVERIFY(!tracker.Thinking());
}

void SolvingTest::undoShowsTheCachedVerdictAndMarksTheTurn() {
  Engine e;
  Lay(e, kThreePiles, kDealLoses);
  SolverWorker worker;
  int changes = 0;
  VerdictTracker tracker(worker, [&] { ++changes; });
  tracker.SetOn(true);
  tracker.Settled(e.table);
  QTRY_COMPARE_WITH_TIMEOUT(tracker.Current(), State::Winnable, kWait);
  QVERIFY(!tracker.PointOfNoReturn());

  e.table.StockPressed(e.table.GetTopPicID(Stock, 0));
  const int32_t dealt = e.table.Journal().GetTransID();
  QVERIFY(dealt > 0);
  tracker.Settled(e.table);
  QTRY_COMPARE_WITH_TIMEOUT(tracker.Current(), State::Lost, kWait);
  const auto turn = tracker.PointOfNoReturn();
  QVERIFY(turn);
  QCOMPARE(turn->winnable, 0);
  QCOMPARE(turn->lost, dealt);

  int16_t speed = 0;
  e.table.Journal().Undo(speed);
  tracker.Settled(e.table);
  QCOMPARE(tracker.Current(), State::Winnable);  // at once, from the cache
  QVERIFY(!tracker.Thinking());
  e.table.Journal().Redo(speed);
  tracker.Settled(e.table);
  QCOMPARE(tracker.Current(), State::Lost);
  QVERIFY(changes > 0);
}

// After an undo, a different move reaches the same journal step: the
// verdict found for the old line must not be shown for the new one.
void SolvingTest::anotherLineForgetsTheOldOne() {
  Engine e;
  Lay(e, kThreePiles, kDealLoses);
  SolverWorker worker;
  VerdictTracker tracker(worker, {});
  tracker.SetOn(true);
  tracker.Settled(e.table);
  e.table.StockPressed(e.table.GetTopPicID(Stock, 0));
  tracker.Settled(e.table);
  QTRY_COMPARE_WITH_TIMEOUT(tracker.Current(), State::Lost, kWait);
  int16_t speed = 0;
  e.table.Journal().Undo(speed);
  tracker.Settled(e.table);
  // The Seven onto the Eight instead of the deal.
  const int16_t seven = e.Top(Home, 2);
  e.table.MoveCard(seven, Home, 0, static_cast<int16_t>(e.table.GetTop(Home, 0) + 1), kPlayerMove, 0, 0, 0);
  QCOMPARE(e.Pile(Home, 0), std::string("Js As 8S 7S"));
  tracker.Settled(e.table);
  QVERIFY(tracker.Current() != State::Lost);
  QVERIFY(!tracker.PointOfNoReturn());
  QTRY_VERIFY_WITH_TIMEOUT(tracker.Current() != State::Unasked, kWait);
}

// A hard deal is still being solved when a new table is laid out: the new
// one is asked about at once, not after the old search runs out.
void SolvingTest::newTableWhileTheOldIsSolved() {
  Engine e;
  e.Deal("Spider", 3);
  SolverWorker worker;
  VerdictTracker tracker(worker, {});
  tracker.SetSeconds(600);
  tracker.SetOn(true);
  tracker.Settled(e.table);
  QTest::qWait(20);
  QVERIFY(tracker.Thinking());
  Lay(e, kSingleSuit, {"H0: KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S", "H1: AS"});
  tracker.Settled(e.table);
  QTRY_COMPARE_WITH_TIMEOUT(tracker.Current(), State::Winnable, kWait);
}

void SolvingTest::hintNamesTheMoveAndMakesNone() {
  Engine e;
  Lay(e, kSingleSuit, {"H0: KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S", "H3: AS"});
  const std::string before = e.Pile(Home, 0) + "|" + e.Pile(Home, 3);
  SolverWorker worker;
  HintAsker asker(worker);
  std::optional<solver::HintResult> got;
  QVERIFY(asker.Ask(e.table, [&](const solver::HintResult& h) { got = h; }));
  QTRY_VERIFY_WITH_TIMEOUT(got.has_value(), kWait);
  QCOMPARE(MoveText(got->move), MoveText(solver::Move{solver::Move::Run, 3, 0, 1}));
  QCOMPARE(e.Pile(Home, 0) + "|" + e.Pile(Home, 3), before);
  QCOMPARE(e.table.Journal().GetTransID(), 0);
}

void SolvingTest::hintForAnOldTableIsDropped() {
  Engine e;
  Lay(e, kSingleSuit, {"H0: KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S", "H3: AS"});
  SolverWorker worker;
  HintAsker asker(worker);
  bool shown = false;
  // Keep the thread busy so the hint is still waiting when the table moves.
  std::atomic<int> unused{0};
  worker.Start(SolverWorker::Lane::Verdict, Spinning(unused));
  QTest::qWait(20);
  QVERIFY(asker.Ask(e.table, [&](const solver::HintResult&) { shown = true; }));
  const int16_t ace = e.Top(Home, 3);
  e.table.MoveCard(ace, Home, 5, 0, kPlayerMove, 0, 0, 0);
  worker.Cancel(SolverWorker::Lane::Verdict);
  QTRY_VERIFY_WITH_TIMEOUT(!asker.Busy(), kWait);
  QTest::qWait(50);
  QVERIFY(!shown);
}

void SolvingTest::winnableSearchGivesAProvedNumber() {
  std::atomic<int64_t> next{1};
  const auto draw = [&] { return DealNumber::FromNumber(next++); };
  const auto found = FindWinnableDeal(kSingleSuit, draw, {}, nullptr);
  QVERIFY(found);
  QCOMPARE(int(DealVerdict(kSingleSuit, *found, SearchBudget())), int(solver::Verdict::Winnable));
}

void SolvingTest::searchThatProvesNothingGivesUp() {
  int draws = 0;
  WinnableSearch hopeless;
  hopeless.nodesPerDeal = 1;
  hopeless.maxDraws = 3;
  const auto found = FindWinnableDeal(
      cCustom::StandardRules("Spider"),
      [&] {
        ++draws;
        return DealNumber::FromNumber(draws);
      },
      hopeless, nullptr);
  QVERIFY(!found);
  QCOMPARE(draws, 3);
}

void SolvingTest::preparedNumberIsForItsGameOnly() {
  SolverWorker worker;
  std::atomic<int64_t> next{10};
  WinnableDeals deals(worker, [&](int16_t) { return DealNumber::FromNumber(next++); });
  deals.Prepare(kSingleSuit, 5);
  QTRY_VERIFY_WITH_TIMEOUT(!worker.Busy(SolverWorker::Lane::Deal), kSearchWait);
  QVERIFY(!deals.Take(kSingleSuit, 4));
  QVERIFY(!deals.Take(cCustom::StandardRules("Spider Two Suit"), 5));
  const auto number = deals.Take(kSingleSuit, 5);
  QVERIFY(number);
  QVERIFY(!deals.Take(kSingleSuit, 5));  // taken: the next game gets another

  // Asked for while nothing is ready, the number comes when found.
  std::optional<DealNumber> asked;
  bool answered = false;
  deals.Request(kSingleSuit, 5, [&](std::optional<DealNumber> n) {
    asked = n;
    answered = true;
  });
  QVERIFY(deals.Waiting());
  QTRY_VERIFY_WITH_TIMEOUT(answered, kSearchWait);
  QVERIFY(asked);
  QCOMPARE(int(DealVerdict(kSingleSuit, *asked, SearchBudget())), int(solver::Verdict::Winnable));
}

QTEST_GUILESS_MAIN(SolvingTest)
#include "test_solving.moc"
