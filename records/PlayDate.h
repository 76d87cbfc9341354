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
#include <vector>

namespace lumbra {

class PlayDate {
 public:
  // Captures the user's locale (QLocale()) as it is now.
  PlayDate();

  // The text written for a moment: short date, a blank, long time.
  static QString Text(const QDateTime& when);
  // The user's short date of a day.
  static QString ShortDate(const QDate& day);

  // Reads a date text in the user's form or any other common form. The
  // order of day, month and year is taken from the locale whose short date
  // looks like the text (same separators, same year length), the user's
  // own first; month names of the user's language and English are
  // understood; a two-digit year falls in the current century. Of several
  // possible readings the first that is not in the future wins. Invalid
  // when the text holds no date.
  QDateTime Read(QStringView text) const;
  // Only the day of such a text; quicker, for reading whole tables.
  QDate ReadDay(QStringView text) const;

 private:
  enum Part { Day, Month, Year };
  struct Order {
    Part p[3];
    bool operator==(const Order& o) const { return p[0] == o.p[0] && p[1] == o.p[1] && p[2] == o.p[2]; }
  };
  // A text taken apart: the first three numbers or month names are the
  // date, the next up to three numbers the time.
  struct Scan {
    int64_t value[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};  // 0 for a month name
    int dates = 0;
    int monthAt = -1;
    QStringView sep[2];  // what stands between the date's parts
    int time[3] = {0, 0, 0};
    int marker = -1;  // -1 none, 0 AM, 1 PM
  };
  // How a locale writes its short date.
  struct Shape {
    QString sep[2];
    Order order;
    int yearDigits;
  };

  void AddNames(const QLocale& locale);
  void AddShape(const QLocale& locale);
  // With dateOnly the scan stops once the date is complete.
  Scan Take(QStringView text, bool dateOnly = false) const;
  QDate ResolveDate(const Scan& s) const;

  QHash<QString, int> mMonths;    // normalised month name -> 1..12
  QHash<QString, bool> mMarkers;  // normalised AM/PM marker -> is PM
  std::vector<Shape> mShapes;     // the user's locale first
  int mCentury = 2000;
  QDate mLatest;  // tomorrow: a later date is a misreading if another fits
};

}  // namespace lumbra
