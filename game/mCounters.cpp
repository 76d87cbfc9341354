#include "mCounters.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <limits>

#include "TimeText.h"
#include "cArray.h"
#include "cData.h"
#include "cTrans.h"

namespace lumbra {

namespace {

template <typename T>
T Clamped(int64_t v) {
  return static_cast<T>(std::clamp<int64_t>(v, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

}  // namespace

int32_t mCounters::ElapsedSeconds() const {
  if (!mData.GameRunning() || !mData.GameStartTime().isValid()) return 0;
  const int64_t secs = mData.GameStartTime().secsTo(QDateTime::currentDateTime());
  return Clamped<int32_t>(std::max<int64_t>(secs, 0));
}

int16_t mCounters::ScoreFor(int goalCards, int64_t seconds, int64_t moves) {
  const double score = 10.0 * goalCards - (static_cast<double>(seconds) / 3.0 + static_cast<double>(moves) / 2.0);
  // nearbyint rounds in the default mode: to nearest, halves to even. A game
  // left open for days must saturate rather than wrap to a high score.
  return Clamped<int16_t>(static_cast<int64_t>(std::nearbyint(
      std::clamp(score, double(std::numeric_limits<int16_t>::min()), double(std::numeric_limits<int16_t>::max())))));
}

int16_t mCounters::CurrentScore() const {
  if (!mData.GameRunning()) return 0;
  return ScoreFor(mTable.TotalGoalCards(), mData.CurTime(), mData.CurMoves());
}

void mCounters::UpdateCounters() {
  if (!mData.GameRunning()) return;
  // Time and moves first, so the score counts the moves just made.
  mData.SetCurTime(ElapsedSeconds());
  mData.SetCurMoves(Clamped<int16_t>(mTable.Journal().GetTransID()));
  mData.SetCurScore(CurrentScore());
}

ClockDisplay mCounters::ClockTick() {
  ClockDisplay shown;
  if (!mData.GameRunning()) return shown;
  UpdateCounters();
  if (mData.ShowScore() == 1) {
    shown.ScoreValue = QString::number(mData.CurScore());
    shown.Score = QStringLiteral("Score :") + shown.ScoreValue;
  }
  if (mData.ShowTime() == 1) {
    shown.TimeValue = FormatTime(mData.CurTime());
    shown.Time = QStringLiteral("Time :") + shown.TimeValue;
  }
  if (mData.ShowMoves() == 1) {
    shown.MovesValue = QString::number(mData.CurMoves());
    shown.Moves = QStringLiteral("Moves :") + shown.MovesValue;
  }
  return shown;
}

}  // namespace lumbra
