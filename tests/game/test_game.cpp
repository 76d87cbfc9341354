// The game lifecycle and the counters, driven headless through a recording
// host, with the real settings store, catalogue, table and score files.

#include <QDir>
#include <QFile>
#include <QtTest>

#include <functional>

#include "GameHost.h"
#include "Services.h"
#include "TempStore.h"
#include "TimeText.h"
#include "cArray.h"
#include "cCustom.h"
#include "cData.h"
#include "cGames.h"
#include "cScore.h"
#include "cTrans.h"
#include "mCounters.h"
#include "mResume.h"
#include "mSelect.h"

using namespace lumbra;

namespace {

// Notes what the window would be told, in order, and lets a test act where
// the window would: while the deal waits, and when the game is won.
class RecordingHost : public GameHost {
 public:
  using GameHost::GameHost;
  QStringList log;
  std::function<void()> onEvents;
  std::function<void()> onWon;

  void RecentGamesChanged() override { log << QStringLiteral("recent"); }
  void CaptionChanged(const QString& caption) override { log << "caption " + caption; }
  void LetEventsRun() override {
    if (onEvents) onEvents();
  }
  void GameWon() override {
    log << QStringLiteral("won");
    if (onWon) onWon();
  }

 protected:
  void OnPlaySound(const QString& name) override { log << "sound " + name; }
};

// The program's services over the temporary store and data folder, started
// as the program starts them, with the recorder as the play host.
struct Fixture : Services {
  SpriteHost sprites;
  RecordingHost host{data};

  Fixture() {
    Start();
    Attach(sprites, host);
  }

  // The records written to the current player's score file.
  QList<ScoreRecord> Recorded() {
    cScore reader(data);
    reader.OpenScore(data.CurPlayer());
    QList<ScoreRecord> out;
    for (int32_t i = 1; i <= reader.ScoreTop(); ++i) out << reader.GetScore(i);
    return out;
  }

  // Where every card lies, to compare two deals.
  QList<int> Layout() const {
    QList<int> out;
    for (int id = 0; id < table.TotalCards(); ++id) {
      const CardRecord& c = table.Card(id);
      out << c.mSuit << c.mNum << c.Cell << c.Pile << c.Pos << c.FaceMode;
    }
    return out;
  }

  // Makes n moves between tableau piles (the model takes any move).
  void MoveCards(int n) {
    for (int i = 0; i < n; ++i) {
      const int16_t from = static_cast<int16_t>(i % 2), to = static_cast<int16_t>(1 - i % 2);
      table.MoveCard(table.GetTopPicID(Home, from), Home, to, static_cast<int16_t>(table.GetTop(Home, to) + 1),
                     kPlayerMove, 0, 0, 0);
    }
  }

  // Carries every card to the foundations, top cards first, until the game
  // is won (the host's GameWon ends it).
  void PlayToTheEnd() {
    while (data.GameRunning()) {
      int16_t id = -1;
      for (int p = 0; p < games.Piles(Home) && id < 0; ++p) id = table.GetTopPicID(Home, p);
      if (id < 0) id = table.GetTopPicID(Stock, 0);
      if (id < 0) return;
      int16_t g = 0;
      while (table.GetTop(Goal, g) >= 12) ++g;
      table.MoveCard(id, Goal, g, static_cast<int16_t>(table.GetTop(Goal, g) + 1), kPlayerMove, 0, 0, 0);
    }
  }
};

}  // namespace

class GameTest : public QObject {
  Q_OBJECT

 private slots:
  void init();

  void formatTime_data();
  void formatTime();
  void score_data();
  void score();
  void clockTick();
  void clockSetBackCountsAsNothing();

