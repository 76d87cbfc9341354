// The records service against real score and favourites files in a
// temporary data folder and the real settings store.

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QtTest>
#include <csignal>
#include <cstring>
#include <ctime>
#include <sys/resource.h>
#include <sys/stat.h>

#include "PlayDate.h"
#include "AnsweringHost.h"
#include "RecordsHost.h"
#include "StatFigures.h"
#include "TempStore.h"
#include "TimeText.h"
#include "cData.h"
#include "cScore.h"

using lumbra::cData;
using lumbra::cScore;
using lumbra::DealNumber;
using lumbra::PlayDate;
using lumbra::ScoreRecord;
using lumbra::StatRecord;

namespace {

using lumbra::test::AnsweringHost;

// An unopenable file reads as an empty array, so a file that does not exist and an empty file look
// the same to every comparison below.
QByteArray ReadFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Truncate drops any older, longer content. A failed QVERIFY here returns only from this helper,
// so the calling test goes on with the failure already recorded.
void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

// The record is stamped with the current time, so day queries on it match QDate::currentDate(). By
// default it is a won game of 100 seconds and 50 moves on deal 1. Tests that need a fixed day
// overwrite PlayDate afterwards.
ScoreRecord Game(const QString& player, const QString& game, int32_t score, int16_t won = 1, int32_t time = 100,
                 int32_t moves = 50, DealNumber no = DealNumber::FromNumber(1)) {
  ScoreRecord r;
  r.PlayDate = PlayDate::Text(QDateTime::currentDateTime());
  r.Player = player;
  r.GameName = game;
  r.GameNo = no;
  r.Score = score;
  r.Won = won;
  r.Time = time;
  r.Moves = moves;
  return r;
}

// Builds a local date and time; main sets TZ to UTC, so local time and UTC agree for every value
// made here.
QDateTime At(int y, int mo, int d, int h = 12, int mi = 0, int s = 0) {
  return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
}

}  // namespace

// Qt Test runs each private slot as a test function in declaration order and calls init() before
// each one. A slot ending in _data supplies the rows for the slot of the same name.
class RecordsTest : public QObject {
  Q_OBJECT

 private:
  // A fresh store and data folder with the given roster, first player current.
  void Roster(cData& data, const QStringList& players) {
    // Roster slots count from 1, and only index 0 is passed true for current, so the first name
    // becomes the current player.
    for (int i = 0; i < players.size(); ++i) QVERIFY(data.SetPlayer(i + 1, players[i], i == 0));
  }
  // AppendScore writes a complete record given by the caller, whereas AddScore builds its record
  // from cData's current game values.
  void Add(cScore& score, const ScoreRecord& r) { QVERIFY2(score.AppendScore(r).Ok, "append failed"); }

 private slots:
  // Every test starts from an empty settings store, the en_US locale and an empty data folder. The
  // expected date texts, labels and percent separators below depend on that locale. The cData here
  // only supplies AppDir.
  void init() {
    lumbra::test::WipeStore();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    cData data;
    QDir(data.AppDir()).removeRecursively();
    QVERIFY(QDir().mkpath(data.AppDir()));
  }

  void scoreLineKeepsTheDealNumberForm_data();
  void scoreLineKeepsTheDealNumberForm();
  void unreadableLinesAreSkipped();
  void linesThatAreNotRecords_data();
  void linesThatAreNotRecords();
  // Only the flag 1 reads as Won; 0, 2 and -1 all read as Lost.
  void resultText() {
    QCOMPARE(lumbra::ResultText(1), QStringLiteral("Won"));
    QCOMPARE(lumbra::ResultText(0), QStringLiteral("Lost"));
    QCOMPARE(lumbra::ResultText(2), QStringLiteral("Lost"));
    QCOMPARE(lumbra::ResultText(-1), QStringLiteral("Lost"));
  }
  void appendAfterACutLineStartsANewLine();
  void unwritableScoreFileIsReported_data();
  void unwritableScoreFileIsReported();
  void fullDiskCutsTheLineBack();
  void onlyRegularFilesAreRead_data();
  void onlyRegularFilesAreRead();

  void dateRoundTrip_data();
  void dateRoundTrip();
  void dateFromAnotherForm_data();
  void dateFromAnotherForm();
  void recordsWrittenUnderTwoLocalesStayOnTheirDay();

  void tableFollowsRosterAndFileOrder();
  void scoreRanking();
  void timeAndMovesRanking();

  void totalsAndDerivedFigures_data();
  void totalsAndDerivedFigures();
  void percentUsesTheDecimalSeparator();
  void formatTime_data();
  void formatTime();
  void periodMembership_data();
  void periodMembership();
  void periodSeries();
  void sessionList();

  void reportLayout();
  void exportKeepsTheWindowsTable();
  void clearStat();

  void favourites();
};

// ---- Score files ------------------------------------------------------------

void RecordsTest::scoreLineKeepsTheDealNumberForm_data() {
  // A deal made from a number is written bare, while one made from text is quoted and keeps its
  // leading zero ("0815").
  QTest::addColumn<DealNumber>("deal");
  QTest::addColumn<QByteArray>("tail");
  QTest::newRow("random deal, bare") << DealNumber::FromNumber(815) << QByteArray(",\"Spider\",815,934,150,554,1\r\n");
  QTest::newRow("typed deal, quoted") << DealNumber::FromText("0815")
                                      << QByteArray(",\"Spider\",\"0815\",934,150,554,1\r\n");
}

// AddScore must write exactly one CR LF line: a quoted date, then game, deal, time, moves, score
// and won flag in that order. Reading it back must give the same values.
void RecordsTest::scoreLineKeepsTheDealNumberForm() {
  QFETCH(DealNumber, deal);
  QFETCH(QByteArray, tail);
  cData data;
  Roster(data, {"Ann"});
  data.SetCurGName("Spider");
  data.SetCurGNo(deal);
  data.SetCurTime(934);
  data.SetCurMoves(150);
  data.SetCurScore(554);
  cScore score(data);
  // The argument 1 is the won flag; the other values come from the SetCur calls above.
  QVERIFY(score.AddScore(1).Ok);

  const QByteArray line = ReadFile(score.ScorePath("Ann"));
  QVERIFY2(line.startsWith('"') && line.endsWith(tail), line.constData());
  QCOMPARE(line.count('\n'), 1);

  // OpenAllScore loads the file into the table, and GetScore counts from 1.
  score.OpenAllScore();
  QCOMPARE(score.ScoreTop(), 1);
  const ScoreRecord r = score.GetScore(1);
  QVERIFY(r.GameNo == deal);
  QCOMPARE(r.GameName, QStringLiteral("Spider"));
  QCOMPARE(r.Player, QStringLiteral("Ann"));
  QCOMPARE(r.Time, 934);
  QCOMPARE(r.Moves, 150);
  QCOMPARE(r.Score, 554);
  QCOMPARE(r.Won, 1);
  // PlayDay is the date part of the written play date, which AddScore stamped with the current
  // time.
  QCOMPARE(score.PlayDay(1), QDate::currentDate());
}

