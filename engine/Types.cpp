/*
 * Turns engine codes into display names by indexing fixed name tables through one bounds-checked
 * helper, so a code outside a table yields an empty string instead of reading past it.
 */
#include "Types.h"

#include <array>

namespace lumbra {

namespace {
// N is deduced from the array, so the bound always matches the table's length; comparing as int
// lets a negative code be rejected before indexing.
template <std::size_t N>
std::string Pick(const std::array<const char*, N>& names, int i) {
  return i >= 0 && i < static_cast<int>(N) ? names[i] : "";
}
}  // namespace

std::string ConvertCell(int cell) {
  // The order follows the CellKind values, Home 0 to Res 4.
  static const std::array<const char*, 5> names{"Tableau", "Stock", "Waste", "Foundation", "Reserve"};
  return Pick(names, cell);
}

std::string OrderText(int order) {
  static const std::array<const char*, 10> names{"Up Same Suit",
                                                 "Up Alternate Color",
                                                 "Up Regardless of Suit",
                                                 "Down Same Suit",
                                                 "Down Alternate Color",
                                                 "Down Regardless of Suit",
                                                 "Any Card",
                                                 "Up or Down Same Suit",
                                                 "Up or Down Alternate Color",
                                                 "Up or Down Regardless of Suit"};
  return Pick(names, order);
}

std::string RankText(int rank) {
  // "Any Card" sits at index 13, just after the King at 12, matching the kAnyCard rank rule value.
  static const std::array<const char*, 14> names{"Ace",   "Two",  "Three", "Four", "Five",  "Six",  "Seven",
                                                 "Eight", "Nine", "Ten",   "Jack", "Queen", "King", "Any Card"};
  return Pick(names, rank);
}

std::string SuitTypeText(int suitType) {
  static const std::array<const char*, 3> names{"Single Suit", "Two Suit", "Four Suit"};
  return Pick(names, suitType);
}

}  // namespace lumbra