  void newGameStepsAndCaption();
  void restartRecordsTheOldGameOnceAsLost();
  void changingPlayerRecordsTheRunningGameUnderItsPlayer();
  void winIsRecordedOnceWithItsFinalCounters();
  void nothingRecordedWithoutAGame();
  void nothingStartsOrEndsDuringTheDeal();
  void aDealStoppedByClearingNeverBegins();
  void unloadableCustomGameKeepsTheCurrentGame();
  void unwritableScoreFileIsReported();
  void customNameCheckAndWriterAgree_data();
  void customNameCheckAndWriterAgree();

  void unfinishedGameContinuesExactly();
  void unfinishedGameRefused_data();
  void unfinishedGameRefused();
  void unfinishedGameGivenUp();
};

void GameTest::init() {
  lumbra::test::WipeStore();
  QDir dir(cData().AppDir());
  dir.removeRecursively();
  QVERIFY(dir.mkpath(QStringLiteral(".")));
}

// ---- Counters ----------------------------------------------------------

void GameTest::formatTime_data() {
  QTest::addColumn<qint64>("seconds");
  QTest::addColumn<QString>("text");
  QTest::newRow("zero") << qint64(0) << "0:00:00";
  QTest::newRow("59 s") << qint64(59) << "0:00:59";
  QTest::newRow("75 s") << qint64(75) << "0:01:15";
  QTest::newRow("one hour") << qint64(3600) << "1:00:00";
  QTest::newRow("1:02:05") << qint64(3725) << "1:02:05";
  QTest::newRow("a second short of a day") << qint64(86399) << "23:59:59";
  QTest::newRow("25 hours") << qint64(90000) << "25:00:00";
  QTest::newRow("60 hours keep their hours") << qint64(216000) << "60:00:00";
  QTest::newRow("negative counts as 0") << qint64(-5) << "0:00:00";
}

void GameTest::formatTime() {
  QFETCH(qint64, seconds);
  QFETCH(QString, text);
  QCOMPARE(FormatTime(seconds), text);
}

void GameTest::score_data() {
  QTest::addColumn<int>("goalCards");
  QTest::addColumn<qint64>("seconds");
  QTest::addColumn<qint64>("moves");
  QTest::addColumn<int>("score");
  QTest::newRow("a run home after 90 s, 40 moves") << 13 << qint64(90) << qint64(40) << 80;
  QTest::newRow("7 moves, 10 s, nothing home") << 0 << qint64(10) << qint64(7) << -7;
  QTest::newRow("-2.5 goes to the even -2") << 0 << qint64(6) << qint64(1) << -2;
  QTest::newRow("-3.5 goes to the even -4") << 0 << qint64(9) << qint64(1) << -4;
  QTest::newRow("the start") << 0 << qint64(0) << qint64(0) << 0;
  QTest::newRow("a perfect win") << 104 << qint64(0) << qint64(0) << 1040;
  QTest::newRow("a week left open saturates") << 0 << qint64(604800) << qint64(0) << -32768;
}

void GameTest::score() {
  QFETCH(int, goalCards);
  QFETCH(qint64, seconds);
  QFETCH(qint64, moves);
  QFETCH(int, score);
  QCOMPARE(mCounters::ScoreFor(goalCards, seconds, moves), score);
}

void GameTest::clockTick() {
  Fixture s;
  s.data.SetCurTime(5);
  const ClockDisplay idle = s.counters.ClockTick();
  QVERIFY(idle.Score.isEmpty() && idle.Time.isEmpty() && idle.Moves.isEmpty());
  QCOMPARE(s.data.CurTime(), 5);  // nothing is stored without a game
  QCOMPARE(s.counters.CurrentScore(), 0);

  QVERIFY(s.life.NewGame(QStringLiteral("Spider"), DealNumber::FromNumber(815)).Done());
  s.MoveCards(7);
  s.data.SetGameStartTime(QDateTime::currentDateTime().addSecs(-10));
  const ClockDisplay shown = s.counters.ClockTick();
  QCOMPARE(shown.Score, QStringLiteral("Score :-7"));
  QCOMPARE(shown.Time, QStringLiteral("Time :0:00:10"));
  QCOMPARE(shown.Moves, QStringLiteral("Moves :7"));
  QCOMPARE(s.data.CurScore(), -7);
  QCOMPARE(s.data.CurMoves(), 7);

  // Undoing lowers the count at the next tick and raises the score.
  int16_t speed = 0;
  QVERIFY(s.table.Journal().Undo(speed));
  QVERIFY(s.table.Journal().Undo(speed));
  s.data.SetShowTime(0);
  s.data.SetGameStartTime(QDateTime::currentDateTime().addSecs(-20));
  const ClockDisplay after = s.counters.ClockTick();
  QCOMPARE(after.Moves, QStringLiteral("Moves :5"));
  QCOMPARE(after.Time, QString());  // hidden, but still counted
  QCOMPARE(s.data.CurTime(), 20);
  QCOMPARE(after.Score, QStringLiteral("Score :-9"));  // -(20/3 + 5/2) = -9.17
}

