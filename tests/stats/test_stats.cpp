// The four records windows on the offscreen platform, over score files
// written into a temporary data folder and the real settings store.

#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>
#include <QValueAxis>
#include <QtTest>

#include "ChartControl.h"
#include "DialogRecordsHost.h"
#include "PlayDate.h"
#include "AnsweringHost.h"
#include "RecordsHost.h"
#include "TempStore.h"
#include "TimeText.h"
#include "cData.h"
#include "cScore.h"
#include "frmGameStat.h"
#include "frmHighScore.h"
#include "frmLogStat.h"
#include "frmSesStat.h"

using namespace lumbra;

namespace {

using lumbra::test::AnsweringHost;

// Builds a local date and time from its parts; the hour defaults to noon, so At(2026, 3, 15) is 15
// March 2026 at 12:00, well away from either midnight.
QDateTime At(int y, int mo, int d, int h = 12, int mi = 0) { return QDateTime(QDate(y, mo, d), QTime(h, mi)); }

// A fixed "now" for the windows: 15 March 2026, mid-morning.
const QDateTime kNow = At(2026, 3, 15, 10, 0);
// Captures `now` by value and returns a callable that gives that same instant on every call. A
// window built with it sees kNow whatever the real time is, so period lists and elapsed times are
// repeatable.
stats::Clock FixedClock(QDateTime now = kNow) {
  return [now] { return now; };
}

// One score record, in the order the brace lists below fill it: player, game, score, won flag (1
// shows as "Won", 0 as "Lost"), time in seconds (250 shows as "0:04:10") and moves. When left out,
// the date is an hour before kNow and the deal is number 7.
struct Game {
  QString player, game;
  int32_t score;
  int16_t won;
  int32_t time, moves;
  QDateTime when = kNow.addSecs(-3600);
  DealNumber deal = DealNumber::FromNumber(7);
};

// Collects the text of every column of one top-level row. The `item &&` test in the loop condition
// makes an out-of-range row give an empty list rather than a null dereference.
QStringList Row(const QTreeWidget* list, int row) {
  QStringList cells;
  const QTreeWidgetItem* item = list->topLevelItem(row);
  for (int c = 0; item && c < list->columnCount(); ++c) cells << item->text(c);
  return cells;
}

// Collects one column down all top-level rows; unlike Row it expects every row index it visits to
// exist, which the loop bound guarantees.
QStringList Column(const QTreeWidget* list, int column) {
  QStringList cells;
  for (int r = 0; r < list->topLevelItemCount(); ++r) cells << list->topLevelItem(r)->text(column);
  return cells;
}

// Returns the plain text of each list line in order, for comparing whole summaries at once.
QStringList Lines(const QListWidget* list) {
  QStringList lines;
  for (int r = 0; r < list->count(); ++r) lines << list->item(r)->text();
  return lines;
}

// Marks the cell a ranking is sorted by: it must be both bold and dark red (128, 0, 0); a bold
// cell in another colour, or a red one that is not bold, does not count.
bool IsKeyCell(const QTreeWidgetItem* item, int column) {
  return item->font(column).bold() && item->foreground(column).color() == QColor(128, 0, 0);
}

// Chart rows as whole numbers, one list per column.
QList<int> ChartColumn(const ChartControl* chart, int column) {
  // Values are truncated to whole numbers by the cast, so 12.9 would read as 12. Columns are
  // counted from 1 here, as in ColumnLabel(1), and rows from 0.
  QList<int> values;
  for (int r = 0; r < chart->Rows(); ++r) values << static_cast<int>(chart->Value(r, column));
  return values;
}

// Selects a combo entry by its exact text, which fires the window's own change handling. If the
// text is absent, QVERIFY2 records the failure with that text and returns from Choose before the
// index is changed.
void Choose(QComboBox* choice, const QString& text) {
  const int i = choice->findText(text);
  QVERIFY2(i >= 0, qPrintable(text));
  choice->setCurrentIndex(i);
}

// Returns the whole file, or an empty array when it cannot be opened, so a missing file compares
// equal to empty content.
QByteArray ReadFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

// QtTest runs each private slot as one test and calls init before each, so every test starts from
// a wiped store and an empty data folder.
class StatsTest : public QObject {
  Q_OBJECT

 private:
  // The catalogue the windows list, and a roster whose first player is current.
  void Setup(cData& data, const QStringList& players,
             const QStringList& games = {QStringLiteral("Spider"), QStringLiteral("Scarab"), QStringLiteral("Plaza")}) {
    // The catalogue name "Lumbra" is the one the export report later starts with. The game count
    // is the list size, narrowed to int16_t.
    data.InitCD(QStringLiteral("Lumbra"), static_cast<int16_t>(games.size()), QString());
    // Games are stored in slots numbered from 1 in the given order, which is the order the windows
    // list them: Spider, Scarab, Plaza.
    for (int g = 0; g < games.size(); ++g) data.SetGame(g + 1, games[g]);
    // Only the first player is passed `true`, making it the current player. Each store must
    // succeed or the test fails here.
    for (int i = 0; i < players.size(); ++i) QVERIFY(data.SetPlayer(i + 1, players[i], i == 0));
  }
  // Turns a Game into a ScoreRecord, with the date formatted by PlayDate::Text, and appends it to
  // that player's score file. The append result's Ok flag must be set.
  void Record(cScore& score, const Game& g) {
    ScoreRecord r;
    r.PlayDate = PlayDate::Text(g.when);
    r.Player = g.player;
    r.GameName = g.game;
    r.GameNo = g.deal;
    r.Score = g.score;
    r.Won = g.won;
    r.Time = g.time;
    r.Moves = g.moves;
    QVERIFY2(score.AppendScore(r).Ok, "append failed");
  }
  // Records are appended in list order. That file order is the "table order" the tests rely on,
  // for example for which of two equal scores ranks first.
  void Records(cScore& score, const QList<Game>& games) {
    for (const Game& g : games) Record(score, g);
  }

 private slots:
  // A cData made only to learn AppDir. The folder is deleted and recreated so no score file from
  // an earlier test can leak into this one.
  void init() {
    test::WipeStore();
    // US English fixes the formats the expected strings assume, such as "2/20/26" for dates and
    // "Mar 11" for day names.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    cData data;
    QDir(data.AppDir()).removeRecursively();
    QVERIFY(QDir().mkpath(data.AppDir()));
  }

