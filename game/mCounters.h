#pragma once
// The clock, the score and the move count. Nothing is counted event by
// event: every value is worked out afresh from the game's start time, the
// journal's position and the cards on the foundations, and stored in the
// settings service, where the end-of-game record and the game-won dialog
// take them from.

#include <QString>

#include <cstdint>

namespace lumbra {

class cArray;
class cData;

// What the three status items show after a tick; "" hides an item.
struct ClockDisplay {
  QString Score;
  QString Time;
  QString Moves;
  // The same values without their names ("12" for "Score :12"), for a
  // window too narrow for the whole captions.
  QString ScoreValue;
  QString TimeValue;
  QString MovesValue;
};

class mCounters {
 public:
  mCounters(cData& data, const cArray& table) : mData(data), mTable(table) {}

  // Whole seconds since the game started; 0 with no game, and 0 rather than
  // a negative count when the system clock has been set back.
  int32_t ElapsedSeconds() const;
  // The score of the running game from the stored time and moves; 0 with no game.
  int16_t CurrentScore() const;
  // 10 points a foundation card, less one point every 3 seconds and every
  // 2 moves, rounded half to even and kept within 16 bits.
  static int16_t ScoreFor(int goalCards, int64_t seconds, int64_t moves);

  // Brings CurTime, CurMoves and CurScore up to this moment. The end of a
  // game calls it too, so a record never lags behind the last moves.
  void UpdateCounters();
  // The half-second tick: refreshes the counters and says what to show.
  ClockDisplay ClockTick();

 private:
  cData& mData;
  const cArray& mTable;
};

}  // namespace lumbra