void GameTest::clockSetBackCountsAsNothing() {
  Fixture s;
  QVERIFY(s.life.NewGame(QStringLiteral("Spider"), DealNumber::FromNumber(1)).Done());
  s.data.SetGameStartTime(QDateTime::currentDateTime().addSecs(3600));
  QCOMPARE(s.counters.ElapsedSeconds(), 0);
  QCOMPARE(s.counters.ClockTick().Time, QStringLiteral("Time :0:00:00"));
}

// ---- Lifecycle -----------------------------------------------------------

void GameTest::newGameStepsAndCaption() {
  Fixture s;
  QCOMPARE(s.life.Caption(), QStringLiteral("Lumbra"));
  QCOMPARE(s.data.AddPlayer(QStringLiteral("Anna")), QString());
  s.data.SetCurPlayer(QStringLiteral("Anna"));
  bool runningDuringDeal = true;
  s.host.onEvents = [&] { runningDuringDeal = runningDuringDeal && s.data.GameRunning(); };

  const QDateTime before = QDateTime::currentDateTime();
  QVERIFY(s.life.NewGame(QStringLiteral("Plaza"), DealNumber::FromNumber(27)).Done());

  const QString caption = QStringLiteral("Lumbra [Plaza] [Anna] [27]");
  QCOMPARE(s.life.Caption(), caption);
  QCOMPARE(s.host.log.mid(0, 3), (QStringList{"recent", "caption " + caption, "sound Start"}));
  QVERIFY(!runningDuringDeal);  // the table is not playable until it is laid out
  QVERIFY(s.data.GameRunning());
  QVERIFY(s.data.GameStartTime() >= before);
  QCOMPARE(s.data.GetRecent(1), QStringLiteral("Plaza"));
  QCOMPARE(s.data.LastGName(), QStringLiteral("Plaza"));
  QCOMPARE(s.table.TotalCards(), 104);
  QVERIFY(s.Recorded().isEmpty());  // nothing ran before, nothing recorded

  // A typed deal number is shown as typed.
  QVERIFY(s.life.NewGame(QStringLiteral("Spider"), DealNumber::FromText("0815")).Done());
  QCOMPARE(s.life.Caption(), QStringLiteral("Lumbra [Spider] [Anna] [0815]"));
  QVERIFY(s.data.CurGNo().IsText());
}

void GameTest::restartRecordsTheOldGameOnceAsLost() {
  Fixture s;
  QVERIFY(s.life.NewGame(QStringLiteral("Scarab"), DealNumber::FromNumber(4242)).Done());
  const QList<int> dealt = s.Layout();
  s.MoveCards(3);
  QVERIFY(s.Layout() != dealt);

  QVERIFY(s.life.NewGame(s.data.CurGName(), s.data.CurGNo()).Done());
  QCOMPARE(s.Layout(), dealt);
  QCOMPARE(s.table.Journal().GetTransID(), 0);
  QVERIFY(!s.table.Journal().UndoPossible());

  const QList<ScoreRecord> recorded = s.Recorded();
  QCOMPARE(recorded.size(), 1);
  QCOMPARE(recorded[0].GameName, QStringLiteral("Scarab"));
  QCOMPARE(recorded[0].GameNo, DealNumber::FromNumber(4242));
  QCOMPARE(recorded[0].Moves, 3);
  QCOMPARE(recorded[0].Won, 0);
  QCOMPARE(s.score.SesTop(), 1);
}

