#include "StatFigures.h"

#include <QLocale>
#include <cmath>

#include "Types.h"

namespace lumbra::StatFigures {

namespace {

double Games(const StatRecord& s) { return s.Played == 0 ? 1.0 : s.Played; }
double Seconds(const StatRecord& s) { return s.Time == 0 ? 1.0 : s.Time; }
int64_t Truncated(double v) { return static_cast<int64_t>(std::trunc(v)); }
double TwoDecimals(double v) { return RoundHalfEven(v * 100.0) / 100.0; }

}  // namespace

int64_t MovesPerGame(const StatRecord& s) { return Truncated(s.Moves / Games(s)); }
int64_t ScorePerGame(const StatRecord& s) { return Truncated(s.Score / Games(s)); }
int64_t TimePerGame(const StatRecord& s) {
  return static_cast<int64_t>(RoundHalfEven(s.Time / Games(s)));
}
int64_t GamesPerHour(const StatRecord& s) { return Truncated(s.Played / Seconds(s) * 3600.0); }
int64_t MovesPerHour(const StatRecord& s) { return Truncated(s.Moves / Seconds(s) * 3600.0); }
int64_t ScorePerHour(const StatRecord& s) { return Truncated(s.Score / Seconds(s) * 3600.0); }

double WinPercent(const StatRecord& s) { return TwoDecimals(s.Won / Games(s) * 100.0); }
double GameWinPercent(const StatRecord& s) { return TwoDecimals(s.Won * 100.0 / Games(s)); }
int64_t PlayerWinPercent(const StatRecord& s) {
  return static_cast<int64_t>(RoundHalfEven(TwoDecimals(s.Won / Games(s)) * 100.0));
}

QString PercentText(double percent) {
  QLocale user;
  user.setNumberOptions(QLocale::OmitGroupSeparator);
  return user.toString(percent, 'g', 15) + QLatin1Char('%');
}

}  // namespace lumbra::StatFigures