// Of the nine lines only the first and the last are records. 9 − 2 = 7 lines are not read, yet
// SkippedLines is 6, so the blank line is neither read nor counted as skipped. The last line has
// no line break and is still read.
void RecordsTest::unreadableLinesAreSkipped() {
  cData data;
  Roster(data, {"Ann"});
  cScore score(data);
  WriteFile(score.ScorePath("Ann"),
            "\"3/4/24 2:05:09 PM UTC\",\"Spider\",815,934,150,554,1\r\n"
            "garbage\r\n"
            "\"3/4/24 2:06:00 PM UTC\",\"Spider\",815,934,150\r\n"          // too few fields
            "\"3/4/24 2:07:00 PM UTC\",\"Spider\",815,9x4,150,554,1\r\n"    // not a number
            "\"3/4/24 2:08:00 PM UTC\",\"Spider\",815,934,150,554,1,9\r\n"  // too many
            "\"3/4/24 2:09:00 PM UTC,\"Spider\",815,934,150,554,1\r\n"      // quote not closed
            "\r\n"
            "\"3/4/24 2:10:00 PM UTC\",\"Say \"hi\" Spider\",\"77\",10,20,-30,0\n"  // LF only
            "\"3/5/24 2:11:00 PM UTC\",\"Scarab\",12,1,2,3,0");                     // no line break
  score.OpenAllScore();
  QCOMPARE(score.ScoreTop(), 2);
  QCOMPARE(score.SkippedLines(), 6);  // no name can hold a double quote
  QCOMPARE(score.GetScore(1).Score, 554);
  QCOMPARE(score.GetScore(2).GameName, QStringLiteral("Scarab"));
}

// fields is everything after the date. read says whether the score line is accepted, and dealRead
// whether its second field alone is accepted as a favourite's deal. Bare numbers may carry blanks
// and a leading plus. The won flag must be 0 or 1, time and moves may not be negative, and only
// the deal may be quoted.
void RecordsTest::linesThatAreNotRecords_data() {
  QTest::addColumn<QByteArray>("fields");  // after the date
  QTest::addColumn<bool>("read");
  QTest::addColumn<bool>("dealRead");  // the deal number alone, as a favourite holds it
  QTest::newRow("a record") << QByteArray("\"Spider\",815,934,150,554,1") << true << true;
  QTest::newRow("typed deal, negative score") << QByteArray("\"Spider\",\"0077\",10,20,-30,0") << true << true;
  QTest::newRow("blanks and a plus") << QByteArray("\"Spider\", +815 ,934,+150,554,1") << true << true;
  QTest::newRow("the longest time") << QByteArray("\"Spider\",1,316224000,1,1,0") << true << true;
  QTest::newRow("stray quote in the name") << QByteArray("\"Spi\"der\",815,934,150,554,1") << false << true;
  QTest::newRow("tab in the name") << QByteArray("\"Spi\tder\",815,934,150,554,1") << false << true;
  QTest::newRow("quote in a bare field") << QByteArray("Spi\"der,815,934,150,554,1") << false << true;
  QTest::newRow("won flag 2") << QByteArray("\"Spider\",815,934,150,554,2") << false << true;
  QTest::newRow("won flag -1") << QByteArray("\"Spider\",815,934,150,554,-1") << false << true;
  QTest::newRow("negative time") << QByteArray("\"Spider\",815,-934,150,554,1") << false << true;
  QTest::newRow("absurd time") << QByteArray("\"Spider\",815,2000000000,150,554,1") << false << true;
  QTest::newRow("negative moves") << QByteArray("\"Spider\",815,934,-150,554,1") << false << true;
  QTest::newRow("plus minus") << QByteArray("\"Spider\",815,934,150,+-3,1") << false << true;
  QTest::newRow("quoted number") << QByteArray("\"Spider\",815,934,\"150\",554,1") << false << true;
  QTest::newRow("negative deal") << QByteArray("\"Spider\",-815,934,150,554,1") << false << false;
  QTest::newRow("negative typed deal") << QByteArray("\"Spider\",\"-815\",934,150,554,1") << false << false;
  QTest::newRow("typed deal not a number") << QByteArray("\"Spider\",\"abc\",934,150,554,1") << false << false;
  QTest::newRow("typed deal inf") << QByteArray("\"Spider\",\"inf\",934,150,554,1") << false << false;
  QTest::newRow("typed deal nan") << QByteArray("\"Spider\",\"nan\",934,150,554,1") << false << false;
  QTest::newRow("typed deal with a tab") << QByteArray("\"Spider\",\" 1\t\",934,150,554,1") << false << false;
  QTest::newRow("typed deal +-3") << QByteArray("\"Spider\",\"+-3\",934,150,554,1") << false << false;
}

// The whole score line is the fixed date followed by the row's fields, and it is either one record
// or one skipped line. Example, row "negative deal": the score line is skipped, the favourites
// file holds "Spider",-815 and "Plaza",7, so FavTop is 1 and FavSkippedLines is 1.
void RecordsTest::linesThatAreNotRecords() {
  QFETCH(QByteArray, fields);
  QFETCH(bool, read);
  QFETCH(bool, dealRead);
  cData data;
  Roster(data, {"Ann"});
  cScore score(data);
  WriteFile(score.ScorePath("Ann"), "\"3/4/24 2:05:09 PM UTC\"," + fields + "\r\n");
  score.OpenAllScore();
  QCOMPARE(score.ScoreTop(), read ? 1 : 0);
  QCOMPARE(score.SkippedLines(), read ? 0 : 1);

  // The favourites read their deal numbers the same way.
  const QByteArray deal = fields.split(',')[1];
  // The valid "Plaza",7 line shows that one bad favourite line does not stop the lines after it
  // from being read.
  WriteFile(score.FavPath(), "\"Spider\"," + deal + "\r\n\"Plaza\",7\r\n");
  score.OpenFav();
  QCOMPARE(score.FavTop(), dealRead ? 2 : 1);
  QCOMPARE(score.FavSkippedLines(), dealRead ? 0 : 1);
}