// A new game that names another player ends the running game under the
// player who played it; only then does the new player become current.
void GameTest::changingPlayerRecordsTheRunningGameUnderItsPlayer() {
  Fixture s;
  QCOMPARE(s.data.AddPlayer(QStringLiteral("Bob")), QString());
  QVERIFY(s.life.NewGame(QStringLiteral("Spider"), DealNumber::FromNumber(7)).Done());
  s.MoveCards(2);
  QVERIFY(s.life.NewGame(QStringLiteral("Scarab"), DealNumber::FromNumber(8), QStringLiteral("Bob")).Done());
  QCOMPARE(s.data.CurPlayer(), QStringLiteral("Bob"));
  QVERIFY(s.life.Caption().contains(QStringLiteral("[Bob]")));
  QVERIFY(s.Recorded().isEmpty());  // nothing of Bob's yet
  s.data.SetCurPlayer(QStringLiteral("Player1"));
  const QList<ScoreRecord> recorded = s.Recorded();
  QCOMPARE(recorded.size(), 1);
  QCOMPARE(recorded[0].GameName, QStringLiteral("Spider"));
  QCOMPARE(recorded[0].Player, QStringLiteral("Player1"));
  QCOMPARE(recorded[0].Moves, 2);
}

// The won game's record carries the counters as they stood at the last
// move, not as the last half-second tick left them.
void GameTest::winIsRecordedOnceWithItsFinalCounters() {
  Fixture s;
  QVERIFY(s.life.NewGame(QStringLiteral("Spider"), DealNumber::FromNumber(815)).Done());
  s.counters.ClockTick();
  QCOMPARE(s.data.CurMoves(), 0);

  int shownMoves = -1, shownScore = 0;
  int32_t finalMoves = -1;
  s.host.onWon = [&] {
    // The game-won dialog: counters up to date, show them, record the game.
    s.counters.UpdateCounters();
    finalMoves = s.table.Journal().GetTransID();
    shownMoves = s.data.CurMoves();
    shownScore = s.data.CurScore();
    QVERIFY(s.life.EndGame(1).Done());
  };
  s.PlayToTheEnd();
  QCOMPARE(s.host.log.count(QStringLiteral("won")), 1);
  QVERIFY(!s.data.GameRunning());
  QCOMPARE(shownMoves, finalMoves);
  QCOMPARE(shownScore, mCounters::ScoreFor(104, s.data.CurTime(), finalMoves));

  // Restart from the dialog: the won game is not recorded a second time.
  QVERIFY(s.life.NewGame(s.data.CurGName(), s.data.CurGNo()).Done());
  const QList<ScoreRecord> recorded = s.Recorded();
  QCOMPARE(recorded.size(), 1);
  QCOMPARE(recorded[0].Won, 1);
  QCOMPARE(recorded[0].Moves, finalMoves);
  QCOMPARE(recorded[0].Score, shownScore);
  QCOMPARE(recorded[0].Time, s.data.CurTime());
  QVERIFY(recorded[0].Score > 900);
}

void GameTest::nothingRecordedWithoutAGame() {
  Fixture s;
  QCOMPARE(s.life.EndGame(0).Outcome, GameOutcome::NoGame);
  QVERIFY(s.life.NewGame(QStringLiteral("Spider"), DealNumber::FromNumber(1)).Done());
  QVERIFY(s.life.EndGame(0).Done());
  QCOMPARE(s.life.EndGame(0).Outcome, GameOutcome::NoGame);  // Close twice
  QCOMPARE(s.Recorded().size(), 1);
  QCOMPARE(s.score.SesTop(), 1);
  QCOMPARE(s.table.GetTop(Home, 0), -1);  // the table is cleared
  QCOMPARE(s.life.Caption(), QStringLiteral("Lumbra [Spider] [Player1] [1]"));
}