  // ---- High scores ------------------------------------------------------------

  void highScoreRankings() {
    // Ann has three records and Bob two, all on one morning, so ties can only be broken by record
    // order.
    cData data;
    cScore score(data);
    Setup(data, {QStringLiteral("Ann"), QStringLiteral("Bob")});
    const QDateTime day = At(2026, 2, 20, 9, 30);
    Records(score, {
                       {"Ann", "Spider", 500, 1, 300, 100, day},
                       {"Ann", "Spider", 200, 0, 400, 90, day},                             // lost, but it scored
                       {"Ann", "Scarab", 0, 1, 50, 80, day, DealNumber::FromText("0815")},  // won, scored nothing
                       {"Bob", "Spider", 500, 1, 250, 100, day},
                       {"Bob", "Plaza", -5, 0, 100, 10, day},
                   });
    // Set after the records and before the window is built, because the window picks its starting
    // choices when it is constructed.
    data.SetCurPlayer(QStringLiteral("Bob"));
    data.SetCurGName(QStringLiteral("Scarab"));
    frmHighScore w(data, score);

    // The window opens on its first tab.
    QCOMPARE(w.SSTab1()->currentIndex(), 0);
    QCOMPARE(w.SSTab1()->tabText(3), QStringLiteral("Finished Games"));
    // Of equal scores the later record ranks first; the lost game is listed.
    QCOMPARE(w.lvTop()->topLevelItemCount(), 3);
    // Columns are game, player, score, time, moves, result, date and deal. Bob's 500 ranks above
    // Ann's equal 500 because his record was appended later; 250 s shows as 0:04:10, and the deal
    // defaults to 7.
    QCOMPARE(Row(w.lvTop(), 0), (QStringList{"Spider", "Bob", "500", "0:04:10", "100", "Won", "2/20/26", "7"}));
    QCOMPARE(Column(w.lvTop(), 1), (QStringList{"Bob", "Ann", "Ann"}));
    QCOMPARE(Column(w.lvTop(), 5), (QStringList{"Won", "Won", "Lost"}));
    // In the overall list the key cell is the score column (2), not the time column.
    QVERIFY(IsKeyCell(w.lvTop()->topLevelItem(2), 2));
    QVERIFY(!IsKeyCell(w.lvTop()->topLevelItem(2), 3));

    // The game choice starts on the current game; a game that scored nothing
    // has nothing to rank.
    QCOMPARE(w.imcGames()->currentText(), QStringLiteral("Scarab"));
    // Scarab's only record is Ann's won game scoring 0, so the Scarab ranking has no rows at all.
    QCOMPARE(w.lvGames()->topLevelItemCount(), 0);
    Choose(w.imcGames(), QStringLiteral("Spider"));
    // Spider ranks 500 (Bob), 500 (Ann), 200 (Ann), numbered 1 to 3 in the first column.
    QCOMPARE(Column(w.lvGames(), 0), (QStringList{"1", "2", "3"}));
    QCOMPARE(Column(w.lvGames(), 1), (QStringList{"Bob", "Ann", "Ann"}));
    QVERIFY(IsKeyCell(w.lvGames()->topLevelItem(0), 2));

    // The player choice starts on the current player; a negative score is no rank.
    QCOMPARE(w.imcPlayer()->currentText(), QStringLiteral("Bob"));
    // Bob has Spider 500 and Plaza -5; only the Spider game is ranked.
    QCOMPARE(w.lvPlayer()->topLevelItemCount(), 1);
    Choose(w.imcPlayer(), QStringLiteral("Ann"));
    QCOMPARE(Column(w.lvPlayer(), 1), (QStringList{"Spider", "Spider"}));
    QCOMPARE(Column(w.lvPlayer(), 2), (QStringList{"500", "200"}));

    // Finished games: won games only; by moves and time a won game that
    // scored nothing is ranked too, and the key cell is the marked one.
    QCOMPARE(w.imcFin()->currentText(), QStringLiteral("Score"));
    // Ranked by score, only the two won 500s appear; the won game scoring 0 is excluded. In this
    // list the player is in column 2 and the score in column 3.
    QCOMPARE(Column(w.lvFin(), 3), (QStringList{"500", "500"}));
    QCOMPARE(Column(w.lvFin(), 2), (QStringList{"Bob", "Ann"}));
    QVERIFY(IsKeyCell(w.lvFin()->topLevelItem(0), 3));
    // By moves, fewest first: Ann's Scarab win with 80 moves on deal "0815", then the two 100-move
    // wins, the later record first. Column 5 holds moves.
    Choose(w.imcFin(), QStringLiteral("Moves"));
    QCOMPARE(Column(w.lvFin(), 5), (QStringList{"80", "100", "100"}));
    QCOMPARE(Column(w.lvFin(), 2), (QStringList{"Ann", "Bob", "Ann"}));
    QCOMPARE(Row(w.lvFin(), 0).last(), QStringLiteral("0815"));
    QVERIFY(IsKeyCell(w.lvFin()->topLevelItem(0), 5));
    QVERIFY(!IsKeyCell(w.lvFin()->topLevelItem(0), 3));
    // By time, shortest first: 50 s, 250 s and 300 s, shown as 0:00:50, 0:04:10 and 0:05:00. The
    // key cell is column 4.
    Choose(w.imcFin(), QStringLiteral("Time"));
    QCOMPARE(Column(w.lvFin(), 4), (QStringList{"0:00:50", "0:04:10", "0:05:00"}));
    QVERIFY(IsKeyCell(w.lvFin()->topLevelItem(1), 4));
  }

