#include "StatFigures.h"

#include <QLocale>

namespace lumbra::StatFigures {

namespace {

// The figures are ratios of whole numbers, so they are computed exactly in
// integers: in floating point 7 games in 25 seconds come out as
// 1007.999... games per hour and would be cut down to 1007.
int64_t Games(const StatRecord& s) { return s.Played == 0 ? 1 : s.Played; }
int64_t Seconds(const StatRecord& s) { return s.Time == 0 ? 1 : s.Time; }

// n / d rounded to the nearest integer, halves to the even one; d > 0.
int64_t RoundedDiv(int64_t n, int64_t d) {
  int64_t q = n / d;
  int64_t r = n % d;
  if (r < 0) {
    --q;
    r += d;
  }
  if (2 * r > d || (2 * r == d && q % 2 != 0)) ++q;
  return q;
}

// Division by a negative time (a record edited by hand) keeps the sign right.
int64_t PerHour(int64_t amount, int64_t seconds) {
  return seconds < 0 ? -(amount * 3600 / -seconds) : amount * 3600 / seconds;
}

}  // namespace

int64_t MovesPerGame(const StatRecord& s) { return s.Moves / Games(s); }
int64_t ScorePerGame(const StatRecord& s) { return s.Score / Games(s); }
int64_t TimePerGame(const StatRecord& s) { return RoundedDiv(s.Time, Games(s)); }
int64_t GamesPerHour(const StatRecord& s) { return PerHour(s.Played, Seconds(s)); }
int64_t MovesPerHour(const StatRecord& s) { return PerHour(s.Moves, Seconds(s)); }
int64_t ScorePerHour(const StatRecord& s) { return PerHour(s.Score, Seconds(s)); }

double WinPercent(const StatRecord& s) { return RoundedDiv(int64_t{s.Won} * 10000, Games(s)) / 100.0; }
double GameWinPercent(const StatRecord& s) { return WinPercent(s); }
int64_t PlayerWinPercent(const StatRecord& s) { return RoundedDiv(int64_t{s.Won} * 100, Games(s)); }

QString PercentText(double percent) {
  QLocale user;
  user.setNumberOptions(QLocale::OmitGroupSeparator);
  return user.toString(percent, 'g', 15) + QLatin1Char('%');
}

}  // namespace lumbra::StatFigures
