#pragma once
// The rules of play: what may lie on what, what may be picked up, and where
// a released card lands. Pure questions over the table and the definition.

#include <cstdint>

namespace lumbra {

class cArray;

struct PickUp {
  bool ok = false;
  int16_t n = 0;  // cards above the pressed one that travel with it
};

struct DropTarget {
  bool found = false;
  int16_t DCell = 0;
  int16_t DPile = 0;
  int16_t DPos = 0;
  int16_t mCards = 0;
};

// May the upper card lie directly on the lower card under the rule?
bool CardFits(const cArray& a, int16_t lower, int16_t upper, int32_t order, bool wrap);
// The same test on bare ranks and suits, for code that has no table.
bool RanksFit(int lowerRank, int lowerSuit, int upperRank, int upperSuit, int32_t order, bool wrap);
bool RunFits(const cArray& a, int16_t picId, int16_t n);
PickUp CanPickUp(const cArray& a, int16_t picId);
// May the card be laid on tableau pile `pile` as it now stands: on its top
// card by the tableau's order, or, when the pile is empty, by the game's
// empty-pile rank?
bool PileTakes(const cArray& a, int pile, int16_t picId);
bool HitsTarget(const cArray& a, int16_t picId, int cell, int pile, int pos, bool wide);
DropTarget FindDropTarget(const cArray& a, int16_t picId, int16_t n);
// Where a card (and the run above it) goes when the player asks for it to
// be moved without saying where: a pile whose top card it continues in the
// same suit, else any pile that takes it, else an empty pile; the leftmost
// of each kind. Not found when it may not be picked up or nothing takes it.
// A whole pile is never sent to another empty pile: that changes nothing.
DropTarget BestPlace(const cArray& a, int16_t picId);

}  // namespace lumbra
