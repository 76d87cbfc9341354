/*
 * Keeps every player's ended games in one table (mRecords, each record carrying its player), read
 * line by line from per-player score files, and answers rankings, totals, period series and a
 * plain-text report from it. The day of each record is parsed lazily into mDays, a vector indexed
 * like mRecords and rebuilt whenever their sizes differ. Sort and FinSort refill the ranking array
 * mTop from the table, so they must follow OpenScore or OpenAllScore. New games are appended
 * straight to the player's file; the loaded table does not change until it is read again.
 * Favourites follow the same append-and-read pattern in one shared file.
 */
#include "cScore.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QSaveFile>
#include <algorithm>
#include <limits>

#include "NameCheck.h"
#include "PlayDate.h"
#include "RecordFile.h"
#include "RecordsHost.h"
#include "ReportLine.h"
#include "TimeText.h"
#include "cData.h"

namespace lumbra {

namespace {

constexpr char kScoreExtension[] = ".sre";
constexpr char kFavFile[] = "vln.fav";

// Saturates a 64-bit sum to the 32-bit range, so 3,000,000,000 becomes 2147483647 and a large
// negative sum becomes the 32-bit minimum instead of wrapping.
int32_t Clamped(int64_t v) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// A missing file counts as success, so clearing twice, or clearing a player who never finished a
// game, reports nothing.
RecordResult DeleteFile(const QString& path, const QString& what) {
  QFile file(path);
  if (!file.exists() || file.remove()) return {};
  return RecordResult::Failed(
      QStringLiteral("%1: the file \"%2\" cannot be deleted (%3).").arg(what, path, file.errorString()));
}

// Each case compares only the fields that define the period, so 3 May and 28 May of the same year
// share a Month period but not a Day period.
bool SamePeriod(const QDate& a, const QDate& b, cScore::Interval interval) {
  switch (interval) {
    case cScore::Interval::Day: return a == b;
    case cScore::Interval::Month: return a.year() == b.year() && a.month() == b.month();
    case cScore::Interval::Year: return a.year() == b.year();
  }
  return false;
}

// Accepts exactly "d", "m" and "yyyy"; anything else, including "y" (which PeriodSeries does
// take), leaves interval untouched and fails.
bool ParseInterval(const QString& text, cScore::Interval& interval) {
  if (text == QLatin1String("d"))
    interval = cScore::Interval::Day;
  else if (text == QLatin1String("m"))
    interval = cScore::Interval::Month;
  else if (text == QLatin1String("yyyy"))
    interval = cScore::Interval::Year;
  else
    return false;
  return true;
}

}  // namespace

// Only a reference is held, so the cData must outlive this object.
cScore::cScore(cData& data) : mData(data) {}

// ---- Score files ----------------------------------------------------------

QString cScore::ScorePath(const QString& player) const {
  // The player's name becomes the file name, joined to AppDir() without adding a separator.
  return mData.AppDir() + player + QLatin1String(kScoreExtension);
}

// A snapshot of the game now in mData; PlayDate stays empty, and the won flag is stored exactly as
// passed.
ScoreRecord cScore::CurrentGame(int16_t mWon) const {
  ScoreRecord r;
  r.GameName = mData.CurGName();
  r.GameNo = mData.CurGNo();
  r.Time = mData.CurTime();
  r.Moves = mData.CurMoves();
  r.Score = mData.CurScore();
  r.Won = mWon;
  r.Player = mData.CurPlayer();
  return r;
}

RecordResult cScore::AddScore(int16_t mWon) {
  ScoreRecord r = CurrentGame(mWon);
  r.PlayDate = PlayDate::Text(QDateTime::currentDateTime());
  return AppendScore(r);
}

// The player is checked first because the name becomes part of the file path; NameCheck answers an
// empty text for an acceptable name and a reason otherwise.
RecordResult cScore::AppendScore(const ScoreRecord& record) {
  const QString what = QStringLiteral("The game could not be recorded");
  if (record.Player.isEmpty()) return RecordResult::Failed(what + QStringLiteral(": no player is chosen."));
  const QString bad = NameCheck(record.Player);
  if (!bad.isEmpty())
    return RecordResult::Failed(QStringLiteral("%1 for the player \"%2\". %3").arg(what, record.Player, bad));
  // The folder is made at start-up; if it has gone since, the game is not lost.
  QDir().mkpath(mData.AppDir());
  return RecordFile::AppendLine(ScorePath(record.Player), RecordFile::ScoreLine(record), what);
}

// Appends to the table without clearing it; OpenAllScore does the reset. A bad name is passed over
// silently, and a missing file yields an empty reason, so only a real read failure is noted in
// mUnread.
void cScore::OpenScore(const QString& player) {
  if (player.isEmpty() || !NameCheck(player).isEmpty()) return;
  QByteArray text;
  const QString why = RecordFile::ReadWhole(ScorePath(player), text);
  if (!why.isEmpty())
    mUnread.push_back(
        QStringLiteral("The games of \"%1\" cannot be read from \"%2\" (%3).").arg(player, ScorePath(player), why));
  if (text.isEmpty()) return;
  // Grow geometrically: reserving each file's exact count would move the
  // whole table once per player.
  const size_t needed = mRecords.size() + text.count('\n') + 1;
  // The newline count plus one is an upper bound on this file's lines. With capacity 1000 and 1200
  // needed, 2000 are reserved, so the next player's file probably fits without another move.
  if (needed > mRecords.capacity()) mRecords.reserve(std::max(needed, 2 * mRecords.capacity()));
  // Days() only compares sizes, so the cache is dropped here rather than trusted later at a length
  // that might match by chance.
  mDays.clear();
  // One record is reused for every line: Player is set once, and a successful parse writes all
  // seven stored fields, so nothing from a failed line survives into a kept one.
  ScoreRecord r;
  r.Player = player;
  RecordFile::ForEachLine(text, [&](const char* b, const char* e) {
    if (RecordFile::ParseScoreLine(b, e, r))
      mRecords.push_back(r);
    else
      ++mSkipped;
  });
}

// Rankings in mTop are left as they were; call Sort or FinSort again after reloading.
void cScore::OpenAllScore() {
  mRecords.clear();
  mDays.clear();
  mSkipped = 0;
  mUnread.clear();
  for (const QString& player : mData.Players()) OpenScore(player);
}

void cScore::CloseScore() {
  mRecords.clear();
  mRecords.shrink_to_fit();
  mDays.clear();
  mSkipped = 0;
  mUnread.clear();
  mTop.fill(ScoreRecord{});
}

// n counts matches from 1 in file order; n of 0 or less, or more than there are, gives an empty
// record.
ScoreRecord cScore::GetGameScore(const QString& gameName, int32_t n) const {
  for (const ScoreRecord& r : mRecords)
    if (r.GameName == gameName && --n == 0) return r;
  return {};
}

// Unreadable date texts become invalid QDates, which keeps each day at the same index as its
// record.
const std::vector<QDate>& cScore::Days() const {
  if (mDays.size() != mRecords.size()) {
    const PlayDate reader;
    mDays.clear();
    mDays.reserve(mRecords.size());
    for (const ScoreRecord& r : mRecords) mDays.push_back(reader.ReadDay(r.PlayDate));
  }
  return mDays;
}

// Index 1 is the first record of the table, not of the ranking.
QDate cScore::PlayDay(int32_t index) const {
  const std::vector<QDate>& days = Days();
  return index >= 1 && index <= ScoreTop() ? days[index - 1] : QDate();
}

// An empty or rejected name reports success without touching any file.
RecordResult cScore::DeleteScoreFile(const QString& player) {
  if (player.isEmpty() || !NameCheck(player).isEmpty()) return {};
  return DeleteFile(ScorePath(player), QStringLiteral("The games of \"%1\" could not be removed").arg(player));
}

// ---- Rankings -------------------------------------------------------------

void cScore::PlaceInTop(int slot, const ScoreRecord& r) {
  // Everything from the slot down moves one place; slot 20 falls off.
  std::move_backward(mTop.begin() + slot, mTop.end() - 1, mTop.end());
  mTop[slot] = r;
}

// Games with a score of 0 or less never rank. With won == 1 only games whose flag is not 0 are
// kept, and an empty name or player means no filter on it. Empty slots hold score 0, so a record
// takes the first empty slot if no lower score stands above it.
void cScore::Sort(const QString& gName, const QString& player, int16_t won) {
  mTop.fill(ScoreRecord{});
  for (const ScoreRecord& r : mRecords) {
    if (r.Score <= 0) continue;
    if (won == 1 && r.Won == 0) continue;
    if (!gName.isEmpty() && r.GameName != gName) continue;
    if (!player.isEmpty() && r.Player != player) continue;
    // An equal score goes above the one already there: later games rank first.
    for (int p = 1; p <= kTopSlots; ++p) {
      // With slots holding 50, 30, 0, a new 30 lands in slot 2 and pushes the older 30 to slot 3.
      if (mTop[p].Score <= r.Score) {
        PlaceInTop(p, r);
        break;
      }
    }
  }
}

// Exactly one of the two arguments selects the key: moves == -1 ranks by moves whatever time is,
// time == -1 ranks by time, and anything else leaves the ranking empty. A lower value ranks
// higher.
void cScore::FinSort(int16_t time, int16_t moves) {
  mTop.fill(ScoreRecord{});
  const bool byMoves = moves == -1;
  if (!byMoves && time != -1) return;
  auto key = [byMoves](const ScoreRecord& r) { return byMoves ? r.Moves : r.Time; };
  for (const ScoreRecord& r : mRecords) {
    const int32_t k = key(r);
    // A won game with no time or no moves is not a result worth ranking.
    if (r.Won != 1 || k < 1) continue;
    for (int p = 1; p <= kTopSlots; ++p) {
      const int32_t c = key(mTop[p]);
      // An empty slot has key 0. With times 40, 90 and an empty slot, a win in 90 seconds goes
      // into slot 2, above the older 90.
      if (c == 0 || k <= c) {
        PlaceInTop(p, r);
        break;
      }
    }
  }
}

// ---- Clearing ---------------------------------------------------------------

bool cScore::ClearStat(RecordsHost& host) {
  // Every player's file is tried even after one fails, and all messages are shown together. The
  // loaded table and the favourites are left as they are.
  if (!host.AskYesNo(QStringLiteral(
          "Are you sure you want to clear the Statistics, High Score and Log for all Players and all Games ?")))
    return false;
  QStringList failures;
  for (const QString& player : mData.Players()) {
    const RecordResult done = DeleteScoreFile(player);
    if (!done) failures << done.Message;
  }
  if (!failures.isEmpty()) {
    host.ShowError(failures.join(QLatin1Char('\n')));
    return false;
  }
  host.Inform(QStringLiteral("Statistics, High Score and Log have been Cleared."));
  return true;
}

// ---- The session ------------------------------------------------------------

void cScore::AddSesGame(int16_t mWon) {
  // Session records carry no date: the session window shows none.
  mSession.push_back(CurrentGame(mWon));
}

// ---- Totals -----------------------------------------------------------------

template <typename Keep>
StatRecord cScore::Totals(const std::vector<ScoreRecord>& set, Keep keep) const {
  // Sums run in 64 bits and are held at the 32-bit limit, so a huge history
  // shows a full figure rather than a wrapped, negative one.
  int64_t played = 0, won = 0, score = 0, moves = 0, time = 0;
  // The predicate also receives the index, so StatPeriod can consult the parallel days vector.
  for (size_t i = 0; i < set.size(); ++i) {
    const ScoreRecord& r = set[i];
    if (!keep(i, r)) continue;
    ++played;
    won += r.Won == 1;
    score += r.Score;
    moves += r.Moves;
    time += r.Time;
  }
  StatRecord s;
  s.Played = Clamped(played);
  s.Won = Clamped(won);
  // Any flag other than 1 counts as lost, matching ResultText.
  s.Lost = Clamped(played - won);
  s.Score = Clamped(score);
  s.Moves = Clamped(moves);
  s.Time = Clamped(time);
  return s;
}

StatRecord cScore::StatAll() const {
  return Totals(mRecords, [](size_t, const ScoreRecord&) { return true; });
}

StatRecord cScore::StatGame(const QString& gameName) const {
  return Totals(mRecords, [&](size_t, const ScoreRecord& r) { return r.GameName == gameName; });
}

StatRecord cScore::StatPlayer(const QString& player) const {
  return Totals(mRecords, [&](size_t, const ScoreRecord& r) { return r.Player == player; });
}

StatRecord cScore::StatSession() const {
  return Totals(mSession, [](size_t, const ScoreRecord&) { return true; });
}

// A label in the user's language, e.g. "May 03" for a day, "May 24" for a month, "2024" for a
// year.
QString cScore::PeriodLabel(const QDate& date, Interval interval) {
  const QLocale user;
  switch (interval) {
    case Interval::Day: return user.toString(date, QStringLiteral("MMM dd"));
    case Interval::Month: return user.toString(date, QStringLiteral("MMM yy"));
    case Interval::Year: return user.toString(date, QStringLiteral("yyyy"));
  }
  return {};
}

// A record whose date could not be read falls in no period.
PeriodStat cScore::StatPeriod(const QDate& date, Interval interval) const {
  const std::vector<QDate>& days = Days();
  const StatRecord s = Totals(
      mRecords, [&](size_t i, const ScoreRecord&) { return days[i].isValid() && SamePeriod(days[i], date, interval); });
  return {s.Played, s.Won, s.Lost, PeriodLabel(date, interval), s.Score, s.Moves, s.Time};
}

// A bad interval code or an unreadable date gives an all-zero result with an empty label.
PeriodStat cScore::StatPeriod(const QString& date, const QString& interval) const {
  Interval i;
  const QDate day = PlayDate().Read(date).date();
  if (!ParseInterval(interval, i) || !day.isValid()) return {};
  return StatPeriod(day, i);
}

// A key is a count and a unit, such as "7d", "12m" or "3y". The series runs oldest first and ends
// with the period holding now; "3m" on 15 May yields March, April and May.
QVector<PeriodStat> cScore::PeriodSeries(const QString& key, const QDateTime& now) const {
  if (key.size() < 2) return {};
  bool ok = false;
  // A non-numeric prefix such as "xd" sets ok to false; the unit is checked first, but both must
  // pass.
  const int count = key.left(key.size() - 1).toInt(&ok);
  const QChar unit = key.back();
  Interval interval;
  if (unit == QLatin1Char('d'))
    interval = Interval::Day;
  else if (unit == QLatin1Char('m'))
    interval = Interval::Month;
  else if (unit == QLatin1Char('y'))
    interval = Interval::Year;
  else
    return {};
  if (!ok || count < 1) return {};

  QVector<PeriodStat> series;
  series.reserve(count);
  const QDate today = now.date();
  // Qt moves a day that does not exist to the month's last day, e.g. 31 May minus one month is 30
  // April, so each step still lands in the intended month.
  for (int k = -(count - 1); k <= 0; ++k) {
    QDate d = interval == Interval::Day     ? today.addDays(k)
              : interval == Interval::Month ? today.addMonths(k)
                                            : today.addYears(k);
    series.push_back(StatPeriod(d, interval));
  }
  return series;
}

// ---- The report -------------------------------------------------------------

void cScore::ExportStat(RecordsHost& host) {
  const QString path = host.AskSaveFileName(QStringLiteral("Scoreboard"), QStringLiteral("Text File (*.txt) |*.txt"));
  if (path.isEmpty()) return;

  // The export reads the files afresh without disturbing a window's table.
  std::vector<ScoreRecord> records;
  // OpenAllScore clears the table, so the window's table, days, ranking and notes are set aside
  // first and put back after CloseScore. The session list is never touched.
  records.swap(mRecords);
  std::vector<QDate> days;
  days.swap(mDays);
  const auto top = mTop;
  const int32_t skipped = mSkipped;
  const QStringList unread = mUnread;

  OpenAllScore();
  const RecordResult written = WriteStatFile(path);
  CloseScore();

  mRecords.swap(records);
  mDays.swap(days);
  mTop = top;
  mSkipped = skipped;
  mUnread = unread;

  if (written)
    host.Inform(QStringLiteral("Statistics Successfully Exported to ") + path);
  else
    host.ShowError(written.Message);
}

RecordResult cScore::WriteStatFile(const QString& path, const QDateTime& now) const {
  const QByteArray text = ReportText(now).toUtf8();
  // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
  // export leaves any earlier file whole.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
    return RecordResult::Failed(
        QStringLiteral("The statistics could not be exported: the file \"%1\" cannot be written (%2).")
            .arg(path, file.errorString()));
  return {};
}

QString cScore::ReportText(const QDateTime& now) const {
  QString out;
  // A record's line is about 110 characters; growing a string of many
  // megabytes step by step would copy it over and over.
  out.reserve(static_cast<qsizetype>(mRecords.size()) * 136 + 4096);
  auto line = [&out](const QString& text) {
    out += text;
    out += QLatin1String("\r\n");
  };
  // The games section passes withLost false, giving five figures that match its five headings.
  auto totals = [](ReportLine& l, const StatRecord& s, bool withLost) {
    l.Number(s.Played).Tab().Number(s.Won).Tab();
    if (withLost) l.Number(s.Lost).Tab();
    l.Time(s.Time).Tab().Number(s.Moves).Tab().Number(s.Score);
  };
  const QString blank = QStringLiteral(" ");

  line(mData.ProdName() + QStringLiteral(" Score Board"));
  line(blank);
  line(QString(25, QLatin1Char('*')));
  line(blank);
  line(ReportLine().Text(QStringLiteral("Created By")).Tab().Text(mData.CurPlayer()).Str());
  line(ReportLine().Text(QStringLiteral("Created Date")).Tab().Text(PlayDate::Text(now)).Str());
  line(blank);
  line(QString(34, QLatin1Char('-')));
  line(blank);

  line(QStringLiteral("General Statistics"));
  line(QString(18, QLatin1Char('-')));
  const QStringList headings{QStringLiteral("Played"), QStringLiteral("Won"),   QStringLiteral("Lost"),
                             QStringLiteral("Time"),   QStringLiteral("Moves"), QStringLiteral("Score")};
  // The line is taken by value, so a prefix such as the padded "Game" heading starts it without
  // altering the caller's copy.
  auto headingLine = [&](ReportLine l, const QStringList& items) {
    for (qsizetype i = 0; i < items.size(); ++i) {
      if (i > 0) l.Tab();
      l.Text(items[i]);
    }
    line(l.Str());
  };
  headingLine(ReportLine(), headings);
  {
    ReportLine l;
    totals(l, StatAll(), true);
    line(l.Str());
  }
  line(blank);
  line(blank);

  line(QStringLiteral("Player Statistics"));
  line(QString(17, QLatin1Char('-')));
  headingLine(ReportLine(), QStringList{QStringLiteral("Player")} + headings);
  for (const QString& player : mData.Players()) {
    ReportLine l;
    l.Text(player).Tab();
    totals(l, StatPlayer(player), true);
    line(l.Str());
  }
  line(blank);
  line(blank);

  // The games section aligns its counts after a 25-character name column; a
  // longer custom name simply gets no padding.
  constexpr int kNameWidth = 25;
  line(QStringLiteral("Games Statistics"));
  line(QString(16, QLatin1Char('-')));
  headingLine(ReportLine().Text(QStringLiteral("Game")).PadTo(kNameWidth),
              {QStringLiteral("Played"), QStringLiteral("Won"), QStringLiteral("Time"), QStringLiteral("Moves"),
               QStringLiteral("Score")});
  // Games are numbered from 1; a game with no records gets a row of zeros.
  for (int g = 1; g <= mData.TotalGames(); ++g) {
    const QString name = mData.GetGName(g);
    ReportLine l;
    l.Text(name).PadTo(kNameWidth);
    totals(l, StatGame(name), false);
    line(l.Str());
  }
  line(blank);
  line(blank);

  line(QStringLiteral("Full Statistics"));
  line(QString(14, QLatin1Char('-')));
  headingLine(ReportLine(),
              {QStringLiteral("Date"), QStringLiteral("Game"), QStringLiteral("Player"), QStringLiteral("Status"),
               QStringLiteral("Score"), QStringLiteral("Moves"), QStringLiteral("Time"), QStringLiteral("Game No")});
  const std::vector<QDate>& days = Days();
  // Many games share a day, so each day's short-date text is made once and reused.
  QHash<QDate, QString> shortDates;
  const QString won = ResultText(1);
  const QString lost = ResultText(0);
  const QString gap(5, QLatin1Char(' '));
  ReportLine l;
  for (size_t i = 0; i < mRecords.size(); ++i) {
    const ScoreRecord& r = mRecords[i];
    QString date = r.PlayDate;  // a date that cannot be read is shown as stored
    if (days[i].isValid()) {
      auto it = shortDates.find(days[i]);
      if (it == shortDates.end()) it = shortDates.insert(days[i], PlayDate::ShortDate(days[i]));
      date = it.value();
    }
    l.Clear();
    // Name and player are cut to 12 characters, which fit a 14-character column and leave at least
    // one blank before the next stop.
    l.Text(date).Tab().Text(QStringView(r.GameName).left(12)).Tab();
    l.Text(QStringView(r.Player).left(12)).Tab();
    l.Text(r.Won == 1 ? won : lost).Tab().Number(r.Score).Tab().Number(r.Moves).Tab();
    // Five fixed blanks rather than Tab, so the deal number follows the time closely however long
    // the time text is.
    l.Time(r.Time).Text(gap);
    if (r.GameNo.IsText())
      l.Text(QString::fromStdString(r.GameNo.Text()));
    else
      l.Number(static_cast<int64_t>(r.GameNo.Value()));
    line(l.Str());
  }
  return out;
}

// ---- Favourites -------------------------------------------------------------

QString cScore::FavPath() const { return mData.AppDir() + QLatin1String(kFavFile); }

// No check for duplicates: the same deal added twice is listed twice.
RecordResult cScore::AddFav(const QString& mName, const DealNumber& mGno) {
  QDir().mkpath(mData.AppDir());
  return RecordFile::AppendLine(FavPath(), RecordFile::FavLine({mName, mGno}),
                                QStringLiteral("The favourite could not be added"));
}

// A missing file gives an empty text and no note; a read failure leaves the list empty with the
// message stored for FavNote.
void cScore::OpenFav() {
  mFavs.clear();
  mFavSkipped = 0;
  QByteArray text;
  mFavUnread = RecordFile::ReadWhole(FavPath(), text);
  if (!mFavUnread.isEmpty())
    mFavUnread = QStringLiteral("The favourites cannot be read from \"%1\" (%2).").arg(FavPath(), mFavUnread);
  FavRecord f;
  RecordFile::ForEachLine(text, [&](const char* b, const char* e) {
    if (RecordFile::ParseFavLine(b, e, f))
      mFavs.push_back(f);
    else
      ++mFavSkipped;
  });
}

// A read failure is reported in preference to a count of skipped lines.
QString cScore::FavNote() const {
  if (!mFavUnread.isEmpty()) return mFavUnread;
  if (mFavSkipped == 1)
    return QStringLiteral("1 line of the favourites file could not be read; it stays in the file but is not listed.");
  if (mFavSkipped > 1)
    return QStringLiteral(
               "%1 lines of the favourites file could not be read; they stay in the file but are not "
               "listed.")
        .arg(mFavSkipped);
  return {};
}

// Only the file is removed; the loaded list stays until OpenFav is called again.
RecordResult cScore::ClearFav() { return DeleteFile(FavPath(), QStringLiteral("The favourites could not be cleared")); }

// Deals of the game in file order, duplicates included.
QVector<DealNumber> cScore::FavDeals(const QString& gameName) const {
  QVector<DealNumber> deals;
  for (const FavRecord& f : mFavs)
    if (f.GameName == gameName) deals.push_back(f.GameNo);
  return deals;
}

}  // namespace lumbra
