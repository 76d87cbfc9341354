#pragma once
// Vocabulary shared by every part of the engine: cell kinds, units, rounding.

#include <cmath>
#include <cstdint>
#include <string>

namespace lumbra {

enum CellKind : int16_t { Home = 0, Stock = 1, Waste = 2, Goal = 3, Res = 4 };

constexpr int kCellKinds = 5;
constexpr int kMaxPiles = 21;         // piles per cell kind the model can hold
constexpr int kMaxCards = 104;        // card sprites on the table
constexpr int kMaxHomePiles = 11;     // tableau markers on the table
constexpr int kMaxGoalPiles = 9;      // foundation markers on the table
constexpr int kGoalPilesCounted = 8;  // foundations that count towards a win

// Table units are twips: 15 to a pixel at normal resolution.
constexpr int kCardWidth = 1065;
constexpr int kCardHeight = 1440;
constexpr int kTableWidth = 15480;
constexpr int kTableHeight = 11205;
constexpr int kFanStep = 250;  // distance of cards dragged together

// Table units are twips; the screen shows 15 of them to a logical pixel.
constexpr int kTwipsPerPixel = 15;

// Ranks as a card holds them (mNum): the Ace 0 to the King 12. A rank rule
// (the card that may fill an empty pile) may also be kAnyCard.
constexpr int16_t kAce = 0;
constexpr int16_t kKing = 12;
constexpr int16_t kAnyCard = 13;  // a rank rule value that admits every rank

// Sequence rules (order codes 0 to 9), as game files and the definition
// hold them: which rank and suit may lie on a card.
enum OrderCode : int32_t {
  kUpSameSuit = 0,
  kUpAltColor = 1,
  kUpAnySuit = 2,
  kDownSameSuit = 3,
  kDownAltColor = 4,
  kDownAnySuit = 5,
  kAnyOrder = 6,
  kUpDownSameSuit = 7,
  kUpDownAltColor = 8,
  kUpDownAnySuit = 9,
};

// How many suits a game deals (its suit type).
enum SuitCount : int32_t { kOneSuit = 0, kTwoSuits = 1, kFourSuits = 2 };

// A card's face (FaceMode, and the face a move leaves it with).
enum Face : int32_t { kFaceUp = 0, kFaceDown = 1 };

// Kinds of move (tMod) as MoveCard and the journal see them. Kinds 4 and 5
// are never recorded; nothing makes kind 2, yet the journal still reads it
// as a card turned without moving.
enum MoveKind : int32_t {
  kPlayerMove = 0,  // a player's drop or a run lifted to the foundations
  kStockDeal = 1,
  kTurnOnly = 2,
  kTurnedUp = 3,  // the move turned up the card it uncovered
  kJournalMove = 4,
  kDealMove = 5,
};

// Animation steps (Speed) of a moved card; below 1 it jumps.
constexpr int16_t kJump = 0;
constexpr int16_t kDropSteps = 3;       // a drop, a lifted run, the deal onto the tableau
constexpr int16_t kGroupSteps = 4;      // every card of a journal group after its first
constexpr int16_t kStockSteps = 5;      // a row dealt from the stock
constexpr int16_t kReplayAllSteps = 1;  // Replay All taking every move back first
// Undo and redo play their sound only above this speed.
constexpr int16_t kSilentSteps = kGroupSteps;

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