  // With no score files every list is empty. A current game name missing from the catalogue makes
  // the game choice fall back to the first game, and the player choice stays on Ann, made current
  // by Setup.
  void highScoreWithoutScoreFiles() {
    cData data;
    cScore score(data);
    Setup(data, {QStringLiteral("Ann"), QStringLiteral("Bob")});
    data.SetCurGName(QStringLiteral("A Deleted Custom Game"));
    frmHighScore w(data, score);
    for (QTreeWidget* list : {w.lvTop(), w.lvGames(), w.lvPlayer(), w.lvFin()}) QCOMPARE(list->topLevelItemCount(), 0);
    QCOMPARE(w.imcGames()->count(), 3);
    QCOMPARE(w.imcGames()->currentText(), QStringLiteral("Spider"));
    QCOMPARE(w.imcPlayer()->count(), 2);
    QCOMPARE(w.imcPlayer()->currentText(), QStringLiteral("Ann"));
  }

  // ---- Game statistics ----------------------------------------------------------

  void gameStatSummary_data() {
    // Each row gives the records, the thirteen expected summary lines, and the first row of
    // chGen1's three columns (score, moves, time).
    QTest::addColumn<QList<Game>>("games");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QList<int>>("totalsChart");
    QTest::newRow("no records") << QList<Game>{} << QStringList{"Games Played : 0",        "Games Won : 0",
                                                                "Games Lost : 0",          "Total Moves : 0",
                                                                "Total Score : 0",         "Total Time : 0:00:00",
                                                                "Moves Per Game : 0",      "Score Per Game : 0",
                                                                "Time Per Game : 0:00:00", "Games Per Hour : 0",
                                                                "Moves Per Hour : 0",      "Score Per Hour : 0",
                                                                "Winning Percentage : 0%"}
                                << QList<int>{0, 0, 0};
    // Totals: score 500+300-20 = 780, moves 300, time 1800 s = 0:30:00. Per game that is 260, 100
    // and 600 s. Three games in half an hour gives 6 games, 600 moves and 1560 score per hour, and
    // 2 of 3 won gives 66.67%.
    QTest::newRow("two won of three")
        << QList<Game>{{"Ann", "Spider", 500, 1, 600, 100},
                       {"Ann", "Scarab", 300, 1, 900, 120},
                       {"Ann", "Spider", -20, 0, 300, 80}}
        << QStringList{"Games Played : 3",           "Games Won : 2",        "Games Lost : 1",
                       "Total Moves : 300",          "Total Score : 780",    "Total Time : 0:30:00",
                       "Moves Per Game : 100",       "Score Per Game : 260", "Time Per Game : 0:10:00",
                       "Games Per Hour : 6",         "Moves Per Hour : 600", "Score Per Hour : 1560",
                       "Winning Percentage : 66.67%"}
        << QList<int>{780, 300, 1800};
    // A losing history charts its score at 0 rather than below the axis.
    QTest::newRow("negative total") << QList<Game>{{"Ann", "Spider", -30, 0, 60, 10}}
                                    << QStringList{"Games Played : 1",        "Games Won : 0",
                                                   "Games Lost : 1",          "Total Moves : 10",
                                                   "Total Score : -30",       "Total Time : 0:01:00",
                                                   "Moves Per Game : 10",     "Score Per Game : -30",
                                                   "Time Per Game : 0:01:00", "Games Per Hour : 60",
                                                   "Moves Per Hour : 600",    "Score Per Hour : -1800",
                                                   "Winning Percentage : 0%"}
                                    << QList<int>{0, 10, 60};
  }

  // The host is an AnsweringHost, which stands in for the window's dialogs; the fixed clock makes
  // the summary independent of the real time.
  void gameStatSummary() {
    QFETCH(QList<Game>, games);
    QFETCH(QStringList, lines);
    QFETCH(QList<int>, totalsChart);
    cData data;
    cScore score(data);
    Setup(data, {QStringLiteral("Ann")});
    Records(score, games);
    AnsweringHost host;
    frmGameStat w(data, score, nullptr, &host, FixedClock());
    QCOMPARE(Lines(w.lvGeneral()), lines);
    QCOMPARE(w.chGen()->Columns(), 2);
    // mid(6) drops the leading "Games ", so "Games Won : 2" becomes "Won : 2". The summary chart's
    // two columns are labelled with the won and lost counts.
    QCOMPARE(w.chGen()->ColumnLabel(1), lines[1].mid(6));  // "Won : n"
    QCOMPARE(w.chGen()->ColumnLabel(2), lines[2].mid(6));
    QCOMPARE(w.chGen1()->ColumnLabel(3), QStringLiteral("Time"));
    // Compares the totals chart's first row, columns 1 to 3, as one list.
    QCOMPARE((QList<int>{ChartColumn(w.chGen1(), 1)[0], ChartColumn(w.chGen1(), 2)[0], ChartColumn(w.chGen1(), 3)[0]}),
             totalsChart);
  }