// The deal lets window events run; a click on New, Restart or Close then
// must neither start another deal inside this one nor end a half-dealt game.
void GameTest::nothingStartsOrEndsDuringTheDeal() {
  Fixture s;
  QVERIFY(s.life.NewGame(QStringLiteral("Spider"), DealNumber::FromNumber(7)).Done());
  QList<GameOutcome> during;
  s.host.onEvents = [&] {
    if (!during.isEmpty()) return;
    during << s.life.NewGame(QStringLiteral("Plaza"), DealNumber::FromNumber(8)).Outcome;
    during << s.life.EndGame(0).Outcome;
  };
  QVERIFY(s.life.NewGame(QStringLiteral("Scarab"), DealNumber::FromNumber(9)).Done());
  QCOMPARE(during, (QList<GameOutcome>{GameOutcome::Busy, GameOutcome::Busy}));
  QCOMPARE(s.data.CurGName(), QStringLiteral("Scarab"));
  QVERIFY(s.data.GameRunning());
  QCOMPARE(s.Recorded().size(), 1);  // only the Spider game the restart ended
  QCOMPARE(s.data.GetRecent(1), QStringLiteral("Scarab"));
  QCOMPARE(s.data.GetRecent(2), QStringLiteral("Spider"));
}

// Closing the window while the cards are dealt clears the table, which
// stops the deal: that game never began and nothing of it is recorded.
void GameTest::aDealStoppedByClearingNeverBegins() {
  Fixture s;
  int events = 0;
  s.host.onEvents = [&] {
    if (++events == 80) s.table.ClearTable();
  };
  const GameAction a = s.life.NewGame(QStringLiteral("Spider"), DealNumber::FromNumber(3));
  QCOMPARE(a.Outcome, GameOutcome::Stopped);
  QVERIFY(!s.data.GameRunning());
  QCOMPARE(s.life.EndGame(0).Outcome, GameOutcome::NoGame);
  QCOMPARE(s.Recorded().size(), 0);
}

void GameTest::unloadableCustomGameKeepsTheCurrentGame() {
  Fixture s;
  QFile broken(s.data.AppDir() + QStringLiteral("Broken.gam"));
  QVERIFY(broken.open(QIODevice::WriteOnly));
  broken.write("not a game\r\n");
  broken.close();

  QVERIFY(s.life.NewGame(QStringLiteral("Spider"), DealNumber::FromNumber(3)).Done());
  s.MoveCards(2);
  const QList<int> table = s.Layout();
  const QString caption = s.life.Caption();

  for (const QString& name : {QStringLiteral("Broken"), QStringLiteral("Vanished")}) {
    const GameAction refused = s.life.NewGame(name, DealNumber::FromNumber(4));
    QCOMPARE(refused.Outcome, GameOutcome::NotLoaded);
    QVERIFY(refused.Message.contains(name));
  }
  QVERIFY(s.data.GameRunning());
  QCOMPARE(s.data.CurGName(), QStringLiteral("Spider"));
  QCOMPARE(s.Layout(), table);
  QCOMPARE(s.table.Journal().GetTransID(), 2);
  QCOMPARE(s.life.Caption(), caption);
  QCOMPARE(s.data.RecentCount(), 1);
  QVERIFY(s.Recorded().isEmpty());
}

