#pragma once
// Keeping an unfinished game for the next start. Closing the window with a
// game running stores, instead of a lost record, everything needed to put
// the table back exactly: the game and its rules, the deal number as it was
// given, the player, the journal with its position and the clock. The next
// start continues it or records it as lost. A stored game that cannot be
// put back (a damaged file, a custom game whose rules changed since) is
// refused with a reason and recorded as lost, so no game ever vanishes.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

#include "DealNumber.h"
#include "cCustom.h"
#include "cTrans.h"
#include "RecordTypes.h"
#include "GameLifecycle.h"

namespace lumbra {

class cArray;
class cData;
class cScore;
class mCounters;

struct StoredGame {
  QString Player;
  QString GameName;
  DealNumber GameNo;
  GameRules Rules;
  int32_t Time = 0;  // seconds played
  int16_t Moves = 0;
  int16_t Score = 0;
  std::vector<TransRecord> Journal;  // transactions 1 to the top
  int32_t Position = 0;

  bool operator==(const StoredGame&) const = default;
};

class mResume {
 public:
  mResume(cData& data, cCustom& custom, cArray& table, cScore& score, GameLifecycle& life, mCounters& counters)
      : mData(data), mCustom(custom), mTable(table), mScore(score), mLife(life), mClock(counters) {}

  static QString FileName() { return QStringLiteral("Unfinished.sav"); }
  QString Path() const;
  // A stored game waits to be continued or given up.
  bool Waiting() const;
  // "Spider, deal 815, played by Player1: 0:03:12, 42 moves", for the offer;
  // "" when the file cannot be read.
  QString Describe() const;

  // Stores the running game and ends it without a record; the table is
  // cleared. Not Done (and the game still running) when there is no game,
  // the cards are being dealt or the file could not be written: the caller
  // then ends the game as usual.
  GameAction Suspend();
  // Puts the stored game back on the table. A game that cannot be put back
  // is refused with the reason and recorded as lost. The file is gone
  // afterwards either way.
  GameAction Continue();
  // Records the stored game as lost and removes the file.
  GameAction Abandon();

  static QByteArray Format(const StoredGame& g);
  // Reads a stored game; "" or the reason it cannot be read. Whatever the
  // text holds, the answer is a reason or a game whose fields are in range
  // (its moves are checked against the deal only when it is put back).
  // whoseKnown: whether the player, game, deal and counters could be read,
  // so that a refused game can still be recorded.
  static QString Parse(const QByteArray& text, StoredGame& out, bool* whoseKnown = nullptr);
  // Whether every stored move, taken back or not, can be made in turn on
  // the game's deal, laid out on a table of its own.
  static bool MovesFitTheDeal(const StoredGame& g);

 private:
  QString Read(StoredGame& out, bool* whoseKnown = nullptr) const;
  // Why the stored game cannot be put back, tried on a table of its own.
  QString Check(const StoredGame& g);
  // Refuses the stored game for the reason given, recording it as lost
  // when it could be read far enough to know whose game it was.
  GameAction Lost(const StoredGame& g, const QString& why, bool known);
  RecordResult RecordLost(const StoredGame& g);

  cData& mData;
  cCustom& mCustom;
  cArray& mTable;
  cScore& mScore;
  GameLifecycle& mLife;
  mCounters& mClock;
};

}  // namespace lumbra