  // Ann plays three Spider games and Bob eighty Plaza games; the Scarab row must come out empty.
  void gameStatGamesAndPlayers() {
    cData data;
    cScore score(data);
    Setup(data, {QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cy")});
    Records(score,
            {{"Ann", "Spider", 100, 1, 60, 10}, {"Ann", "Spider", 5, 0, 60, 10}, {"Ann", "Spider", 5, 0, 60, 10}});
    // Eighty games of one kind: the chart draws the first fifty in table order.
    for (int i = 1; i <= 80; ++i) Record(score, {"Bob", "Plaza", i, static_cast<int16_t>(i % 2), i, 2 * i});
    data.SetCurGName(QStringLiteral("Spider"));
    AnsweringHost host;
    frmGameStat w(data, score, nullptr, &host, FixedClock());

    QCOMPARE(w.lvGames()->topLevelItemCount(), 3);
    // Columns are game, played, won, lost, time, moves, score and win percentage. For Spider: 1 of
    // 3 won is 33.33%, 180 s is 0:03:00, moves total 30 and score 110.
    QCOMPARE(Row(w.lvGames(), 0), (QStringList{"Spider", "3", "1", "2", "0:03:00", "30", "110", "33.33%"}));
    QCOMPARE(Row(w.lvGames(), 1), (QStringList{"Scarab", "0", "0", "0", "0:00:00", "0", "0", "0%"}));
    // Plaza: 80 played, 40 won, 40 lost, and 50% won.
    QCOMPARE(Row(w.lvGames(), 2).mid(1, 3), (QStringList{"80", "40", "40"}));
    QCOMPARE(Row(w.lvGames(), 2).last(), QStringLiteral("50%"));
    // Players' percentages are whole numbers; a player without a file shows zeros.
    QCOMPARE(Row(w.lvPlayer(), 0), (QStringList{"Ann", "3", "1", "2", "0:03:00", "30", "110", "33%"}));
    QCOMPARE(Row(w.lvPlayer(), 2), (QStringList{"Cy", "0", "0", "0", "0:00:00", "0", "0", "0%"}));

    QCOMPARE(w.imcGames()->currentText(), QStringLiteral("Spider"));
    QCOMPARE(w.chGames()->ColumnLabel(1), QStringLiteral("Won : 1"));
    QCOMPARE(w.chGames()->ColumnLabel(2), QStringLiteral("Lost : 2"));
    // chGames1 column 1 holds each game's score in table order.
    QCOMPARE(ChartColumn(w.chGames1(), 1), (QList<int>{100, 5, 5}));
    Choose(w.imcGames(), QStringLiteral("Plaza"));
    // Of Plaza's eighty records only fifty rows are charted: scores 1 to 50, and the last row's
    // moves are 2 × 50 = 100.
    QCOMPARE(w.chGames1()->Rows(), 50);
    QCOMPARE(ChartColumn(w.chGames1(), 1).first(), 1);
    QCOMPARE(ChartColumn(w.chGames1(), 1).last(), 50);
    QCOMPARE(ChartColumn(w.chGames1(), 2).last(), 100);
    QCOMPARE(w.chGames1()->ColumnLabel(2), QStringLiteral("Moves"));
    // Fifty points are too many to name each: every few are named, the first too.
    auto* names = qobject_cast<QCategoryAxis*>(w.chGames1()->chart()->axes(Qt::Horizontal).value(0));
    QVERIFY(names);
    QCOMPARE(names->categoriesLabels().value(0), QStringLiteral("1"));
    QCOMPARE(w.lvGames()->topLevelItemCount(), 3);  // the list stays

    QCOMPARE(w.imcPlayer()->currentText(), QStringLiteral("Ann"));
    Choose(w.imcPlayer(), QStringLiteral("Bob"));
    QCOMPARE(w.chPlayer()->ColumnLabel(1), QStringLiteral("Won : 40"));
    // Bob's total score is 1 + 2 + … + 80 = 80 × 81 / 2 = 3240.
    QCOMPARE(w.chPlayer1()->Value(0, 1), 80.0 * 81 / 2);
  }

  // Each row gives a period choice, the list's first header, the five period names ending at kNow
  // (15 March 2026), and the games played in each.
  void gameStatPeriods_data() {
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QList<int>>("played");
    QTest::newRow("days") << "Last 5 Days"
                          << "Day" << QStringList{"Mar 11", "Mar 12", "Mar 13", "Mar 14", "Mar 15"}
                          << QList<int>{0, 0, 0, 1, 1};
    // Months: 30 Nov counts for Nov 25, 20 Jan for Jan 26, and both March games for Mar 26. 31 Oct
    // falls before the five months and is not counted.
    QTest::newRow("months") << "Last 5 Months"
                            << "Month" << QStringList{"Nov 25", "Dec 25", "Jan 26", "Feb 26", "Mar 26"}
                            << QList<int>{1, 0, 1, 0, 2};
    // Years: 2025 holds the October and November games and 2026 the other three.
    QTest::newRow("years") << "Last 5 Years"
                           << "Year" << QStringList{"2022", "2023", "2024", "2025", "2026"}
                           << QList<int>{0, 0, 0, 2, 3};
  }

  void gameStatPeriods() {
    QFETCH(QString, choice);
    QFETCH(QString, caption);
    QFETCH(QStringList, labels);
    QFETCH(QList<int>, played);
    cData data;
    cScore score(data);
    Setup(data, {QStringLiteral("Ann")});
    Records(score, {
                       {"Ann", "Spider", 10, 1, 60, 5, At(2026, 3, 14, 23, 59)},  // yesterday, late
                       {"Ann", "Spider", 20, 0, 60, 5, At(2026, 3, 15, 8, 0)},
                       {"Ann", "Spider", 30, 1, 60, 5, At(2026, 1, 20)},
                       {"Ann", "Spider", 40, 0, 60, 5, At(2025, 11, 30)},
                       {"Ann", "Spider", 50, 0, 60, 5, At(2025, 10, 31)},
                   });
    AnsweringHost host;
    frmGameStat w(data, score, nullptr, &host, FixedClock());
    // The date choice starts on "Last 5 Days" before the row's own choice is selected.
    QCOMPARE(w.imcDate()->currentText(), QStringLiteral("Last 5 Days"));
    Choose(w.imcDate(), choice);
    QCOMPARE(w.lvDate()->headerItem()->text(0), caption);
    QCOMPARE(Column(w.lvDate(), 0), labels);
    QStringList playedText;
    for (int p : played) playedText << QString::number(p);
    QCOMPARE(Column(w.lvDate(), 1), playedText);
    // The count chart's column 1 matches the played counts row for row.
    QCOMPARE(ChartColumn(w.chDate(), 1), played);
    QCOMPARE(w.chDate()->ColumnLabel(2), QStringLiteral("Won"));
    QCOMPARE(w.chDate1()->Rows(), 5);
    QCOMPARE(w.chDate1()->ColumnLabel(1), QStringLiteral("Score"));
  }

  // After an export the window still computes every choice from the files
  // it loaded, not from a table the export emptied.
  void gameStatExportKeepsItsFigures() {
    // Three records spread over 13 to 15 March, so "Last 10 Days" later has one game on each of
    // its last three days.
    cData data;
    cScore score(data);
    Setup(data, {QStringLiteral("Ann"), QStringLiteral("Bob")});
    Records(score, {{"Ann", "Spider", 100, 1, 60, 10, At(2026, 3, 15, 8, 0)},
                    {"Ann", "Scarab", 50, 0, 60, 10, At(2026, 3, 13, 8, 0)},
                    {"Bob", "Scarab", 70, 1, 60, 10, At(2026, 3, 14, 8, 0)}});
    QTemporaryDir out;
    AnsweringHost host;
    frmGameStat w(data, score, nullptr, &host, FixedClock());

    // An empty save name makes the export write nothing and report neither information nor errors.
    host.saveAs = QString();  // cancelled: nothing written, nothing said
    w.cmdExport()->click();
    QVERIFY(host.informed.isEmpty() && host.errors.isEmpty());
    QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList{});

    // Given a path, the export writes there and reports one message that names the file.
    host.saveAs = out.filePath(QStringLiteral("board.txt"));
    w.cmdExport()->click();
    QCOMPARE(host.informed, QStringList{"Statistics Successfully Exported to " + host.saveAs});
    const QString report = QString::fromUtf8(ReadFile(host.saveAs));
    // The report starts with the catalogue name from Setup and uses CRLF line ends. Its rows are
    // padded into fixed-width columns, as the exact spacing checked below shows.
    QVERIFY(report.startsWith(QStringLiteral("Lumbra Score Board\r\n \r\n")));
    QVERIFY(report.contains(QStringLiteral("\r\nAnn            2             1             1            0:02:00")));
    QVERIFY(report.contains(QStringLiteral("\r\nScarab                    2                1            0:02:00")));

    // After the export, Scarab still charts Ann's lost 50 and Bob's won 70 in table order.
    Choose(w.imcGames(), QStringLiteral("Scarab"));
    QCOMPARE(w.chGames()->ColumnLabel(1), QStringLiteral("Won : 1"));
    QCOMPARE(ChartColumn(w.chGames1(), 1), (QList<int>{50, 70}));
    Choose(w.imcPlayer(), QStringLiteral("Bob"));
    QCOMPARE(w.chPlayer()->ColumnLabel(1), QStringLiteral("Won : 1"));
    Choose(w.imcDate(), QStringLiteral("Last 10 Days"));
    // "Last 10 Days" runs from 6 to 15 March; mid(7) keeps the last three days, one game on each.
    QCOMPARE(Column(w.lvDate(), 1).mid(7), (QStringList{"1", "1", "1"}));

    // Clearing asks first; No keeps every file, Yes removes them and the
    // window goes on showing what it loaded.
    host.answer = false;
    w.cmdClear()->click();
    QVERIFY(QFile::exists(score.ScorePath(QStringLiteral("Ann"))));
    QCOMPARE(host.informed.size(), 1);
    // Answering Yes deletes both players' files and reports it, yet the Spider chart still shows
    // what was loaded at construction.
    host.answer = true;
    w.cmdClear()->click();
    QVERIFY(!QFile::exists(score.ScorePath(QStringLiteral("Ann"))));
    QVERIFY(!QFile::exists(score.ScorePath(QStringLiteral("Bob"))));
    QCOMPARE(host.informed.last(), QStringLiteral("Statistics, High Score and Log have been Cleared."));
    Choose(w.imcGames(), QStringLiteral("Spider"));
    QCOMPARE(w.chGames()->ColumnLabel(1), QStringLiteral("Won : 1"));
  }

  // The export's own dialog: "Scoreboard" proposed, the text filter, ".txt"
  // added to a bare name, and an existing file replaced only on Yes.
  void exportSaveDialog() {
    // An existing "old.txt" containing "keep" lets the test check that refusing the overwrite
    // question leaves the file alone.
    QTemporaryDir out;
    QFile existing(out.filePath(QStringLiteral("old.txt")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("keep");
    existing.close();
    // A host that shows real modal dialogs; on the offscreen platform the test drives them through
    // timers.
    DialogRecordsHost host(QStringLiteral("Lumbra"), nullptr);
    QStringList seen;
    // Must be called before AskSaveFileName, which blocks in the dialog's own event loop. The
    // zero-delay timer then runs inside that loop. It records the proposed file name and filters,
    // points the dialog at the temporary folder, and rejects it for an empty name; otherwise it
    // selects the name and accepts.
    auto answer = [&](const QString& name, bool thenOverwrite) {
      QTimer::singleShot(0, [&, name, thenOverwrite] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        seen << QFileInfo(dialog->selectedFiles().value(0)).fileName() << dialog->nameFilters().join('|');
        dialog->setDirectory(out.path());
        if (name.isEmpty()) return dialog->reject();
        dialog->selectFile(name);
        // Queued before the accept so it runs after any overwrite question has opened. If a
        // message box is modal it is answered, and a further timer rejects the file dialog if it
        // is still visible, so AskSaveFileName can return.
        QTimer::singleShot(0, [&, dialog, thenOverwrite] {
          // The overwrite question, when there is one: answer it, then
          // give up on the dialog if it stays open.
          if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            seen << QStringLiteral("asked");
            box->button(thenOverwrite ? QMessageBox::Yes : QMessageBox::No)->click();
            QTimer::singleShot(0, dialog, [dialog] {
              if (dialog->isVisible()) dialog->reject();
            });
          }
        });
        // accept is virtual, so the file dialog's own accept runs even through the QDialog
        // pointer.
        static_cast<QDialog*>(dialog)->accept();  // as the Save button does
      });
    };

    // Cancelled: an empty result. The proposal shows ".txt" added to "Scoreboard", and the
    // "|"-separated filter arrives as the single filter "Text File (*.txt)".
    answer(QString(), false);
    QCOMPARE(host.AskSaveFileName(QStringLiteral("Scoreboard"), QStringLiteral("Text File (*.txt) |*.txt")), QString());
    QCOMPARE(seen, (QStringList{"Scoreboard.txt", "Text File (*.txt)"}));

    // A bare "stats" comes back as the full path with ".txt" added.
    answer(QStringLiteral("stats"), false);
    QCOMPARE(host.AskSaveFileName(QStringLiteral("Scoreboard"), QStringLiteral("Text File (*.txt) |*.txt")),
             out.filePath(QStringLiteral("stats.txt")));

    // Cleared so that "asked" can only come from this run.
    seen.clear();
    answer(QStringLiteral("old.txt"), false);
    // Answering No to the overwrite question gives an empty result, and the old file still reads
    // "keep".
    QCOMPARE(host.AskSaveFileName(QStringLiteral("Scoreboard"), QStringLiteral("Text File (*.txt) |*.txt")), QString());
    QVERIFY(seen.contains(QStringLiteral("asked")));
    QCOMPARE(ReadFile(existing.fileName()), QByteArray("keep"));

    // Answering Yes returns the existing file's path.
    answer(QStringLiteral("old.txt"), true);
    QCOMPARE(host.AskSaveFileName(QStringLiteral("Scoreboard"), QStringLiteral("Text File (*.txt) |*.txt")),
             existing.fileName());
  }

  // ---- Session statistics ----------------------------------------------------

  void sessionWithARunningGame() {
    // The session began 3725 s before kNow, which shows as 1:02:05.
    cData data;
    cScore score(data);
    Setup(data, {QStringLiteral("Ann")});
    data.SetSesStartTime(kNow.addSecs(-3725));
    // Three finished Spider games with deals 101 to 103, taking 60i seconds, 10i moves and scoring
    // 100i. Only game 2 is passed a 0 won flag, so it is the one lost.
    for (int i = 1; i <= 3; ++i) {
      data.SetCurGName(QStringLiteral("Spider"));
      data.SetCurGNo(DealNumber::FromNumber(100 + i));
      data.SetCurTime(60 * i);
      data.SetCurMoves(static_cast<int16_t>(10 * i));
      data.SetCurScore(static_cast<int16_t>(100 * i));
      score.AddSesGame(static_cast<int16_t>(i == 2 ? 0 : 1));
    }
    // A fourth game is left running: Plaza, deal "0042", 30 s, 4 moves, score 12.
    data.SetCurGName(QStringLiteral("Plaza"));
    data.SetCurGNo(DealNumber::FromText("0042"));
    data.SetGameStartTime(kNow.addSecs(-30));
    data.SetCurTime(30);
    data.SetCurMoves(4);
    data.SetCurScore(12);
    data.SetGameRunning(true);
    frmSesStat w(data, score, nullptr, FixedClock());

    // The window refreshes itself every 500 ms.
    QCOMPARE(w.Timer1.interval(), 500);
    QVERIFY(w.Timer1.isActive());
    // The running game is not counted: three played, one lost, and a total score of 600.
    QCOMPARE(w.SessionLabel(1)->text(), QStringLiteral("Games Played : 3"));
    QCOMPARE(w.SessionLabel(3)->text(), QStringLiteral("Games Lost : 1"));
    QCOMPARE(w.SessionLabel(4)->text(), QStringLiteral("Total Score : 600"));
    QCOMPARE(w.lblSesElapsedTime()->text(), QStringLiteral("Time Elapsed : 1:02:05"));
    QCOMPARE(w.GameLabel(2)->text(), QStringLiteral("Game Number : 0042"));
    QCOMPARE(w.chSummary()->ColumnLabel(1), QStringLiteral("Won : 2"));

    // Four rows, the running game last. Columns are game, deal, player, time, moves, result and
    // score; row 1 is the lost game 2 (deal 102, 120 s, 20 moves, 200).
    QCOMPARE(w.lvSession()->topLevelItemCount(), 4);
    QCOMPARE(Row(w.lvSession(), 1), (QStringList{"Spider", "102", "Ann", "0:02:00", "20", "Lost", "200"}));
    QCOMPARE(Row(w.lvSession(), 3), (QStringList{"Plaza", "0042", "Ann", "0:00:30", "4", "Running", "12"}));
    // The running game is drawn in (120, 0, 0) in both lists; finished games are not.
    QCOMPARE(w.lvSession()->topLevelItem(3)->foreground(0).color(), QColor(120, 0, 0));
    QCOMPARE(Column(w.lvSesChart(), 0), (QStringList{"1", "2", "3", "4"}));
    QCOMPARE(w.lvSesChart()->topLevelItem(3)->foreground(2).color(), QColor(120, 0, 0));
    QVERIFY(w.lvSesChart()->topLevelItem(2)->foreground(2).color() != QColor(120, 0, 0));
    QCOMPARE(w.chChart()->Rows(), 4);
    // The chart includes the running game with its current figures: column 1 is score, column 2
    // moves and column 3 time.
    QCOMPARE(ChartColumn(w.chChart(), 1), (QList<int>{100, 200, 300, 12}));
    QCOMPARE(ChartColumn(w.chChart(), 3), (QList<int>{60, 120, 180, 30}));

    // The clock moves on: time and score follow, moves wait for a new window.
    data.SetCurTime(3601);
    data.SetCurMoves(9);
    data.SetCurScore(-3);
    w.Tick();
    QCOMPARE(Row(w.lvSession(), 3), (QStringList{"Plaza", "0042", "Ann", "1:00:01", "4", "Running", "-3"}));
    QCOMPARE(Row(w.lvSesChart(), 3), (QStringList{"4", "1:00:01", "4", "-3"}));
    QCOMPARE(w.lblGameTime()->text(), QStringLiteral("Time Elapsed : 1:00:01"));
    QCOMPARE(w.lblGameScore()->text(), QStringLiteral("Score : -3"));
    QCOMPARE(w.chChart()->Value(3, 3), 30.0);
    w.cmdRefresh()->click();
    // Refresh reloads the chart, bringing in the new moves (9) and time (3601).
    QCOMPARE(ChartColumn(w.chChart(), 2), (QList<int>{10, 20, 30, 9}));
    QCOMPARE(w.chChart()->Value(3, 3), 3601.0);
    QCOMPARE(w.chChart()->ColumnLabel(3), QStringLiteral("Time"));
  }

  // The session starts exactly at kNow, so no time has elapsed and no game has been played.
  void sessionRightAfterStartUp() {
    cData data;
    cScore score(data);
    Setup(data, {QStringLiteral("Ann")});
    data.SetSesStartTime(kNow);
    frmSesStat w(data, score, nullptr, FixedClock());
    QCOMPARE(w.lvSession()->topLevelItemCount(), 0);
    QCOMPARE(w.lvSesChart()->topLevelItemCount(), 0);
    QCOMPARE(w.SessionLabel(1)->text(), QStringLiteral("Games Played : 0"));
    QCOMPARE(w.lblSesElapsedTime()->text(), QStringLiteral("Time Elapsed : 0:00:00"));
    // With no games the chart still holds one zero row; neither RefreshChart nor Tick adds rows to
    // it.
    QCOMPARE(w.chChart()->Rows(), 1);
    QCOMPARE(ChartColumn(w.chChart(), 1), QList<int>{0});
    w.RefreshChart();
    w.Tick();
    QCOMPARE(w.chChart()->Rows(), 1);
  }

  // ---- Log ----------------------------------------------------------------------

  // ---- The chart -------------------------------------------------------------

  void chartNamesAndScale_data() {
    // Each row gives the number of points, a label pattern, the value range, the widget width,
    // whether every name should show, and the expected scale step.
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("name");  // %1 is the point's number
    QTest::addColumn<double>("lo");
    QTest::addColumn<double>("hi");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("everyName");
    QTest::addColumn<double>("step");  // of the value scale
    QTest::newRow("three games of few wins") << 3 << "Game %1" << 0.0 << 2.0 << 400 << true << 1.0;
    QTest::newRow("nothing won yet") << 1 << "%1" << 0.0 << 0.0 << 400 << true << 1.0;
    QTest::newRow("thirty days") << 30 << "Mar %1" << 0.0 << 7.0 << 400 << false << 2.0;
    // The same thirty days at width 2400 leave room to name every point.
    QTest::newRow("thirty days, wide") << 30 << "Mar %1" << 0.0 << 7.0 << 2400 << true << 2.0;
    QTest::newRow("fifty records, seconds") << 50 << "%1" << 0.0 << 3600.0 << 500 << false << 1000.0;
    QTest::newRow("losing scores") << 5 << "%1" << -20.0 << 300.0 << 500 << true << 100.0;
  }

  // Builds a chart directly, without any window or score files.
  void chartNamesAndScale() {
    QFETCH(int, rows);
    QFETCH(QString, name);
    QFETCH(double, lo);
    QFETCH(double, hi);
    QFETCH(int, width);
    QFETCH(bool, everyName);
    QFETCH(double, step);
    ChartControl chart;
    chart.resize(width, 300);
    QVector<QVector<double>> table;
    QStringList labels;
    for (int r = 0; r < rows; ++r) {
      // The lowest and highest values sit on the first and last points.
      const double v = rows == 1 ? hi : lo + (hi - lo) * r / (rows - 1);
      table.push_back({v, std::max(lo, v / 2)});
      // Names are zero-padded to two digits ("Game 01", "Mar 07") so all have the same width.
      labels << name.arg(r + 1, 2, 10, QLatin1Char('0'));
    }
    chart.SetData(table);
    chart.SetColumnLabel(1, QStringLiteral("Played"));
    chart.SetColumnLabel(2, QStringLiteral("Won"));
    chart.SetRowLabels(labels);
    QCOMPARE(chart.ColumnLabel(2), QStringLiteral("Won"));

    // Names are never cut short: all of them when they fit, otherwise every few.
    const auto axes = chart.chart()->axes(Qt::Horizontal);
    QCOMPARE(axes.size(), 1);
    auto* x = qobject_cast<QCategoryAxis*>(axes.first());
    QVERIFY(x);
    QCOMPARE(chart.NameStep() == 1, everyName);
    const QStringList shown = x->categoriesLabels();
    // Shown names are every NameStep-th one starting from the first, so their count is rows
    // divided by the step, rounded up: 30 names at step 3 gives 10.
    QCOMPARE(shown.size(), (rows + chart.NameStep() - 1) / chart.NameStep());
    for (int i = 0; i < shown.size(); ++i) QCOMPARE(shown[i], labels[i * chart.NameStep()]);
    const QFontMetrics fm(x->labelsFont());
    // Uses the last name's width for every name; the padding makes them equal, and together they
    // must fit within the widget width.
    QVERIFY(shown.size() * fm.horizontalAdvance(labels.last()) < width);

    // The value scale runs in whole steps and holds every bar.
    auto* y = qobject_cast<QValueAxis*>(chart.chart()->axes(Qt::Vertical).value(0));
    QVERIFY(y);
    // The step is the range over the gaps between ticks: a scale from -100 to 400 with six ticks
    // has step 100.
    QCOMPARE((y->max() - y->min()) / (y->tickCount() - 1), step);
    QVERIFY(y->min() <= lo);
    QVERIFY(y->max() > hi);
    QVERIFY(y->tickCount() >= 4 && y->tickCount() <= 8);
  }

  // Starts narrow so the thirty names cannot all be shown, then widens.
  void chartNamesFollowItsWidth() {
    ChartControl chart;
    chart.resize(300, 200);
    QVector<QVector<double>> table(30, QVector<double>{1, 2});
    QStringList labels;
    for (int r = 1; r <= 30; ++r) labels << QStringLiteral("Mar %1").arg(r, 2, 10, QLatin1Char('0'));
    chart.SetData(table);
    chart.SetRowLabels(labels);
    QVERIFY(chart.NameStep() > 1);
    chart.show();
    chart.resize(2400, 300);
    // Waits for the resize events to be processed; the name step must drop to 1 and all thirty
    // names appear.
    QTRY_COMPARE(chart.NameStep(), 1);
    auto* x = qobject_cast<QCategoryAxis*>(chart.chart()->axes(Qt::Horizontal).value(0));
    QVERIFY(x);
    QCOMPARE(x->categoriesLabels(), labels);
  }

  // Each row gives a period key, the play time, "now" and whether the record is kept. Only the
  // dates matter: "t" is today, "3d", "7d" and "30d" count days, "3m" and "5m" count months, and
  // "" means everything.
  void logPeriods_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QDateTime>("played");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<bool>("kept");
    const QDateTime morning = At(2026, 3, 15, 0, 5);
    QTest::newRow("today") << "t" << At(2026, 3, 15, 0, 1) << morning << true;
    QTest::newRow("yesterday 23:59 is not today") << "t" << At(2026, 3, 14, 23, 59) << morning << false;
    QTest::newRow("yesterday 23:59 in 3 days") << "3d" << At(2026, 3, 14, 23, 59) << morning << true;
    QTest::newRow("3 days back") << "3d" << At(2026, 3, 12, 0, 0) << At(2026, 3, 15, 23, 59) << true;
    QTest::newRow("4 days back") << "3d" << At(2026, 3, 11, 23, 59) << morning << false;
    // February 2026 has 28 days, so 22 Feb is 7 days before 1 Mar and is kept; 21 Feb is 8 days
    // and is not.
    QTest::newRow("7 days over a month end") << "7d" << At(2026, 2, 22) << At(2026, 3, 1) << true;
    QTest::newRow("8 days over a month end") << "7d" << At(2026, 2, 21) << At(2026, 3, 1) << false;
    QTest::newRow("30 days over a year end") << "30d" << At(2025, 12, 2) << At(2026, 1, 1) << true;
    QTest::newRow("31 days") << "30d" << At(2025, 12, 1) << At(2026, 1, 1) << false;
    // Three months back from 1 May starts on 1 February, so 31 January just misses.
    QTest::newRow("1 May keeps 1 February") << "3m" << At(2026, 2, 1, 0, 0) << At(2026, 5, 1) << true;
    QTest::newRow("1 May drops 31 January") << "3m" << At(2026, 1, 31, 23, 59) << At(2026, 5, 1) << false;
    QTest::newRow("5 months over a year end") << "5m" << At(2025, 10, 1) << At(2026, 3, 31) << true;
    QTest::newRow("6 months") << "5m" << At(2025, 9, 30) << At(2026, 3, 1) << false;
    QTest::newRow("everything") << "" << At(2001, 1, 1) << morning << true;
    // A game dated tomorrow is dropped under every key, even "" (everything).
    for (const char* key : {"", "t", "3d", "30d", "5m"})
      QTest::addRow("tomorrow, %s", key) << key << At(2026, 3, 16, 0, 0) << morning << false;
  }

