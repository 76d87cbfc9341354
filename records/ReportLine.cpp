#include "ReportLine.h"

namespace lumbra {

ReportLine& ReportLine::Text(const QString& text) {
  mText += text;
  return *this;
}

ReportLine& ReportLine::Number(int64_t value) {
  mText += NumberText(value);
  return *this;
}

QString ReportLine::NumberText(int64_t value) {
  QString s = value < 0 ? QStringLiteral("-") : QStringLiteral(" ");
  // The magnitude as unsigned, so the smallest 64-bit value prints too.
  const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : value;
  s += QString::number(magnitude);
  s += QLatin1Char(' ');
  return s;
}

ReportLine& ReportLine::Tab() {
  // With the current column c = length + 1, the next stop 14k + 1 > c.
  const int column = static_cast<int>(mText.size()) + 1;
  const int next = ((column - 1) / kColumnWidth + 1) * kColumnWidth + 1;
  return PadTo(next - 1);
}

ReportLine& ReportLine::PadTo(int width) {
  if (mText.size() < width) mText += QString(width - mText.size(), QLatin1Char(' '));
  return *this;
}

}  // namespace lumbra
