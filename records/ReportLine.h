#pragma once
// One line of the plain-text statistics report. Items are laid out in
// columns that start every 14 characters (columns 1, 15, 29, ... counted
// from 1); a column separator pads with blanks to the next stop to the
// right, so a wide item pushes what follows to a later stop. Numbers get a
// sign place (a blank or "-") in front and a blank behind.

#include <QString>
#include <QStringView>
#include <cstdint>

namespace lumbra {

class ReportLine {
 public:
  static constexpr int kColumnWidth = 14;

  ReportLine& Text(QStringView text);
  ReportLine& Number(int64_t value);
  // A duration as FormatTime writes it.
  ReportLine& Time(int64_t seconds);
  // Moves to the next column stop.
  ReportLine& Tab();
  // Pads with blanks up to a width of `width` characters; nothing when the
  // line is already that wide.
  ReportLine& PadTo(int width);

  const QString& Str() const { return mText; }
  // Empties the line, keeping its memory for the next one.
  void Clear() { mText.resize(0); }

  // A number as the report writes it: " 5 ", "-20 ".
  static QString NumberText(int64_t value);

 private:
  QString mText;
};

}  // namespace lumbra
