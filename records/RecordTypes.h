#pragma once
// The records the records service keeps and answers: a game that ended, the
// totals over a set of games, the totals of a calendar period, a favourite.

#include <QString>
#include <cstdint>

#include "DealNumber.h"

namespace lumbra {

// "Won" for a won flag of 1, "Lost" for anything else.
inline QString ResultText(int won) { return won == 1 ? QStringLiteral("Won") : QStringLiteral("Lost"); }

// One ended game. Player is not stored in a score file: it is the file's owner.
struct ScoreRecord {
  QString PlayDate;  // as written: the user's short date, a blank, long time
  QString GameName;
  DealNumber GameNo;
  int32_t Time = 0;  // seconds
  int32_t Moves = 0;
  int32_t Score = 0;
  int16_t Won = 0;  // 1 won, 0 lost
  QString Player;
};

struct StatRecord {
  int32_t Played = 0;
  int32_t Won = 0;
  int32_t Lost = 0;
  int32_t Score = 0;
  int32_t Moves = 0;
  int32_t Time = 0;
};

struct PeriodStat {
  int32_t Played = 0;
  int32_t Won = 0;
  int32_t Lost = 0;
  QString Label;
  int32_t Score = 0;
  int32_t Moves = 0;
  int32_t Time = 0;
};

struct FavRecord {
  QString GameName;
  DealNumber GameNo;
};

// The outcome of writing one of the player's files. Message says, in words
// for a message box, what could not be written and why.
struct RecordResult {
  bool Ok = true;
  QString Message;

  static RecordResult Failed(QString message) { return {false, std::move(message)}; }
  explicit operator bool() const { return Ok; }
};

}  // namespace lumbra
