#pragma once
// A deal number as the player gave it. Typed numbers stay text ("0815") so
// files and captions show them as typed; drawn numbers stay numbers. The
// shuffle only ever sees the numeric value, so "0815" and 815 deal alike.

#include <cstdint>
#include <string>

namespace lumbra {

class DealNumber {
 public:
  DealNumber() = default;
  static DealNumber FromNumber(int64_t n);
  static DealNumber FromText(std::string text);

  bool IsText() const { return mIsText; }
  const std::string& Text() const { return mText; }
  // The numeric value of the deal number; text that holds no number reads 0.
  double Value() const;
  // Whether text parses completely as a finite decimal number (blanks
  // around and one leading sign allowed).
  static bool ParseNumber(const std::string& text, double& value);
  // Whether text is a deal number the program could have given out: a
  // decimal number that is not negative.
  static bool IsDealText(const std::string& text);

  bool operator==(const DealNumber& o) const { return mIsText == o.mIsText && mText == o.mText; }

 private:
  std::string mText{"0"};
  bool mIsText = false;
};

}  // namespace lumbra
