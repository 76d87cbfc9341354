/*
 * Answers rule questions about a cArray without changing it. RanksFit is the core test of whether
 * one rank and suit may lie on another, given an order code and the ace-king wrap. CardFits,
 * RunFits and PileTakes apply that test to cards, runs and tableau piles. CanPickUp decides what a
 * press lifts. FindDropTarget and BestPlace combine PileTakes with pile positions to choose a
 * tableau pile for a dropped or double-clicked card.
 */
#include "mRules.h"

#include "Types.h"
#include "cArray.h"
#include "cGames.h"

namespace lumbra {

namespace {
// Suits 0 and 2 share one colour and every other suit has the other; only whether two colours
// differ is ever tested.
int ColorOf(int suit) { return (suit == 0 || suit == 2) ? 1 : 2; }

// With wrap, an ace may lie on a king going up, and a king on an ace going down.
bool Up(int lower, int upper, bool wrap) { return upper == lower + 1 || (wrap && lower == kKing && upper == kAce); }
bool Down(int lower, int upper, bool wrap) { return lower == upper + 1 || (wrap && lower == kAce && upper == kKing); }
}  // namespace

bool RanksFit(int lowerRank, int lowerSuit, int upperRank, int upperSuit, int32_t order, bool wrap) {
  if (order == kAnyOrder) return true;
  // Codes outside this span fail every pair.
  if (order < kUpSameSuit || order > kUpDownAnySuit) return false;
  bool rank = false;
  switch (order) {
    case kUpSameSuit:
    case kUpAltColor:
    case kUpAnySuit: rank = Up(lowerRank, upperRank, wrap); break;
    case kDownSameSuit:
    case kDownAltColor:
    case kDownAnySuit: rank = Down(lowerRank, upperRank, wrap); break;
    // Every other code in range accepts a step either way.
    default: rank = Up(lowerRank, upperRank, wrap) || Down(lowerRank, upperRank, wrap); break;
  }
  if (!rank) return false;
  switch (order) {
    case kUpSameSuit:
    case kDownSameSuit:
    case kUpDownSameSuit: return upperSuit == lowerSuit;
    case kUpAltColor:
    case kDownAltColor:
    // Example: under kDownAltColor, a lower 7 of suit 0 takes a 6 of suit 1 but not a 6 of suit 2.
    case kUpDownAltColor: return ColorOf(upperSuit) != ColorOf(lowerSuit);
    default: return true;
  }
}

bool CardFits(const cArray& a, int16_t lower, int16_t upper, int32_t order, bool wrap) {
  // A negative id stands for no card and never fits.
  if (lower < 0 || upper < 0) return false;
  const CardRecord& l = a.Card(lower);
  const CardRecord& u = a.Card(upper);
  return RanksFit(l.mNum, l.mSuit, u.mNum, u.mSuit, order, wrap);
}

bool RunFits(const cArray& a, int16_t picId, int16_t n) {
  const CardRecord& c = a.Card(picId);
  const cGames& g = a.Games();
  // Checks each adjacent pair from the pressed card up through n cards: Pos 4 with n 2 tests 4
  // under 5 and 5 under 6. Runs use the multi-move order, not the tableau order PileTakes uses; n
  // 0 always fits.
  for (int i = c.Pos; i <= c.Pos + n - 1; ++i) {
    if (!CardFits(a, a.GetPicID(Home, c.Pile, i), a.GetPicID(Home, c.Pile, i + 1), g.MultiOrder(), g.AK(Home) != 0))
      return false;
  }
  return true;
}

PickUp CanPickUp(const cArray& a, int16_t picId) {
  const CardRecord& c = a.Card(picId);
  switch (c.Cell) {
    case Home: {
      const int16_t top = a.GetTop(Home, c.Pile);
      // The top card lifts alone whatever its face; a lower card must be face up, start a fitting
      // run, and the game must allow multi-card moves.
      if (c.Pos == top) return {true, 0};
      const auto n = static_cast<int16_t>(top - c.Pos);
      if (c.FaceMode == kFaceUp && RunFits(a, picId, n) && a.Games().MultiMove()) return {true, n};
      return {};
    }
    // Any foundation card lifts alone; stock cards never lift.
    case Goal: return {true, 0};
    default: return {};
  }
}

bool PileTakes(const cArray& a, int pile, int16_t picId) {
  const cGames& g = a.Games();
  if (a.GetTop(Home, pile) < 0) return g.EmptyNum() == kAnyCard || g.EmptyNum() == a.Card(picId).mNum;
  return CardFits(a, a.GetTopPicID(Home, pile), picId, g.Order(Home, 0), g.AK(Home) != 0);
}

bool HitsTarget(const cArray& a, int16_t picId, int cell, int pile, int pos, bool wide) {
  const cGames& g = a.Games();
  const int x = g.GetCordX(cell, pile, pos);
  const int y = g.GetCordY(cell, pile, pos);
  const CardRecord& c = a.Card(picId);
  if (wide) {
    return x < c.Left + kCardWidth && c.Left < x + kCardWidth && y < c.Top + kCardHeight && c.Top < y + kCardHeight;
  }
  // Otherwise the card's rounded centre must lie strictly inside the target slot.
  const int cx = RoundToInt(c.Left + kCardWidth / 2.0);
  const int cy = RoundToInt(c.Top + kCardHeight / 2.0);
  return x < cx && cx < x + kCardWidth && y < cy && cy < y + kCardHeight;
}

DropTarget FindDropTarget(const cArray& a, int16_t picId, int16_t n) {
  const cGames& g = a.Games();
  const CardRecord& c = a.Card(picId);
  // The narrow pass by card centre comes first, so the pile under the centre beats one merely
  // overlapped; the wide pass then catches drops that only overlap a slot.
  for (bool wide : {false, true}) {
    for (int j = 0; j < g.Piles(Home); ++j) {
      const int16_t t = a.GetTop(Home, j);
      if (!HitsTarget(a, picId, Home, j, t, wide)) continue;
      // Dropping on the source pile is never a move.
      if (c.Cell == Home && c.Pile == j) continue;
      if (PileTakes(a, j, picId)) return {true, Home, static_cast<int16_t>(j), static_cast<int16_t>(t + 1), n};
    }
  }
  return {};
}

DropTarget BestPlace(const cArray& a, int16_t picId) {
  const PickUp p = CanPickUp(a, picId);
  if (!p.ok) return {};
  const CardRecord& c = a.Card(picId);
  const bool wholePile = c.Cell == Home && c.Pos == 0;
  // Ranked choices: 0 continues a same-suit run, 1 fits, 2 an empty pile.
  int best = -1, bestRank = 3;
  for (int j = 0; j < a.Games().Piles(Home); ++j) {
    if (c.Cell == Home && c.Pile == j) continue;
    if (!PileTakes(a, j, picId)) continue;
    const int16_t top = a.GetTopPicID(Home, j);
    const int rank = top < 0 ? 2 : a.Card(top).mSuit == c.mSuit ? 0 : 1;
    // A whole pile sent to an empty pile would change nothing.
    if (rank == 2 && wholePile) continue;
    // The strict comparison keeps the lowest-numbered pile of each rank.
    if (rank < bestRank) best = j, bestRank = rank;
  }
  if (best < 0) return {};
  return {true, Home, static_cast<int16_t>(best), static_cast<int16_t>(a.GetTop(Home, best) + 1), p.n};
}

}  // namespace lumbra
