/*
 * Builds deal numbers from a drawn integer or from typed text, and reads a numeric value from the
 * text through one strict parser, so typed "0815" keeps its text but deals as 815.
 */
#include "DealNumber.h"

#include <charconv>
#include <cmath>

namespace lumbra {

DealNumber DealNumber::FromNumber(int64_t n) {
  DealNumber d;
  d.mText = std::to_string(n);
  d.mIsText = false;
  return d;
}

DealNumber DealNumber::FromText(std::string text) {
  DealNumber d;
  d.mText = std::move(text);
  d.mIsText = true;
  return d;
}

bool DealNumber::ParseNumber(const std::string& text, double& value) {
  std::size_t b = text.find_first_not_of(" \t");
  std::size_t e = text.find_last_not_of(" \t");
  if (b == std::string::npos) return false;
  const char* first = text.data() + b;
  const char* last = text.data() + e + 1;
  // After blanks and tabs are trimmed, a leading '+' is skipped by hand because from_chars takes
  // '-' but not '+'; the fixed format also rejects exponents such as "1e3".
  if (*first == '+') {
    ++first;
    if (first == last || *first == '-') return false;  // "+-3" is no number
  }
  if (first == last) return false;
  // from_chars also reads "inf" and "nan", which deal nothing.
  auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::fixed);
  return ec == std::errc() && ptr == last && std::isfinite(value);
}

bool DealNumber::IsDealText(const std::string& text) {
  // signbit also turns away "-0", which parses as negative zero.
  double value = 0;
  return ParseNumber(text, value) && !std::signbit(value);
}

double DealNumber::Value() const {
  // Text that does not parse, such as "abc", falls back to 0.
  double v = 0;
  return ParseNumber(mText, v) ? v : 0.0;
}

}  // namespace lumbra