// The file ends in the middle of a second line with no line break. The appended record must start
// on a new line of its own, so the fragment is the only skipped line: 2 records, 1 skipped, Plaza
// second.
void RecordsTest::appendAfterACutLineStartsANewLine() {
  cData data;
  Roster(data, {"Ann"});
  cScore score(data);
  WriteFile(score.ScorePath("Ann"), "\"3/4/24 2:05:09 PM UTC\",\"Spider\",1,2,3,4,1\r\n\"3/4/24 2:0");
  Add(score, Game("Ann", "Plaza", 40));
  score.OpenAllScore();
  QCOMPARE(score.ScoreTop(), 2);
  QCOMPARE(score.SkippedLines(), 1);
  QCOMPARE(score.GetScore(2).GameName, QStringLiteral("Plaza"));
}

// Either a directory sits at the score file's path, or the path is a symbolic link to /dev/full,
// where writes fail for lack of space.
void RecordsTest::unwritableScoreFileIsReported_data() {
  QTest::addColumn<QString>("obstacle");
  QTest::newRow("a folder in the way") << "folder";
  QTest::newRow("full disk") << "/dev/full";
}

// Both cases must fail, and the message must begin with the fixed text and name the score file's
// path.
void RecordsTest::unwritableScoreFileIsReported() {
  QFETCH(QString, obstacle);
  cData data;
  Roster(data, {"Ann"});
  cScore score(data);
  const QString path = score.ScorePath("Ann");
  // mkpath creates a directory under the file's own name.
  if (obstacle == "folder")
    QVERIFY(QDir().mkpath(path));
  else if (!QFile::exists(obstacle) || !QFile::link(obstacle, path))
    QSKIP("no /dev/full here");

  // The argument 0 is the won flag; no SetCur values were set, and only the failure matters here.
  const lumbra::RecordResult r = score.AddScore(0);
  QVERIFY(!r.Ok);
  QVERIFY2(r.Message.contains(path), qPrintable(r.Message));
  QVERIFY(r.Message.startsWith("The game could not be recorded"));
}

// A file size limit makes the append fail partway through the line. The file must then match its
// bytes from before exactly, so a reread finds one record and no skipped fragment.
void RecordsTest::fullDiskCutsTheLineBack() {
  cData data;
  Roster(data, {"Ann"});
  cScore score(data);
  Add(score, Game("Ann", "Spider", 500));
  const QByteArray before = ReadFile(score.ScorePath("Ann"));

  // The file may grow by 20 bytes only, as on a disk that fills up in the
  // middle of the line. The system then answers "File too large" where a
  // full disk answers "No space left on device": both are what it said.
  rlimit old{};
  // The old limit is kept so it can be restored.
  QVERIFY(getrlimit(RLIMIT_FSIZE, &old) == 0);
  // SIGXFSZ is ignored so that writing past the limit returns EFBIG instead of ending the process.
  const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit = old;
  // Example: with a 70-byte file the limit is 90 bytes. A record line begins with a quoted date
  // and is longer than 20 bytes, so the write stops inside the line.
  limit.rlim_cur = static_cast<rlim_t>(before.size() + 20);
  QVERIFY(setrlimit(RLIMIT_FSIZE, &limit) == 0);
  const lumbra::RecordResult r = score.AppendScore(Game("Ann", "Plaza", 300));
  // The limit and the signal are restored before any check, because a failing QVERIFY returns at
  // once and would otherwise leave them in place for the remaining tests.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldSignal);

  QVERIFY(!r.Ok);
  // The message must carry the system's own text for EFBIG.
  QVERIFY2(r.Message.contains(QString::fromLocal8Bit(std::strerror(EFBIG))), qPrintable(r.Message));
  QCOMPARE(ReadFile(score.ScorePath("Ann")), before);
  score.OpenAllScore();
  QCOMPARE(score.ScoreTop(), 1);
  QCOMPARE(score.SkippedLines(), 0);
}

// A named pipe would make a plain open for reading wait for a writer; a directory cannot be read
// as lines.
void RecordsTest::onlyRegularFilesAreRead_data() {
  QTest::addColumn<QString>("kind");
  QTest::newRow("named pipe") << "pipe";
  QTest::newRow("folder") << "folder";
}

// Bo's score file is written while it is still a regular file. Only Ann's score path and the
// favourites path are replaced by the obstacle.
void RecordsTest::onlyRegularFilesAreRead() {
  QFETCH(QString, kind);
  cData data;
  Roster(data, {"Ann", "Bo"});
  cScore score(data);
  Add(score, Game("Bo", "Spider", 500));
  // Both paths get the same kind of obstacle in each row.
  for (const QString& path : {score.ScorePath("Ann"), score.FavPath()}) {
    if (kind == "pipe")
      QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    else
      QVERIFY(QDir().mkpath(path));
  }
  // Nothing waits for a writer; the other files are read as ever.
  score.OpenAllScore();
  // Bo's single record is still loaded, and Ann's path is the one entry in UnreadFiles.
  QCOMPARE(score.ScoreTop(), 1);
  QCOMPARE(score.UnreadFiles().size(), 1);
  QVERIFY2(score.UnreadFiles()[0].contains(score.ScorePath("Ann")), qPrintable(score.UnreadFiles()[0]));
  QVERIFY(score.UnreadFiles()[0].contains("not a regular file"));
  // The favourites report their own unread reason through FavUnread, not through UnreadFiles.
  score.OpenFav();
  QCOMPARE(score.FavTop(), 0);
  QVERIFY2(score.FavUnread().contains("not a regular file"), qPrintable(score.FavUnread()));

  // Nor does a record or a favourite go into the pipe, to be lost there.
  const lumbra::RecordResult r = score.AppendScore(Game("Ann", "Spider", 1));
  QVERIFY(!r.Ok);
  QVERIFY2(r.Message.contains("not a regular file"), qPrintable(r.Message));
  QVERIFY(!score.AddFav("Spider", DealNumber::FromNumber(3)).Ok);

  // CloseScore also empties the list of unread files.
  score.CloseScore();
  QVERIFY(score.UnreadFiles().isEmpty());
}

// ---- Dates ------------------------------------------------------------------

