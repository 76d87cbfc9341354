#pragma once
// The records service: every ended game as a line in its player's score
// file, the table of all records loaded for the statistics windows, the
// top-20 rankings, the totals and the exported report, the games of this
// session, and the favourites file. Indexes count from 1, as the windows
// number their rows.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <cstdint>
#include <vector>

#include "DealNumber.h"
#include "RecordTypes.h"

namespace lumbra {

class cData;
class RecordsHost;

class cScore {
 public:
  enum class Interval { Day, Month, Year };
  static constexpr int kTopSlots = 20;

  explicit cScore(cData& data);
  cScore(const cScore&) = delete;
  cScore& operator=(const cScore&) = delete;

  // ---- Score files ----------------------------------------------------
  // Appends the current game of the current player, stamped with the
  // present moment. The line is on disk when this returns; a failure says
  // why in words for a message box.
  RecordResult AddScore(int16_t mWon);
  // Appends a record that is already dated; its Player names the file.
  RecordResult AppendScore(const ScoreRecord& record);
  // Appends the readable records of a player's file to the table; lines
  // that cannot be read are skipped and counted.
  void OpenScore(const QString& player);
  // Loads the files of every player of the roster, in roster order.
  void OpenAllScore();
  void CloseScore();
  int32_t ScoreTop() const { return static_cast<int32_t>(mRecords.size()); }
  // Indexes outside the counts answer an empty record rather than crash.
  ScoreRecord GetScore(int32_t index) const { return Record(index); }
  const ScoreRecord& Record(int32_t index) const { return At(mRecords, index); }
  // The n-th record of a game in table order; an empty record past the last.
  ScoreRecord GetGameScore(const QString& gameName, int32_t n) const;
  // Lines skipped since the table was last emptied.
  int32_t SkippedLines() const { return mSkipped; }
  // Why files of the roster could not be read since the table was last
  // emptied (something other than a regular file in their place, no
  // permission), one sentence each for a window to show.
  const QStringList& UnreadFiles() const { return mUnread; }
  // The calendar day a record's game ended on; invalid when its date text
  // cannot be read. Read once per loaded table.
  QDate PlayDay(int32_t index) const;
  QString ScorePath(const QString& player) const;
  // Deletes a player's score file (when the player leaves the roster).
  RecordResult DeleteScoreFile(const QString& player);

  // ---- Rankings --------------------------------------------------------
  // The 20 best positive scores, best first; empty texts select everything,
  // won 1 keeps only won games. Of equal scores the later record ranks first.
  void Sort(const QString& gName, const QString& player, int16_t won);
  // The 20 won games with the fewest seconds (time -1) or moves (moves -1),
  // fewest first; of equal keys the later record ranks first.
  void FinSort(int16_t time, int16_t moves);
  // Slot 0 to 20 of the last ranking; unfilled slots are empty records.
  ScoreRecord GetTopScore(int16_t index) const {
    return index >= 0 && index <= kTopSlots ? mTop[index] : ScoreRecord{};
  }

  // ---- Clearing ---------------------------------------------------------
  // Asks, then deletes every roster player's score file. True when the
  // player said Yes and everything was deleted.
  bool ClearStat(RecordsHost& host);

  // ---- The session -----------------------------------------------------
  void AddSesGame(int16_t mWon);
  int16_t SesTop() const { return static_cast<int16_t>(mSession.size()); }
  ScoreRecord GetSesGame(int16_t index) const { return At(mSession, index); }

  // ---- Totals ----------------------------------------------------------
  StatRecord StatAll() const;
  StatRecord StatGame(const QString& gameName) const;
  StatRecord StatPlayer(const QString& player) const;
  StatRecord StatSession() const;
  // The games that ended in the same day, month or year as the date. The
  // text forms take a date text and "d", "m" or "yyyy".
  PeriodStat StatPeriod(const QDate& date, Interval interval) const;
  PeriodStat StatPeriod(const QString& date, const QString& interval) const;
  // Consecutive periods ending with the one holding `now`, oldest first,
  // for a key "5d", "10d", "30d", "5m", "10m" or "5y"; empty for another key.
  QVector<PeriodStat> PeriodSeries(const QString& key, const QDateTime& now) const;
  static QString PeriodLabel(const QDate& date, Interval interval);

  // ---- The report ------------------------------------------------------
  // Asks for a file and writes the report from freshly read score files.
  // The loaded table and ranking are left as they were, so a statistics
  // window that exports keeps showing its figures.
  void ExportStat(RecordsHost& host);
  // Writes the report of the loaded table into a file, replacing it.
  RecordResult WriteStatFile(const QString& path, const QDateTime& now = QDateTime::currentDateTime()) const;
  QString ReportText(const QDateTime& now) const;

  // ---- Favourites ------------------------------------------------------
  RecordResult AddFav(const QString& mName, const DealNumber& mGno);
  void OpenFav();
  int16_t FavTop() const { return static_cast<int16_t>(mFavs.size()); }
  FavRecord GetFav(int16_t index) const { return index >= 1 && index <= FavTop() ? mFavs[index - 1] : FavRecord{}; }
  void CloseFav() { mFavs.clear(); }
  // Lines of the favourites file the last OpenFav could not read.
  int32_t FavSkippedLines() const { return mFavSkipped; }
  // Why the last OpenFav could not read the file at all; empty when it could.
  const QString& FavUnread() const { return mFavUnread; }
  // Both of the above in words for the favourites windows; empty when the
  // whole file was read.
  QString FavNote() const;
  RecordResult ClearFav();
  // The deal numbers stored for one game, in file order, duplicates kept.
  QVector<DealNumber> FavDeals(const QString& gameName) const;
  QString FavPath() const;

 private:
  static const ScoreRecord& At(const std::vector<ScoreRecord>& list, int64_t index) {
    static const ScoreRecord kEmpty;
    return index >= 1 && index <= static_cast<int64_t>(list.size()) ? list[index - 1] : kEmpty;
  }
  template <typename Keep>
  StatRecord Totals(const std::vector<ScoreRecord>& set, Keep keep) const;
  // The current game's values from the settings service, without a date.
  ScoreRecord CurrentGame(int16_t mWon) const;
  void PlaceInTop(int slot, const ScoreRecord& r);
  const std::vector<QDate>& Days() const;

  cData& mData;
  std::vector<ScoreRecord> mRecords;
  int32_t mSkipped = 0;
  mutable std::vector<QDate> mDays;  // PlayDay of each record, filled on demand
  std::array<ScoreRecord, kTopSlots + 1> mTop;
  std::vector<ScoreRecord> mSession;
  std::vector<FavRecord> mFavs;
  int32_t mFavSkipped = 0;
  QString mFavUnread;
  QStringList mUnread;
};

}  // namespace lumbra
