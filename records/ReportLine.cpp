#include "ReportLine.h"

#include <charconv>

#include "TimeText.h"

namespace lumbra {

ReportLine& ReportLine::Text(QStringView text) {
  mText += text;
  return *this;
}

ReportLine& ReportLine::Number(int64_t value) {
  // Formatted without a temporary string: the report writes several
  // numbers for every recorded game.
  char buffer[24];
  buffer[0] = value < 0 ? '-' : ' ';
  // The magnitude as unsigned, so the smallest 64-bit value prints too.
  const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : value;
  char* end = std::to_chars(buffer + 1, buffer + sizeof buffer - 1, magnitude).ptr;
  *end++ = ' ';
  mText += QLatin1StringView(buffer, end - buffer);
  return *this;
}

QString ReportLine::NumberText(int64_t value) { return ReportLine().Number(value).Str(); }

ReportLine& ReportLine::Time(int64_t seconds) {
  AppendTime(mText, seconds);
  return *this;
}

ReportLine& ReportLine::Tab() {
  // With the current column c = length + 1, the next stop 14k + 1 > c.
  const int column = static_cast<int>(mText.size()) + 1;
  const int next = ((column - 1) / kColumnWidth + 1) * kColumnWidth + 1;
  return PadTo(next - 1);
}

ReportLine& ReportLine::PadTo(int width) {
  if (mText.size() < width) mText.resize(width, QLatin1Char(' '));
  return *this;
}

}  // namespace lumbra