void RecordsTest::dateRoundTrip_data() {
  // The locales differ in date order, separators, scripts and AM/PM text; "C" is included as well.
  QTest::addColumn<QString>("locale");
  for (const char* name : {"en_US", "de_DE", "fr_FR", "fi_FI", "ko_KR", "ja_JP", "ar_EG", "bg_BG", "C"})
    QTest::newRow(name) << QString::fromLatin1(name);
}

// Each time written under a locale must read back to the same QDateTime under that same locale,
// seconds included. One second past midnight and half past noon cover both sides of the AM/PM
// change.
void RecordsTest::dateRoundTrip() {
  QFETCH(QString, locale);
  QLocale::setDefault(QLocale(locale));
  for (const QDateTime& when : {At(2024, 3, 4, 14, 5, 9), At(2023, 12, 31, 0, 0, 1), At(2024, 11, 12, 12, 30, 0)}) {
    const QString text = PlayDate::Text(when);
    QCOMPARE(PlayDate().Read(text), when);
  }
}

// Read must also accept texts written in other forms. These include ISO with a T or a space,
// two-digit years in the current century, 12 AM as midnight, day-first dotted dates under any
// locale, and month-first slash dates when the day is over 12. Zone names and offsets are ignored,
// and anything unreadable gives an invalid QDateTime.
void RecordsTest::dateFromAnotherForm_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QDateTime>("expected");
  QTest::newRow("ISO under en_US") << "en_US"
                                   << "2024-03-04T14:05:09" << At(2024, 3, 4, 14, 5, 9);
  QTest::newRow("ISO under de_DE") << "de_DE"
                                   << "2024-03-04 14:05:09" << At(2024, 3, 4, 14, 5, 9);
  QTest::newRow("two-digit year, current century") << "en_US"
                                                   << "3/4/24 2:05:09 AM EST" << At(2024, 3, 4, 2, 5, 9);
  QTest::newRow("noon and midnight") << "en_US"
                                     << "3/4/24 12:00:00 AM" << At(2024, 3, 4, 0, 0, 0);
  QTest::newRow("German date under en_US") << "en_US"
                                           << "25.03.24 14:05:09 MEZ" << At(2024, 3, 25, 14, 5, 9);
  QTest::newRow("US date under de_DE") << "de_DE"
                                       << "3/25/24 2:05:09 PM UTC" << At(2024, 3, 25, 14, 5, 9);
  QTest::newRow("German date under ja_JP") << "ja_JP"
                                           << "04.03.24 14:05:09 MEZ" << At(2024, 3, 4, 14, 5, 9);
  QTest::newRow("British date under en_US") << "en_US"
                                            << "04/03/2024 14:05:09 GMT" << At(2024, 3, 4, 14, 5, 9);
  QTest::newRow("month name under de_DE") << "de_DE"
                                          << "4 Mar 2024 14:05:09 UTC" << At(2024, 3, 4, 14, 5, 9);
  QTest::newRow("zone offset is not the time") << "de_DE"
                                               << "04.03.24 14:05:09 UTC+01:00" << At(2024, 3, 4, 14, 5, 9);
  QTest::newRow("no date") << "en_US"
                           << "yesterday" << QDateTime();
  QTest::newRow("impossible date") << "en_US"
                                   << "31/31/31 1:00:00" << QDateTime();
}

// The locale is set before reading because Read takes the default locale into account.
void RecordsTest::dateFromAnotherForm() {
  QFETCH(QString, locale);
  QFETCH(QString, text);
  QFETCH(QDateTime, expected);
  QLocale::setDefault(QLocale(locale));
  QCOMPARE(PlayDate().Read(text), expected);
}

// One record is written under German settings and one under US settings. Read back under three
// locales, both must stay on today, and a Day period for today must count 2 games.
void RecordsTest::recordsWrittenUnderTwoLocalesStayOnTheirDay() {
  cData data;
  Roster(data, {"Ann"});
  cScore score(data);
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  QVERIFY(score.AddScore(1).Ok);
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  QVERIFY(score.AddScore(0).Ok);
  for (const char* reader : {"en_US", "de_DE", "ja_JP"}) {
    QLocale::setDefault(QLocale(reader));
    score.OpenAllScore();
    QCOMPARE(score.ScoreTop(), 2);
    QCOMPARE(score.PlayDay(1), QDate::currentDate());
    QCOMPARE(score.PlayDay(2), QDate::currentDate());
    QCOMPARE(score.StatPeriod(QDate::currentDate(), cScore::Interval::Day).Played, 2);
  }
}

// ---- The table and the rankings ----------------------------------------------

void RecordsTest::tableFollowsRosterAndFileOrder() {
  cData data;
  Roster(data, {"Bo", "Al", "Cy"});  // Cy has no file
  cScore score(data);
  for (int i = 1; i <= 3; ++i) Add(score, Game("Bo", "Spider", i));
  for (int i = 4; i <= 5; ++i) Add(score, Game("Al", "Spider", i));
  Add(score, Game("Gone", "Spider", 99));  // not in the roster
  score.OpenAllScore();
  QCOMPARE(score.ScoreTop(), 5);
  for (int i = 1; i <= 5; ++i) {
    QCOMPARE(score.GetScore(i).Score, i);
    QCOMPARE(score.GetScore(i).Player, i <= 3 ? QStringLiteral("Bo") : QStringLiteral("Al"));
  }
  // GetGameScore counts only records of the named game, so the fourth Spider record has score 4. A
  // position past the end gives an empty record.
  QCOMPARE(score.GetGameScore("Spider", 4).Score, 4);
  QCOMPARE(score.GetGameScore("Spider", 6).GameName, QString());
  // Position 0 and positions past the end both give an empty record rather than a fault.
  QCOMPARE(score.GetScore(6).Player, QString());  // past the end: empty, not a crash
  QCOMPARE(score.GetScore(0).Player, QString());
  // CloseScore empties the table.
  score.CloseScore();
  QCOMPARE(score.ScoreTop(), 0);
}

