/*
 * Writes play dates as the user's short date plus long time, and reads back dates written under
 * other locales. It does this by learning month names, am/pm words and each locale's short-date
 * layout (separators and day-month-year order) from a sample day. Take scans text into three date
 * parts and up to three time numbers. ResolveDate tries candidate orders and prefers the first
 * valid date no later than tomorrow. The constructor fills the names before any shapes, because
 * AddShape scans its sample through Take, which looks months up by name.
 */
#include "PlayDate.h"

#include <QLocale>

namespace lumbra {

namespace {

// "Nov." and "nov" normalise to the same key.
QString Normalised(QString word) {
  word.remove(QLatin1Char('.'));
  return word.toLower();
}

// Locales whose date forms are common enough to meet in a file written
// before the player moved or changed the region. Earlier ones win a tie
// (the US and Australian forms look alike).
const char* const kKnownLocales[] = {"en_US", "en_GB", "de_DE", "fr_FR", "es_ES", "it_IT", "pt_BR",
                                     "nl_NL", "ru_RU", "pl_PL", "sv_SE", "fi_FI", "cs_CZ", "hu_HU",
                                     "ja_JP", "zh_CN", "ko_KR", "tr_TR", "en_CA", "en_AU"};

}  // namespace

PlayDate::PlayDate() {
  const QDate today = QDate::currentDate();
  mLatest = today.addDays(1);
  // Example: in 2025 mCentury is 2000, and ResolveDate adds it to years of one or two digits.
  mCentury = today.year() / 100 * 100;
  const QLocale user;
  // A later insert replaces an earlier entry for the same word, so the user's locale is added
  // last.
  AddNames(QLocale::c());
  AddNames(QLocale::system());
  AddNames(user);  // last, so the user's own language wins a clash
  // The user's shape goes in first, so mShapes.front() is the user's order whenever its sample
  // parses.
  AddShape(user);
  AddShape(QLocale::system());
  AddShape(QLocale::c());
  for (const char* name : kKnownLocales) AddShape(QLocale(QString::fromLatin1(name)));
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
  // Plain "am" and "pm" are always known, whatever the locales say.
  mMarkers.insert(QStringLiteral("am"), false);
  mMarkers.insert(QStringLiteral("pm"), true);
}

void PlayDate::AddShape(const QLocale& locale) {
  // A sample day whose parts cannot be mistaken for each other.
  const QString sample = locale.toString(QDate(2033, 11, 22), QLocale::ShortFormat);
  const Scan s = Take(sample);
  // A layout that does not give three parts, or gives a part that is none of the three values,
  // adds no shape.
  if (s.dates < 3) return;
  Shape shape{{s.sep[0].toString(), s.sep[1].toString()}, {{Day, Month, Year}}, 0};
  for (int i = 0; i < 3; ++i) {
    if (i == s.monthAt || s.value[i] == 11)
      shape.order.p[i] = Month;
    else if (s.value[i] == 22)
      shape.order.p[i] = Day;
    else if (s.value[i] % 100 == 33)
      shape.order.p[i] = Year, shape.yearDigits = s.digits[i];
    else
      return;
  }
  mShapes.push_back(std::move(shape));
}

QString PlayDate::Text(const QDateTime& when) {
  const QLocale user;
  return user.toString(when,
                       user.dateFormat(QLocale::ShortFormat) + QLatin1Char(' ') + user.timeFormat(QLocale::LongFormat));
}

QString PlayDate::ShortDate(const QDate& day) { return QLocale().toString(day, QLocale::ShortFormat); }

PlayDate::Scan PlayDate::Take(QStringView text, bool dateOnly) const {
  // Numbers in any script's digits and words; a sign after the time starts
  // a zone offset, which is not part of the time.
  Scan s;
  int times = 0;
  bool timeDone = false;
  qsizetype dateEnd = 0;
  const qsizetype len = text.size();
  qsizetype i = 0;
  // Each part stores the text between the end of the previous part and its own start as the
  // separator: "22.11.2033" gives "." and ".".
  auto addDatePart = [&](qsizetype start, int64_t value, int digits) {
    if (s.dates > 0) s.sep[s.dates - 1] = text.mid(dateEnd, start - dateEnd);
    s.value[s.dates] = value;
    s.digits[s.dates++] = digits;
    dateEnd = i;
  };
  while (i < len && !(dateOnly && s.dates == 3)) {
    const QChar c = text[i];
    const qsizetype start = i;
    if (c.isDigit()) {
      int64_t v = 0;
      int digits = 0;
      while (i < len && text[i].isDigit()) {
        // Only the first 12 digits go into the value, which keeps it within int64. digits still
        // counts every digit, so year length is judged right.
        if (digits < 12) v = v * 10 + text[i].digitValue();
        ++digits;
        ++i;
      }
      if (s.dates < 3)
        addDatePart(start, v, digits);
      else if (!timeDone && times < 3)
        s.time[times++] = v > 99 ? 99 : static_cast<int>(v);
    } else if (c.isLetter()) {
      while (i < len && (text[i].isLetter() || text[i] == QLatin1Char('.'))) ++i;
      const QString word = Normalised(text.mid(start, i - start).toString());
      if (s.dates < 3) {
        auto m = mMonths.constFind(word);
        // Only the first month name becomes a date part. Other words before the date is complete
        // are ignored.
        if (m != mMonths.constEnd() && s.monthAt < 0) {
          s.monthAt = s.dates;
          addDatePart(start, m.value(), 0);
        }
      } else {
        auto k = mMarkers.constFind(word);
        if (k != mMarkers.constEnd() && s.marker < 0) s.marker = k.value() ? 1 : 0;
      }
    } else {
      // Example: "14:05 +0200" keeps 14 and 5, and the sign stops 200 from being read as seconds.
      if (s.dates == 3 && times > 0 && (c == QLatin1Char('+') || c == QLatin1Char('-') || c == QChar(0x2212)))
        timeDone = true;
      ++i;
    }
  }
  return s;
}

QDate PlayDate::ResolveDate(const Scan& s) const {
  std::vector<Order> candidates;
  auto consider = [&candidates](const Order& o) {
    for (const Order& c : candidates)
      if (c == o) return;
    candidates.push_back(o);
  };
  // Shapes come first when their separators match and their year length agrees (both two digits or
  // fewer, or both longer). Next come year-first when the first part has three or more digits,
  // then the user's order, then fixed orders; duplicates are skipped.
  for (const Shape& shape : mShapes) {
    if (shape.sep[0] != s.sep[0] || shape.sep[1] != s.sep[1]) continue;
    int yearAt = 0;
    while (shape.order.p[yearAt] != Year) ++yearAt;
    if ((s.digits[yearAt] > 2) == (shape.yearDigits > 2)) consider(shape.order);
  }
  if (s.digits[0] >= 3) consider({{Year, Month, Day}});
  if (!mShapes.empty()) consider(mShapes.front().order);
  consider({{Day, Month, Year}});
  consider({{Month, Day, Year}});
  consider({{Year, Month, Day}});

  QDate firstValid;
  for (const Order& o : candidates) {
    // When a month was named, only orders that put Month at that position are tried.
    if (s.monthAt >= 0 && o.p[s.monthAt] != Month) continue;
    int64_t part[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
      int64_t v = s.value[i];
      if (o.p[i] == Year && s.digits[i] <= 2) v += mCentury;
      part[o.p[i]] = v;
    }
    // The range is checked before building a QDate, so the int casts below cannot overflow.
    if (part[Year] < 1 || part[Year] > 9999 || part[Month] > 12 || part[Day] > 31) continue;
    const QDate d(static_cast<int>(part[Year]), static_cast<int>(part[Month]), static_cast<int>(part[Day]));
    if (!d.isValid()) continue;
    // A date beyond tomorrow is kept only as a fallback, so an order giving a past date wins.
    // Example: "03/04/25" under day-first gives 3 April.
    if (d <= mLatest) return d;
    if (!firstValid.isValid()) firstValid = d;
  }
  return firstValid;
}

QDate PlayDate::ReadDay(QStringView text) const {
  // dateOnly stops after the third part, so anything after the date is ignored.
  const Scan s = Take(text, true);
  return s.dates < 3 ? QDate() : ResolveDate(s);
}

QDateTime PlayDate::Read(QStringView text) const {
  const Scan s = Take(text);
  if (s.dates < 3) return {};
  const QDate day = ResolveDate(s);
  if (!day.isValid()) return {};

  int h = s.time[0];
  // Example: "3:05 pm" becomes 15:05 and "12:10 am" becomes 0:10.
  if (s.marker == 1 && h < 12) h += 12;
  if (s.marker == 0 && h == 12) h = 0;
  QTime time(h, s.time[1], s.time[2]);
  // An impossible time such as hour 99 falls back to midnight and keeps the date.
  if (!time.isValid()) time = QTime(0, 0);
  return QDateTime(day, time);
}

}  // namespace lumbra
