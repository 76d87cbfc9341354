#pragma once
// Vocabulary shared by every part of the engine: cell kinds, units, rounding.

#include <cmath>
#include <cstdint>
#include <string>

namespace lumbra {

enum CellKind : int16_t { Home = 0, Stock = 1, Waste = 2, Goal = 3, Res = 4 };

constexpr int kCellKinds = 5;
constexpr int kMaxPiles = 21;        // piles per cell kind the model can hold
constexpr int kMaxCards = 104;       // card sprites on the table
constexpr int kMaxHomePiles = 11;    // tableau markers on the table
constexpr int kMaxGoalPiles = 9;     // foundation markers on the table
constexpr int kGoalPilesCounted = 8; // foundations that count towards a win

// Table units are twips: 15 to a pixel at normal resolution.
constexpr int kCardWidth = 1065;
constexpr int kCardHeight = 1440;
constexpr int kTableWidth = 15480;
constexpr int kTableHeight = 11205;
constexpr int kFanStep = 250;        // distance of cards dragged together

constexpr int16_t kAnyCard = 13;     // a rank rule value that admits every rank

// Rounds to the nearest integer with halves going to the even neighbour,
// independent of the floating-point environment's rounding mode.
inline double RoundHalfEven(double v) {
  double f = std::floor(v);
  double d = v - f;
  if (d > 0.5) return f + 1.0;
  if (d < 0.5) return f;
  return std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
}

inline int RoundToInt(double v) { return static_cast<int>(RoundHalfEven(v)); }

// Display name of a cell kind; empty for a code outside 0 to 4.
std::string ConvertCell(int cell);

// Text of a sequence rule (order code 0 to 9); empty outside that range.
std::string OrderText(int order);

// Name of a rank 0 ("Ace") to 12 ("King"), 13 "Any Card"; empty otherwise.
std::string RankText(int rank);

// Name of a suit count 0 to 2 ("Single Suit", "Two Suit", "Four Suit").
std::string SuitTypeText(int suitType);

}  // namespace lumbra