// Game i belongs to Al when i is odd, is Plaza when i is a multiple of 3, and is lost when i is a
// multiple of 4. Its score is i × 10. Three more Al Spider games follow: a second 250, a 0 and a
// −5.
void RecordsTest::scoreRanking() {
  cData data;
  Roster(data, {"Al", "Bo"});
  cScore score(data);
  // 25 qualifying games with scores 10..250, deal numbers naming them.
  for (int i = 1; i <= 25; ++i)
    Add(score, Game(i % 2 ? "Al" : "Bo", i % 3 ? "Spider" : "Plaza", i * 10, i % 4 ? 1 : 0, 100, 50,
                    DealNumber::FromNumber(i)));
  Add(score, Game("Al", "Spider", 250, 1, 100, 50, DealNumber::FromNumber(26)));  // ties the best
  Add(score, Game("Al", "Spider", 0, 1, 100, 50, DealNumber::FromNumber(27)));
  Add(score, Game("Al", "Spider", -5, 1, 100, 50, DealNumber::FromNumber(28)));
  score.OpenAllScore();

  // Each ranking slot becomes its deal number read as an integer, or 0 when the slot's score is
  // not positive, so empty slots read as 0.
  auto deals = [&score]() {
    QList<int> out;
    for (int p = 1; p <= cScore::kTopSlots; ++p)
      out << (score.GetTopScore(p).Score > 0 ? QString::fromStdString(score.GetTopScore(p).GameNo.Text()).toInt() : 0);
    return out;
  };
  // Empty game and player names mean all of them, and 0 means lost games count too. The expected
  // list has 20 entries, one for each of the kTopSlots slots, so deal 6 and below fall outside.
  score.Sort("", "", 0);
  // All players: the later 250 first, then 25 down to 7; 0 and -5 never enter.
  QCOMPARE(deals(), (QList<int>{26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7}));
  // Won only: 24 and 20 are multiples of 4 and drop out, so 19 moves up into the sixth place.
  score.Sort("", "", 1);  // won only: every fourth game was lost
  QCOMPARE(deals().mid(0, 6), (QList<int>{26, 25, 23, 22, 21, 19}));
  // Bo's Plaza games are the even multiples of 3, which are the multiples of 6: 24, 18, 12 and 6.
  // The remaining sixteen slots stay empty.
  score.Sort("Plaza", "Bo", 0);  // multiples of 3 that are even
  QCOMPARE(deals(), (QList<int>{24, 18, 12, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  QCOMPARE(score.GetTopScore(5).PlayDate, QString());
  // CloseScore also clears the ranking.
  score.CloseScore();
  QCOMPARE(score.GetTopScore(1).Score, 0);
}

// One player and one game, so only the chosen key, the won flag and the order of records decide
// the ranking.
void RecordsTest::timeAndMovesRanking() {
  cData data;
  Roster(data, {"Al"});
  cScore score(data);
  // deal, time, moves, won
  const int games[][4] = {{1, 300, 90, 1}, {2, 200, 80, 1}, {3, 200, 80, 1}, {4, 50, 10, 0}, {5, 0, 0, 1}};
  for (const auto& g : games)
    Add(score, Game("Al", "Spider", 10, static_cast<int16_t>(g[3]), g[1], g[2], DealNumber::FromNumber(g[0])));
  score.OpenAllScore();
  for (auto [time, moves] : {std::pair<int16_t, int16_t>{-1, 0}, {0, -1}}) {
    // One call passes −1 for time and the other passes −1 for moves. Both orders must come out the
    // same, because time and moves rank these games alike.
    score.FinSort(time, moves);
    QCOMPARE(score.GetTopScore(1).GameNo, DealNumber::FromNumber(3));  // the later of two equal keys
    QCOMPARE(score.GetTopScore(2).GameNo, DealNumber::FromNumber(2));
    QCOMPARE(score.GetTopScore(3).GameNo, DealNumber::FromNumber(1));
    QCOMPARE(score.GetTopScore(4).PlayDate, QString());  // lost and zero-key games stay out
  }
}

// ---- Totals and figures ----------------------------------------------------

void RecordsTest::totalsAndDerivedFigures_data() {
  // played, won, score, moves, time -> the figures as the windows show them
  QTest::addColumn<QList<int>>("totals");
  // Example, "three games": 300/3 = 100 moves and 780/3 = 260 points per game, and 1800/3 = 600 s
  // = 0:10:00 per game. Per hour that is 3 × 3600/1800 = 6 games, 600 moves and 1560 points. 2/3
  // gives 66.67% and 67%.
  QTest::addColumn<QStringList>("figures");
  // moves/game, score/game, time/game, games/h, moves/h, score/h, win %, game win %, player win %
  QTest::newRow("three games") << QList<int>{3, 2, 780, 300, 1800}
                               << QStringList{"100", "260", "0:10:00", "6", "600", "1560", "66.67%", "66.67%", "67%"};
  // With nothing played every figure is zero, and no figure divides by zero.
  QTest::newRow("nothing played") << QList<int>{0, 0, 0, 0, 0}
                                  << QStringList{"0", "0", "0:00:00", "0", "0", "0", "0%", "0%", "0%"};
  // Per-hour figures are cut toward zero: 3 × 3600/7 = 1542.86 → 1542, and −10 × 3600/7 = −5142.86
  // → −5142. Time per game is 7/3 = 2.33 → 2 s.
  QTest::newRow("one of three") << QList<int>{3, 1, -10, 10, 7}
                                << QStringList{"3",     "-3",     "0:00:02", "1542", "5142",
                                               "-5142", "33.33%", "33.33%",  "33%"};
  // Time per game rounds half to even: 5/2 = 2.5 s → 2, while in the next row 7/2 = 3.5 s → 4.
  QTest::newRow("half a second goes to even")
      << QList<int>{2, 1, 0, 0, 5} << QStringList{"0", "0", "0:00:02", "1440", "0", "0", "50%", "50%", "50%"};
  QTest::newRow("and up to even") << QList<int>{2, 2, 0, 0, 7}
                                  << QStringList{"0", "0", "0:00:04", "1028", "0", "0", "100%", "100%", "100%"};
  // 1/32 = 3.125% shows as 3.12%, half to even. 3600/32 = 112.5 s → 112 = 0:01:52.
  QTest::newRow("three decimals, half to even")
      << QList<int>{32, 1, 0, 0, 3600} << QStringList{"0", "0", "0:01:52", "32", "0", "0", "3.12%", "3.12%", "3%"};
  // 7 × 3600/25 is exactly 1008, and it must not come out as 1007.99 truncated to 1007.
  QTest::newRow("exact rates, not 1007.99")
      << QList<int>{7, 7, 0, 0, 25} << QStringList{"0", "0", "0:00:04", "1008", "0", "0", "100%", "100%", "100%"};
  // 1/8 is 12.5% in the percent texts. The player percent rounds the ratio 0.125 to two places
  // first (0.12), which gives 12, where 66.67% gives 67.
  QTest::newRow("player percent rounds the ratio first")
      << QList<int>{8, 1, 0, 0, 3600} << QStringList{"0", "0", "0:07:30", "8", "0", "0", "12.5%", "12.5%", "12%"};
}

// StatRecord takes Played, Won, Lost, Score, Moves and Time in that order, and Lost is derived
// here as played minus won. PlayerWinPercent has no percent-text helper, so the sign is added by
// hand.
void RecordsTest::totalsAndDerivedFigures() {
  QFETCH(QList<int>, totals);
  QFETCH(QStringList, figures);
  namespace F = lumbra::StatFigures;
  StatRecord s{totals[0], totals[1], totals[0] - totals[1], totals[2], totals[3], totals[4]};
  const QStringList shown{QString::number(F::MovesPerGame(s)),
                          QString::number(F::ScorePerGame(s)),
                          lumbra::FormatTime(F::TimePerGame(s)),
                          QString::number(F::GamesPerHour(s)),
                          QString::number(F::MovesPerHour(s)),
                          QString::number(F::ScorePerHour(s)),
                          F::PercentText(F::WinPercent(s)),
                          F::PercentText(F::GameWinPercent(s)),
                          QString::number(F::PlayerWinPercent(s)) + "%"};
  QCOMPARE(shown, figures);

  // Only the "three games" row goes on to check the same totals through the files.
  if (QTest::currentDataTag() != QByteArray("three games")) return;
  // The same three games through the files and every totals operation.
  cData data;
  Roster(data, {"Al", "Bo"});
  cScore score(data);
  // The three games add up to the row: 500 + 300 − 20 = 780 points, 100 + 120 + 80 = 300 moves and
  // 600 + 900 + 300 = 1800 s, with the Plaza game lost.
  Add(score, Game("Al", "Spider", 500, 1, 600, 100));
  Add(score, Game("Bo", "Spider", 300, 1, 900, 120));
  Add(score, Game("Bo", "Plaza", -20, 0, 300, 80));
  score.OpenAllScore();
  auto same = [](const StatRecord& a, const StatRecord& b) {
    return a.Played == b.Played && a.Won == b.Won && a.Lost == b.Lost && a.Score == b.Score && a.Moves == b.Moves &&
           a.Time == b.Time;
  };
  QVERIFY(same(score.StatAll(), s));
  QVERIFY(same(score.StatGame("Spider"), StatRecord{2, 2, 0, 800, 220, 1500}));
  // StatGame matches the name exactly, so the lower-case name finds nothing.
  QVERIFY(same(score.StatGame("spider"), StatRecord{}));
  // Bo has 2 games, 1 won and 1 lost: 300 − 20 = 280 points, 200 moves and 1200 s.
  QVERIFY(same(score.StatPlayer("Bo"), StatRecord{2, 1, 1, 280, 200, 1200}));
}

// PercentText takes its decimal separator from the default locale.
void RecordsTest::percentUsesTheDecimalSeparator() {
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  QCOMPARE(lumbra::StatFigures::PercentText(66.67), QStringLiteral("66,67%"));
}

// Hours keep counting past 24 instead of wrapping, and a negative duration shows as zero.
void RecordsTest::formatTime_data() {
  QTest::addColumn<qint64>("seconds");
  QTest::addColumn<QString>("text");
  QTest::newRow("zero") << qint64(0) << "0:00:00";
  QTest::newRow("59 s") << qint64(59) << "0:00:59";
  QTest::newRow("75 s") << qint64(75) << "0:01:15";
  QTest::newRow("1:02:05") << qint64(3725) << "1:02:05";
  QTest::newRow("a day and an hour keeps its hours") << qint64(90000) << "25:00:00";
  QTest::newRow("61 hours are not 1 hour") << qint64(61 * 3600) << "61:00:00";
  QTest::newRow("clock set back") << qint64(-5) << "0:00:00";
}

void RecordsTest::formatTime() {
  QFETCH(qint64, seconds);
  QFETCH(QString, text);
  QCOMPARE(lumbra::FormatTime(seconds), text);
}

// "d", "m" and "yyyy" test the calendar day, month and year of the asked date, not a span reaching
// back from it. So 23:59 on the day before, or the last minute of the previous month, lies
// outside.
void RecordsTest::periodMembership_data() {
  QTest::addColumn<QDateTime>("ended");
  QTest::addColumn<QDate>("asked");
  QTest::addColumn<QString>("interval");
  QTest::addColumn<bool>("inside");
  QTest::newRow("same day") << At(2024, 3, 4, 0, 0, 1) << QDate(2024, 3, 4) << "d" << true;
  QTest::newRow("yesterday 23:59") << At(2024, 3, 3, 23, 59, 0) << QDate(2024, 3, 4) << "d" << false;
  QTest::newRow("month, first and last day") << At(2024, 3, 1) << QDate(2024, 3, 31) << "m" << true;
  QTest::newRow("month boundary") << At(2024, 2, 29, 23, 59) << QDate(2024, 3, 1) << "m" << false;
  QTest::newRow("same month, other year") << At(2023, 3, 4) << QDate(2024, 3, 4) << "m" << false;
  QTest::newRow("year") << At(2024, 1, 1) << QDate(2024, 12, 31) << "yyyy" << true;
  QTest::newRow("year boundary") << At(2023, 12, 31, 23, 59) << QDate(2024, 1, 1) << "yyyy" << false;
}

void RecordsTest::periodMembership() {
  QFETCH(QDateTime, ended);
  QFETCH(QDate, asked);
  QFETCH(QString, interval);
  QFETCH(bool, inside);
  cData data;
  Roster(data, {"Al"});
  cScore score(data);
  ScoreRecord r = Game("Al", "Spider", 10);
  r.PlayDate = PlayDate::Text(ended);
  Add(score, r);
  score.OpenAllScore();
  // The asked date is passed as play-date text at 08:00, so only its date part can decide
  // membership.
  const lumbra::PeriodStat p = score.StatPeriod(PlayDate::Text(QDateTime(asked, QTime(8, 0))), interval);
  QCOMPARE(p.Played, inside ? 1 : 0);
  QCOMPARE(p.Score, inside ? 10 : 0);
}

// Now is 1 March 2024, 09:00. 2024 is a leap year, so 29 February exists and falls into the same
// month as the 26th and 25th.
void RecordsTest::periodSeries() {
  cData data;
  Roster(data, {"Al"});
  cScore score(data);
  const QDateTime now = At(2024, 3, 1, 9, 0);
  for (const QDateTime& when : {At(2024, 2, 29, 23, 59), At(2024, 3, 1, 0, 0), At(2024, 2, 26), At(2024, 2, 25),
                                At(2023, 10, 15), At(2019, 6, 1)}) {
    ScoreRecord r = Game("Al", "Spider", 1);
    r.PlayDate = PlayDate::Text(when);
    Add(score, r);
  }
  score.OpenAllScore();

  auto played = [&](const QString& key) {
    QList<int> out;
    for (const lumbra::PeriodStat& p : score.PeriodSeries(key, now)) out << p.Played;
    return out;
  };
  // Five days, oldest first, ending today: Feb 26 = 1, Feb 27 = 0, Feb 28 = 0, Feb 29 = 1, Mar 1 =
  // 1. Feb 25 falls before the window.
  QCOMPARE(played("5d"), (QList<int>{1, 0, 0, 1, 1}));  // Feb 26 .. Mar 1
  QCOMPARE(played("10d").size(), 10);
  // November to March: February holds three games and March one. October 2023 falls before the
  // window.
  QCOMPARE(played("5m"), (QList<int>{0, 0, 0, 3, 1}));  // Nov .. Mar
  // 2020 to 2024: 2023 holds one game, 2024 holds four, and 2019 falls before the window.
  QCOMPARE(played("5y"), (QList<int>{0, 0, 0, 1, 4}));  // 2020 .. 2024
  // An unknown unit such as "w" gives an empty series.
  QCOMPARE(played("7w"), QList<int>{});

  // Day labels use a two-digit day ("Mar 01"), month labels a two-digit year ("Mar 24"), and year
  // labels the full year.
  const auto days = score.PeriodSeries("5d", now);
  QCOMPARE(days.first().Label, QStringLiteral("Feb 26"));
  QCOMPARE(days.last().Label, QStringLiteral("Mar 01"));
  QCOMPARE(score.PeriodSeries("5m", now).last().Label, QStringLiteral("Mar 24"));
  QCOMPARE(score.PeriodSeries("5y", now).last().Label, QStringLiteral("2024"));
}

// AddSesGame records the current cData values under the given won flag into a session list in
// memory, with no file read needed. Between the two calls only the score changes, so the totals
// are −3 + 200 = 197 points and 2 × 70 = 140 s.
void RecordsTest::sessionList() {
  cData data;
  Roster(data, {"Al"});
  cScore score(data);
  data.SetCurGName("Scarab");
  data.SetCurGNo(DealNumber::FromText("12"));
  data.SetCurTime(70);
  data.SetCurMoves(9);
  data.SetCurScore(-3);
  score.AddSesGame(0);
  data.SetCurScore(200);
  score.AddSesGame(1);
  QCOMPARE(score.SesTop(), 2);
  QCOMPARE(score.GetSesGame(1).Score, -3);
  QCOMPARE(score.GetSesGame(2).Player, QStringLiteral("Al"));
  QVERIFY(score.GetSesGame(2).GameNo == DealNumber::FromText("12"));
  const StatRecord s = score.StatSession();
  QCOMPARE(s.Played, 2);
  QCOMPARE(s.Won, 1);
  QCOMPARE(s.Lost, 1);
  QCOMPARE(s.Score, 197);
  QCOMPARE(s.Time, 140);
}

// ---- The report -------------------------------------------------------------

void RecordsTest::reportLayout() {
  // The player and game names vary in length, including one of exactly 25 characters and a longer
  // one. The dates come in US, ISO and unreadable forms, so all of these pass through the report
  // layout.
  cData data;
  Roster(data, {"Ann", "Bartholomew Smith", "Cy"});
  const QStringList games{"Spider", "Scarab", "Plaza", "Exactly Twenty-Five Chars", "A Very Long Custom Game Name"};
  // The games are registered in cData, with slots numbered from 1.
  data.SetTotalGames(static_cast<int16_t>(games.size()));
  for (int g = 0; g < games.size(); ++g) data.SetGame(g + 1, games[g]);
  cScore score(data);
  auto add = [&](const QString& player, const QString& date, const QString& game, DealNumber no, int time, int moves,
                 int points, int16_t won) {
    ScoreRecord r = Game(player, game, points, won, time, moves, no);
    r.PlayDate = date;
    Add(score, r);
  };
  add("Ann", "3/4/24 2:05:09 PM UTC", "Spider", DealNumber::FromNumber(815), 934, 150, 554, 1);
  add("Ann", "3/5/24 9:00:00 AM UTC", "Scarab", DealNumber::FromText("0042"), 600, 120, -20, 0);
  add("Bartholomew Smith", "12/31/23 11:59:00 PM UTC", "A Very Long Custom Game Name",
      DealNumber::FromNumber(123456789012345), 90000, 300, 100, 0);
  add("Bartholomew Smith", "2024-03-06T10:00:00", "Exactly Twenty-Five Chars", DealNumber::FromText("7"), 75, 10, 5, 1);
  add("Bartholomew Smith", "not a date", "Plaza", DealNumber::FromNumber(3), 5, 1, 0, 0);
  score.OpenAllScore();

  const QString path = QDir(data.AppDir()).filePath("report.txt");
  // An older, longer file at the path must be replaced completely, not overwritten from the start.
  WriteFile(path, "an older, longer report that must be replaced entirely\r\n");
  // The fixed time stamp keeps the report the same from run to run.
  QVERIFY(score.WriteStatFile(path, At(2024, 3, 7, 18, 30, 15)).Ok);
  const QByteArray written = ReadFile(path);

  // The expected file is kept with plain line breaks so it reads well in an
  // editor; the report itself must end every line with CR LF.
  QByteArray expected = ReadFile(QStringLiteral(LUMBRA_RECORDS_DATA "/report_expected.txt"));
  // An empty result means the expected file could not be read.
  QVERIFY(!expected.isEmpty());
  expected.replace("\n", "\r\n");
  // Equal counts mean every LF in the report is preceded by a CR.
  QCOMPARE(written.count('\n'), written.count("\r\n"));
  // On a mismatch the comparison goes line by line, so the failure shows the first differing line
  // instead of two whole files. The line counts are compared last.
  if (written != expected) {
    const QList<QByteArray> got = written.split('\n'), want = expected.split('\n');
    for (int i = 0; i < qMin(got.size(), want.size()); ++i)
      QCOMPARE(QString::fromUtf8(got[i]), QString::fromUtf8(want[i]));
    QCOMPARE(got.size(), want.size());
  }
}

// A second game is appended after the ranking was loaded. The export must read both games from the
// files, while the loaded table still holds one game with score 10.
void RecordsTest::exportKeepsTheWindowsTable() {
  cData data;
  Roster(data, {"Al"});
  cScore score(data);
  Add(score, Game("Al", "Spider", 10));
  score.OpenAllScore();
  score.Sort("", "", 0);
  Add(score, Game("Al", "Spider", 20));  // a game ended after the window opened

  AnsweringHost host;
  // AnsweringHost supplies this path as the chosen file name and records the messages it is given.
  host.saveAs = QDir(data.AppDir()).filePath("Scoreboard.txt");
  score.ExportStat(host);
  QCOMPARE(host.informed, QStringList{"Statistics Successfully Exported to " + host.saveAs});
  QVERIFY(ReadFile(host.saveAs).contains(" 2 "));  // the export read both games
  QCOMPARE(score.ScoreTop(), 1);                   // the window's table is as it was
  QCOMPARE(score.GetTopScore(1).Score, 10);

  // A path in a folder that does not exist must produce exactly one error that names the path.
  host.saveAs = QDir(data.AppDir()).filePath("no/such/folder/Scoreboard.txt");
  score.ExportStat(host);
  QCOMPARE(host.errors.size(), 1);
  QVERIFY(host.errors[0].contains(host.saveAs));

  // An empty name stands for cancelling: no new message and no new error.
  host.saveAs.clear();  // cancelled
  score.ExportStat(host);
  QCOMPARE(host.informed.size(), 1);
  QCOMPARE(host.errors.size(), 1);
}

// Bo has no score file, so clearing must cope with a player who has none. Clearing removes score
// files only: the favourites file and the roster stay.
void RecordsTest::clearStat() {
  cData data;
  Roster(data, {"Al", "Bo", "Cy"});  // Bo never finished a game
  cScore score(data);
  Add(score, Game("Al", "Spider", 10));
  Add(score, Game("Cy", "Spider", 10));
  QVERIFY(score.AddFav("Spider", DealNumber::FromNumber(5)).Ok);

  AnsweringHost host;
  // A "no" answer must leave everything in place and return false after asking the exact question.
  host.answer = false;
  QVERIFY(!score.ClearStat(host));
  QCOMPARE(
      host.asked,
      QStringList{"Are you sure you want to clear the Statistics, High Score and Log for all Players and all Games ?"});
  QVERIFY(host.informed.isEmpty());
  QVERIFY(QFile::exists(score.ScorePath("Al")));

  // A "yes" answer deletes Al's and Cy's files and reports success with one message.
  host.answer = true;
  QVERIFY(score.ClearStat(host));
  QCOMPARE(host.informed, QStringList{"Statistics, High Score and Log have been Cleared."});
  QVERIFY(!QFile::exists(score.ScorePath("Al")));
  QVERIFY(!QFile::exists(score.ScorePath("Cy")));
  QVERIFY(QFile::exists(score.FavPath()));
  QCOMPARE(data.TotalPlayers(), 3);
}

// ---- Favourites ---------------------------------------------------------------

void RecordsTest::favourites() {
  // No roster is set up: the favourites need no player.
  cData data;
  cScore score(data);
  score.OpenFav();
  QCOMPARE(score.FavTop(), 0);  // no file yet

  // AddFav appends without checking for duplicates. A deal made from a number is written bare, and
  // one made from text is quoted.
  QVERIFY(score.AddFav("Spider", DealNumber::FromNumber(815)).Ok);
  QVERIFY(score.AddFav("Spider", DealNumber::FromNumber(815)).Ok);
  QVERIFY(score.AddFav("Plaza", DealNumber::FromNumber(9)).Ok);
  QVERIFY(score.AddFav("Spider", DealNumber::FromText("815")).Ok);
  QCOMPARE(score.FavTop(), 0);  // adding leaves the loaded list alone
  QCOMPARE(ReadFile(score.FavPath()),
           QByteArray("\"Spider\",815\r\n\"Spider\",815\r\n\"Plaza\",9\r\n\"Spider\",\"815\"\r\n"));

  // Appended by hand: a line that is not a favourite, then a favourite whose game no longer
  // exists. Reading keeps the second line and skips the first, giving 4 + 1 = 5.
  QFile f(score.FavPath());
  QVERIFY(f.open(QIODevice::Append));
  f.write("edited by hand\r\n\"Gone Game\",\"1\"\r\n");
  f.close();
  score.OpenFav();
  QCOMPARE(score.FavTop(), 5);
  // GetFav counts from 1, and the fourth entry is the one written with a quoted deal.
  QCOMPARE(score.GetFav(4).GameNo, DealNumber::FromText("815"));
  // FavDeals matches the game name exactly and returns every entry for it, duplicates included.
  // All three Spider deals read as "815".
  const QVector<DealNumber> spider = score.FavDeals("Spider");
  QCOMPARE(spider.size(), 3);
  for (const DealNumber& d : spider) QCOMPARE(QString::fromStdString(d.Text()), QStringLiteral("815"));
  QCOMPARE(score.FavDeals("Gone Game").size(), 1);
  QCOMPARE(score.FavDeals("spider").size(), 0);

  // ClearFav empties the file but not the loaded list, which keeps its 5 entries until OpenFav is
  // called again.
  QVERIFY(score.ClearFav().Ok);
  QCOMPARE(score.FavTop(), 5);  // the list is the caller's to reload
  score.OpenFav();
  QCOMPARE(score.FavTop(), 0);
  QVERIFY(score.ClearFav().Ok);  // nothing to clear is fine
  // After a clear the file holds only the new line.
  QVERIFY(score.AddFav("Scarab", DealNumber::FromNumber(1)).Ok);
  QCOMPARE(ReadFile(score.FavPath()), QByteArray("\"Scarab\",1\r\n"));
  // CloseFav empties the loaded list.
  score.CloseFav();
  QCOMPARE(score.FavTop(), 0);
}

int main(int argc, char** argv) {
  // Written dates carry the zone name; fix it so the report reads the same anywhere.
  qputenv("TZ", "UTC");
  tzset();
  // The TempHome object is created before the application and lives until qExec returns.
  lumbra::test::TempHome home;
  QCoreApplication app(argc, argv);
  RecordsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_records.moc"
