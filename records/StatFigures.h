#pragma once
// The averages and rates the statistics windows show beside the totals.
// With no games or no time the divisor is 1, so an empty set shows zeros.
// Every figure is the exact ratio, truncated toward zero or rounded with
// halves to even as noted.

#include <QString>
#include <cstdint>

#include "RecordTypes.h"

namespace lumbra::StatFigures {

int64_t MovesPerGame(const StatRecord& s);  // truncated toward zero
int64_t ScorePerGame(const StatRecord& s);  // truncated toward zero
int64_t TimePerGame(const StatRecord& s);   // seconds, rounded half to even
int64_t GamesPerHour(const StatRecord& s);  // truncated toward zero
int64_t MovesPerHour(const StatRecord& s);
int64_t ScorePerHour(const StatRecord& s);

// Won / played x 100, rounded to two decimals (half to even): the overall
// figure and the per-game column.
double WinPercent(const StatRecord& s);
double GameWinPercent(const StatRecord& s);
// Won / played rounded to two decimals, then x 100: the per-player column,
// a whole number.
int64_t PlayerWinPercent(const StatRecord& s);

// A percentage as shown: the shortest decimal form with the user's decimal
// separator and no grouping, followed by "%" ("66.67%", "50%", "0%").
QString PercentText(double percent);

}  // namespace lumbra::StatFigures