void GameTest::unwritableScoreFileIsReported() {
  Fixture s;
  // A folder where the score file should be: the append cannot succeed.
  QVERIFY(QDir().mkpath(s.data.AppDir() + QStringLiteral("Player1.sre")));
  QVERIFY(s.life.NewGame(QStringLiteral("Spider"), DealNumber::FromNumber(5)).Done());
  const GameAction ended = s.life.EndGame(0);
  QVERIFY(ended.Done());
  QVERIFY(!ended.Message.isEmpty());
  QVERIFY(!s.data.GameRunning());

  // The same failure surfaces when a new game ends the old one.
  QVERIFY(s.life.NewGame(QStringLiteral("Spider"), DealNumber::FromNumber(5)).Done());
  const GameAction restarted = s.life.NewGame(QStringLiteral("Spider"), DealNumber::FromNumber(6));
  QVERIFY(restarted.Done());
  QVERIFY(!restarted.Message.isEmpty());
}

void GameTest::customNameCheckAndWriterAgree_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("fits");
  for (int bytes : {247, 248, 251, 252}) {
    QTest::newRow(qPrintable(QString("%1 bytes").arg(bytes))) << QString(bytes, u'g') << (bytes <= 251);
  }
  // Bytes count, not letters: 125 two-byte letters and one more byte.
  QTest::newRow("251 bytes, letters of two") << QString(125, u'\u00e9') + "g" << true;
  QTest::newRow("252 bytes, letters of two") << QString(126, u'\u00e9') << false;
}

void GameTest::customNameCheckAndWriterAgree() {
  QFETCH(QString, name);
  QFETCH(bool, fits);
  Fixture s;
  QCOMPARE(CustomNameProblem(name).isEmpty(), fits);
  // A name the check lets through is saved; the writer refuses the rest.
  QCOMPARE(s.custom.WriteGame(name.toStdString(), GameRules{}), fits);
  s.custom.Init();
  QCOMPARE(s.custom.TotalGames(), int16_t(fits ? 1 : 0));
  if (fits) QCOMPARE(s.custom.SelectGame(name.toStdString()), LoadResult::Ok);
}

// ---- Unfinished games -----------------------------------------------------

namespace {
// A game of 100 seconds with moves, a dealt row and one move taken back.
void PlayAWhile(Fixture& s, const QString& name) {
  QVERIFY(s.life.NewGame(name, DealNumber::FromText("0815")).Done());
  s.MoveCards(3);
  s.table.DealRow();
  s.MoveCards(2);
  int16_t speed = 0;
  s.table.Journal().Undo(speed);
  s.data.SetGameStartTime(QDateTime::currentDateTime().addSecs(-100));
}

// The same, kept as the window keeps it on closing.
void PlayAndSuspend(Fixture& s, const QString& name) {
  PlayAWhile(s, name);
  QVERIFY(s.resume.Suspend().Done());
}
}  // namespace

void GameTest::unfinishedGameContinuesExactly() {
  QList<int> layout;
  std::vector<TransRecord> journal;
  int32_t position = 0;
  int16_t moves = 0;
  {
    Fixture s;
    PlayAWhile(s, "Spider Two Suit");
    s.counters.UpdateCounters();
    layout = s.Layout();
    journal = s.table.Journal().Records();
    position = s.table.Journal().GetTransID();
    moves = s.data.CurMoves();
    QVERIFY(position < s.table.Journal().TransTop());
    QVERIFY(s.resume.Suspend().Done());
    QVERIFY(!s.data.GameRunning());
    QVERIFY(s.resume.Waiting());
  }
  Fixture s;                        // the next start
  QVERIFY(s.Recorded().isEmpty());  // keeping a game records nothing
  const QString offer = s.resume.Describe();
  QVERIFY2(offer.startsWith("Spider Two Suit, deal 0815, played by Player1: 0:01:4"), qPrintable(offer));
  QVERIFY(s.resume.Continue().Done());
  QVERIFY(s.data.GameRunning());
  QVERIFY(!s.resume.Waiting());
  QCOMPARE(s.Layout(), layout);
  QVERIFY(s.table.Journal().Records() == journal);
  QCOMPARE(s.table.Journal().GetTransID(), position);
  QCOMPARE(s.data.CurGNo(), DealNumber::FromText("0815"));
  QCOMPARE(s.data.CurMoves(), moves);
  QVERIFY(s.data.CurTime() >= 100 && s.data.CurTime() <= 102);
  // What was taken back can still be put forward.
  int16_t speed = 0;
  QVERIFY(s.table.Journal().Redo(speed));
  QVERIFY(s.life.EndGame(0).Done());
  QCOMPARE(s.Recorded().size(), 1);
}

