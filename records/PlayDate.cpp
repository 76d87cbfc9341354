#include "PlayDate.h"

#include <QLocale>

namespace lumbra {

namespace {

QString Normalised(QString word) {
  word.remove(QLatin1Char('.'));
  return word.toLower();
}

}  // namespace

PlayDate::PlayDate() : mToday(QDate::currentDate()) {
  mCentury = mToday.year() / 100 * 100;
  const QLocale user;
  AddNames(QLocale::c());
  AddNames(QLocale::system());
  AddNames(user);  // last, so the user's own language wins a clash

  // The order of day, month and year in the user's short date format;
  // quoted literals in the format are skipped.
  const QString format = user.dateFormat(QLocale::ShortFormat);
  int found = 0;
  bool seen[3] = {false, false, false};
  bool inQuote = false;
  for (QChar c : format) {
    if (c == QLatin1Char('\'')) inQuote = !inQuote;
    if (inQuote || found == 3) continue;
    Part part;
    if (c == QLatin1Char('d')) part = Day;
    else if (c == QLatin1Char('M')) part = Month;
    else if (c == QLatin1Char('y')) part = Year;
    else continue;
    if (seen[part]) continue;
    seen[part] = true;
    mLocaleOrder.p[found++] = part;
  }
  if (found != 3) mLocaleOrder = {{Day, Month, Year}};
}

void PlayDate::AddNames(const QLocale& locale) {
  for (int m = 1; m <= 12; ++m) {
    for (auto format : {QLocale::LongFormat, QLocale::ShortFormat}) {
      mMonths.insert(Normalised(locale.monthName(m, format)), m);
      mMonths.insert(Normalised(locale.standaloneMonthName(m, format)), m);
    }
  }
  mMarkers.insert(Normalised(locale.amText()), false);
  mMarkers.insert(Normalised(locale.pmText()), true);
  mMarkers.insert(QStringLiteral("am"), false);
  mMarkers.insert(QStringLiteral("pm"), true);
}

QString PlayDate::Text(const QDateTime& when) {
  const QLocale user;
  return user.toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
         user.toString(when.time(), QLocale::LongFormat);
}

QString PlayDate::ShortDate(const QDate& day) {
  return QLocale().toString(day, QLocale::ShortFormat);
}

QDate PlayDate::ResolveDate(const int64_t* values, const int* digits, int monthAt) const {
  Order candidates[5];
  int n = 0;
  if (digits[0] >= 3) candidates[n++] = {{Year, Month, Day}};
  candidates[n++] = mLocaleOrder;
  candidates[n++] = {{Day, Month, Year}};
  candidates[n++] = {{Month, Day, Year}};
  candidates[n++] = {{Year, Month, Day}};

  QDate firstValid;
  for (int c = 0; c < n; ++c) {
    const Order& o = candidates[c];
    if (monthAt >= 0 && o.p[monthAt] != Month) continue;
    int64_t part[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
      int64_t v = values[i];
      if (o.p[i] == Year && digits[i] <= 2) v += mCentury;
      part[o.p[i]] = v;
    }
    if (part[Year] < 1 || part[Year] > 9999 || part[Month] > 12 || part[Day] > 31) continue;
    const QDate d(static_cast<int>(part[Year]), static_cast<int>(part[Month]),
                  static_cast<int>(part[Day]));
    if (!d.isValid()) continue;
    if (d <= mToday.addDays(1)) return d;
    if (!firstValid.isValid()) firstValid = d;
  }
  return firstValid;
}

QDateTime PlayDate::Read(QStringView text) const {
  // The text is taken apart into numbers (any script's digits) and words;
  // the first three numbers or month names are the date, the next up to
  // three numbers the time. A sign after the time starts a zone offset.
  int64_t dateValue[3];
  int dateDigits[3];
  int dates = 0;
  int monthAt = -1;
  int timeValue[3] = {0, 0, 0};
  int times = 0;
  bool timeDone = false;
  int marker = -1;  // -1 none, 0 AM, 1 PM

  const qsizetype len = text.size();
  qsizetype i = 0;
  while (i < len) {
    const QChar c = text[i];
    if (c.isDigit()) {
      int64_t v = 0;
      int digits = 0;
      while (i < len && text[i].isDigit()) {
        if (digits < 12) v = v * 10 + text[i].digitValue();
        ++digits;
        ++i;
      }
      if (dates < 3) {
        dateValue[dates] = v;
        dateDigits[dates++] = digits;
      } else if (!timeDone && times < 3) {
        timeValue[times++] = v > 99 ? 99 : static_cast<int>(v);
      }
    } else if (c.isLetter()) {
      const qsizetype start = i;
      while (i < len && (text[i].isLetter() || text[i] == QLatin1Char('.'))) ++i;
      const QString word = Normalised(text.mid(start, i - start).toString());
      if (dates < 3) {
        auto m = mMonths.constFind(word);
        if (m != mMonths.constEnd() && monthAt < 0) {
          monthAt = dates;
          dateValue[dates] = m.value();
          dateDigits[dates++] = 0;
        }
      } else {
        auto k = mMarkers.constFind(word);
        if (k != mMarkers.constEnd() && marker < 0) marker = k.value() ? 1 : 0;
      }
    } else {
      if (dates == 3 && times > 0 &&
          (c == QLatin1Char('+') || c == QLatin1Char('-') || c == QChar(0x2212)))
        timeDone = true;
      ++i;
    }
  }
  if (dates < 3) return {};
  const QDate day = ResolveDate(dateValue, dateDigits, monthAt);
  if (!day.isValid()) return {};

  int h = timeValue[0];
  if (marker == 1 && h < 12) h += 12;
  if (marker == 0 && h == 12) h = 0;
  QTime time(h, timeValue[1], timeValue[2]);
  if (!time.isValid()) time = QTime(0, 0);
  return QDateTime(day, time);
}

}  // namespace lumbra