  void logPeriods() {
    QFETCH(QString, key);
    QFETCH(QDateTime, played);
    QFETCH(QDateTime, now);
    QFETCH(bool, kept);
    // Keeps is called statically with dates only, so the time of day cannot change the result.
    QCOMPARE(frmLogStat::Keeps(key, played.date(), now.date()), kept);
  }

  // One of Ann's games is dated 20 March, after kNow; the log must leave it out.
  void logLists() {
    cData data;
    cScore score(data);
    Setup(data, {QStringLiteral("Ann"), QStringLiteral("Bob")});
    Records(score, {
                       {"Ann", "Spider", 10, 1, 61, 5, At(2026, 3, 15, 8, 0)},
                       {"Ann", "Plaza", 20, 0, 62, 6, At(2026, 3, 14, 23, 59)},
                       {"Ann", "Spider", 30, 1, 63, 7, At(2026, 3, 20, 8, 0)},  // a clock set wrong
                       {"Bob", "Spider", 40, 0, 64, 8, At(2026, 1, 1, 8, 0), DealNumber::FromText("0099")},
                   });
    // A line spoilt by hand is left out, and the window says so.
    QFile spoilt(score.ScorePath(QStringLiteral("Ann")));
    QVERIFY(spoilt.open(QIODevice::Append));
    spoilt.write("\"3/15/26 9:00:00 AM\",\"Spider\",7,61\r\n");
    spoilt.close();
    frmLogStat w(data, score, nullptr, FixedClock());
    QLabel* note = nullptr;
    // The note is found among all child labels by its text; it must also be visible within the
    // window.
    for (QLabel* label : w.findChildren<QLabel*>())
      if (label->text().contains(QStringLiteral("could not be read"))) note = label;
    QVERIFY(note && note->isVisibleTo(&w));
    QVERIFY(note->text().startsWith(QStringLiteral("1 line of the score files")));
    // Reads cells straight from the model; `column` gathers one column over all of its current
    // rows.
    const LogModel& rows = w.Rows();
    auto column = [&](int c) {
      QStringList cells;
      for (int r = 0; r < rows.rowCount(); ++r) cells << rows.Text(r, c);
      return cells;
    };
    QCOMPARE(w.imcPlayer()->currentText(), QStringLiteral("All Players"));
    QCOMPARE(w.imcGames()->currentText(), QStringLiteral("All Games"));
    QCOMPARE(w.imcDate()->currentText(), QStringLiteral("Show All"));
    // Player choices are "All Players" plus the two players; there are seven date choices.
    QCOMPARE(w.imcPlayer()->count(), 3);
    QCOMPARE(w.imcDate()->count(), 7);
    QCOMPARE(rows.headerData(7, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Game Number"));

    // Everything in table order, the game dated in the future left out.
    QCOMPARE(column(3), (QStringList{"10", "20", "40"}));
    // Row 2 is Bob's game: date, player, game, score, time (64 s = 0:01:04), moves, result and
    // deal.
    QCOMPARE((QStringList{rows.Text(2, 0), rows.Text(2, 1), rows.Text(2, 2), rows.Text(2, 3), rows.Text(2, 4),
                          rows.Text(2, 5), rows.Text(2, 6), rows.Text(2, 7)}),
             (QStringList{"1/1/26", "Bob", "Spider", "40", "0:01:04", "8", "Lost", "0099"}));
    // Filters combine. "Show Today" keeps only the game at 8:00 on 15 March; three days adds 14
    // March; Spider then drops the Plaza game.
    Choose(w.imcDate(), QStringLiteral("Show Today"));
    QCOMPARE(column(3), QStringList{"10"});
    Choose(w.imcDate(), QStringLiteral("Last 3 Days"));
    QCOMPARE(column(3), (QStringList{"10", "20"}));
    Choose(w.imcGames(), QStringLiteral("Spider"));
    QCOMPARE(column(3), QStringList{"10"});
    // Three months back from 15 March reaches into December, so Bob's 1 January game returns.
    Choose(w.imcDate(), QStringLiteral("Last 3 Months"));
    QCOMPARE(column(3), (QStringList{"10", "40"}));
    Choose(w.imcPlayer(), QStringLiteral("Bob"));
    QCOMPARE(column(1), QStringList{"Bob"});
    // The view shows the same single row as the model.
    QCOMPARE(w.lvLog()->model()->rowCount(), 1);
  }
};

// `home` is constructed before the application object and is destroyed after it, since locals are
// destroyed in reverse order.
int main(int argc, char** argv) {
  test::TempHome home;
  QApplication app(argc, argv);
  StatsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_stats.moc"