void GameTest::unfinishedGameRefused_data() {
  QTest::addColumn<QString>("game");
  QTest::addColumn<QString>("damage");  // what happens to the file or the game
  QTest::addColumn<bool>("recorded");   // as lost, under the game's name
  QTest::addColumn<QString>("reason");
  QTest::newRow("cut short") << "Spider"
                             << "cut" << true << "damaged";
  QTest::newRow("not our file") << "Spider"
                                << "header" << false << "damaged";
  QTest::newRow("a move that does not fit the deal") << "Spider"
                                                     << "move" << true << "do not fit";
  QTest::newRow("position past the end") << "Spider"
                                         << "position" << true << "damaged";
  QTest::newRow("a name that leaves the data folder") << "Spider"
                                                      << "name" << false << "damaged";
  QTest::newRow("custom game changed since") << "Mine"
                                             << "rules" << true << "have changed";
  QTest::newRow("custom game deleted since") << "Mine"
                                             << "delete" << true << "Mine";
}

void GameTest::unfinishedGameRefused() {
  QFETCH(QString, game);
  QFETCH(QString, damage);
  QFETCH(bool, recorded);
  QFETCH(QString, reason);
  {
    Fixture s;
    QVERIFY(s.custom.WriteGame("Mine", GameRules{5, 3, 1, 13, 8, 1, 1}));
    PlayAndSuspend(s, game);
  }
  Fixture s;
  QFile file(s.resume.Path());
  QVERIFY(file.open(QIODevice::ReadOnly));
  QByteArray text = file.readAll();
  file.close();
  QList<QByteArray> lines = text.split('\n');
  if (damage == "cut") text.chop(20);
  if (damage == "header") text.replace("Lumbra", "Lumbro");
  if (damage == "move") lines[9] = "3,0,0,4,0,1,9,0,0,0\r", text = lines.join('\n');
  if (damage == "position") lines[6] = "Position,99\r", text = lines.join('\n');
  if (damage == "name") text.replace("Game,Spider", "Game,../Spider");
  if (damage == "rules") QVERIFY(s.custom.WriteGame("Mine", GameRules{5, 3, 1, 13, 9, 1, 1}));
  if (damage == "delete") QVERIFY(QFile::remove(QString::fromStdString(s.custom.FileFor("Mine").string())));
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(text);
  file.close();

  const GameAction a = s.resume.Continue();
  QCOMPARE(a.Outcome, GameOutcome::NotLoaded);
  QVERIFY2(a.Message.contains(reason), qPrintable(a.Message));
  QVERIFY(!s.data.GameRunning());
  QVERIFY(!s.resume.Waiting());
  const QList<ScoreRecord> r = s.Recorded();
  QCOMPARE(r.size(), recorded ? 1 : 0);
  if (recorded) {
    QCOMPARE(r[0].GameName, game);
    QCOMPARE(r[0].Won, int16_t(0));
    QVERIFY(r[0].Time >= 100);
  }
}

void GameTest::unfinishedGameGivenUp() {
  {
    Fixture s;
    PlayAndSuspend(s, "Scarab");
  }
  Fixture s;
  QVERIFY(s.resume.Abandon().Done());
  QVERIFY(!s.resume.Waiting());
  QVERIFY(!s.data.GameRunning());
  const QList<ScoreRecord> r = s.Recorded();
  QCOMPARE(r.size(), 1);
  QCOMPARE(r[0].GameName, QString("Scarab"));
  QCOMPARE(r[0].GameNo, DealNumber::FromText("0815"));
}

LUMBRA_TEST_MAIN(GameTest)
#include "test_game.moc"
