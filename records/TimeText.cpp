#include "TimeText.h"

namespace lumbra {

QString FormatTime(int64_t seconds) {
  QString text;
  AppendTime(text, seconds);
  return text;
}

void AppendTime(QString& out, int64_t seconds) {
  if (seconds < 0) seconds = 0;
  const int64_t h = seconds / 3600;
  const int m = static_cast<int>(seconds / 60 % 60);
  const int s = static_cast<int>(seconds % 60);
  // Built by hand: the report writes a time for every recorded game.
  out += QString::number(h);
  const QChar digits[] = {QLatin1Char(':'), QLatin1Char('0' + m / 10), QLatin1Char('0' + m % 10),
                          QLatin1Char(':'), QLatin1Char('0' + s / 10), QLatin1Char('0' + s % 10)};
  out.append(digits, 6);
}

}  // namespace lumbra
