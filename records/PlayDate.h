#pragma once
// Dates of ended games. They are written as the user's short date, a blank
// and the long time, so a player who opens a score file sees familiar text.
// Reading has to survive a change of region: a file may hold dates written
// under another locale, in ISO form or with a two-digit year, and no record
// may be lost or land in the wrong period because of that.

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringView>

namespace lumbra {

class PlayDate {
 public:
  // Captures the user's locale (QLocale()) as it is now.
  PlayDate();

  // The text written for a moment: short date, a blank, long time.
  static QString Text(const QDateTime& when);
  // The user's short date of a day.
  static QString ShortDate(const QDate& day);

  // Reads a date text in the user's form or any other common form: the
  // order of day, month and year comes from the user's short date format,
  // a leading four-digit year means year-month-day, month names of the
  // user's language and English are understood, and a two-digit year falls
  // in the current century. When the order is ambiguous the first reading
  // that is not in the future wins. Invalid when the text holds no date.
  QDateTime Read(QStringView text) const;

 private:
  enum Part { Day, Month, Year };
  struct Order {
    Part p[3];
  };

  void AddNames(const QLocale& locale);
  QDate ResolveDate(const int64_t* values, const int* digits, int monthAt) const;

  QHash<QString, int> mMonths;  // normalised month name -> 1..12
  QHash<QString, bool> mMarkers;  // normalised AM/PM marker -> is PM
  Order mLocaleOrder{{Day, Month, Year}};
  int mCentury = 2000;
  QDate mToday;
};

}  // namespace lumbra
