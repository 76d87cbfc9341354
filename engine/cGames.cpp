/*
 * Fills the game definition through one setter per cell kind plus Ext for game-wide values, and
 * maps a card address to table coordinates. Each setter overwrites the cell record fields it takes
 * and leaves the others as they were. GetCordX and GetCordY share LayoutPoint, which gives offsets
 * within the layout before the base shift. Tableau positions depend on how many face-down cards
 * the attached table reports.
 */
#include "cGames.h"

#include <cmath>

#include "cArray.h"

namespace lumbra {

// Besides the tableau record, this setter also sets the game-wide empty-pile, multi-move,
// run-order, suit and cards-open values.
void cGames::Home(int16_t piles, int32_t order, int16_t cards, int16_t ak, int16_t emptyNum, int16_t multiMove,
                  int16_t startX, int16_t startY, int16_t pileWidth, int16_t posWidth, int16_t div, int16_t divWidth,
                  int32_t pileOrder, int32_t cHomeType, int32_t cMultiOrder, int32_t suitType, int16_t cCardsOpen) {
  CellRecord& c = mCells[lumbra::Home];
  c.Piles = piles;
  c.Order = order;
  c.Cards = cards;
  c.AK = ak;
  c.StartX = startX;
  c.StartY = startY;
  c.PileWidth = pileWidth;
  c.PosWidth = posWidth;
  c.Div = div;
  c.DivWidth = divWidth;
  c.PileOrder = pileOrder;
  mEmptyNum = emptyNum;
  mMultiMove = multiMove;
  mHomeType = cHomeType;
  mMultiOrder = cMultiOrder;
  mSuitType = suitType;
  mCardsOpen = cCardsOpen;
}

// Sets only Piles, StartX, StartY and PosWidth of the stock record; its other fields keep their
// earlier values.
void cGames::Stock(int16_t piles, int32_t stockMove, int16_t startX, int16_t startY, int16_t posWidth, int16_t stockNum,
                   int32_t stockType) {
  CellRecord& c = mCells[lumbra::Stock];
  c.Piles = piles;
  c.StartX = startX;
  c.StartY = startY;
  c.PosWidth = posWidth;
  mStockMove = stockMove;
  mStockNum = stockNum;
  mStockType = stockType;
}

void cGames::Waste(int16_t piles, int16_t startX, int16_t startY, int16_t pileWidth, int16_t cards, int16_t posWidth) {
  CellRecord& c = mCells[lumbra::Waste];
  c.Piles = piles;
  c.StartX = startX;
  c.StartY = startY;
  c.PileWidth = pileWidth;
  c.Cards = cards;
  c.PosWidth = posWidth;
}

void cGames::Goal(int16_t piles, int32_t order, int16_t cards, int32_t goalType, int16_t ak, int16_t startX,
                  int16_t startY, int16_t pileWidth, int16_t posWidth, int16_t div, int16_t divWidth,
                  int32_t pileOrder) {
  CellRecord& c = mCells[lumbra::Goal];
  c.Piles = piles;
  c.Order = order;
  c.Cards = cards;
  c.AK = ak;
  c.StartX = startX;
  c.StartY = startY;
  c.PileWidth = pileWidth;
  c.PosWidth = posWidth;
  c.Div = div;
  c.DivWidth = divWidth;
  c.PileOrder = pileOrder;
  mGoalType = goalType;
}

void cGames::Res(int16_t piles, int16_t cards, int16_t startX, int16_t startY, int16_t pileWidth, int16_t posWidth,
                 int16_t div, int16_t divWidth, int32_t pileOrder) {
  CellRecord& c = mCells[lumbra::Res];
  c.Piles = piles;
  c.Cards = cards;
  c.StartX = startX;
  c.StartY = startY;
  c.PileWidth = pileWidth;
  c.PosWidth = posWidth;
  c.Div = div;
  c.DivWidth = divWidth;
  c.PileOrder = pileOrder;
}

void cGames::Ext(int16_t baseX, int16_t baseY, int16_t cards, int16_t /*redeals*/, std::string tag,
                 int16_t cDisAutoPlay, int16_t goalDiv) {
  mBaseX = baseX;
  mBaseY = baseY;
  mTotalCards = cards;
  mTag = std::move(tag);
  mDisAutoPlay = cDisAutoPlay;
  mGoalDiv = goalDiv;
}

void cGames::LayoutPoint(int cell, int pile, int pos, int& x, int& y) const {
  const CellRecord& c = mCells[cell];
  if (cell == lumbra::Stock) {
    // A growing stock creeps up and to the left, one step now and then.
    int k = RoundToInt(std::sqrt(static_cast<double>(pos))) / 2;
    x = c.StartX - k * c.PosWidth;
    y = c.StartY - k * c.PosWidth;
    return;
  }
  // Div is the number of piles per row: pile % div picks the column and pile / div picks the row.
  int div = c.Div > 0 ? c.Div : 1;  // an all-zero definition has no rows to divide
  x = (pile % div) * c.PileWidth + c.StartX;
  // Only tableau piles, and only with a table attached, squeeze face-down cards to 60 twips. With
  // StartY 1640, PosWidth 250, five closed cards and pos 7, y = 2 × 250 + 1640 + 300 = 2440
  // instead of 3390.
  int closed = (cell == lumbra::Home && mTable) ? mTable->ClosedCards(pile) : 0;
  int row = (pile / div) * c.DivWidth;
  if (closed > 0)
    y = (pos - closed) * c.PosWidth + c.StartY + closed * 60 + row;
  else
    y = pos * c.PosWidth + c.StartY + row;
}

int16_t cGames::GetCordX(int cell, int pile, int pos) const {
  int x = 0, y = 0;
  LayoutPoint(cell, pile, pos, x, y);
  // Centres the layout: with BaseX 11550, the shift is 350 / 2 + 1790 = 1965 twips added to x.
  return static_cast<int16_t>(RoundToInt((11900 - mBaseX) / 2.0 + 1790 + x));
}

int16_t cGames::GetCordY(int cell, int pile, int pos) const {
  int x = 0, y = 0;
  LayoutPoint(cell, pile, pos, x, y);
  return static_cast<int16_t>(y + mBaseY);
}

}  // namespace lumbra
