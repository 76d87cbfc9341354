/*
 * Holds the active game's layout and rules, set by the catalogue through one setter per cell kind
 * and read through plain getters during play. Each cell kind has a CellRecord of pile count, card
 * count, order, wrapping and placement; the other values apply to the whole game. Coordinates come
 * from the cell record, the base offsets and, for the tableau, the face-down count of the table
 * attached with AttachTable.
 */
#pragma once
// The definition of the game being played: one record per cell kind and the
// game-wide rules. Filled as a whole by the catalogue at every game load and
// only read during play.

#include <array>
#include <cstdint>
#include <string>

#include "Types.h"

namespace lumbra {

class cArray;

// Positions and widths are in twips. Div is the number of piles per row, and DivWidth is the
// vertical step between rows.
struct CellRecord {
  int16_t Piles = 0;
  int16_t Cards = 0;
  int32_t Order = 0;
  int16_t AK = 0;
  int16_t StartX = 0;
  int16_t StartY = 0;
  int16_t PileWidth = 0;
  int16_t PosWidth = 0;
  int16_t Div = 0;
  int16_t DivWidth = 0;
  int32_t PileOrder = 0;
};

class cGames {
 public:
  // The geometry compresses face-down cards, so it needs to count them.
  void AttachTable(const cArray* table) { mTable = table; }

  void Home(int16_t piles, int32_t order, int16_t cards, int16_t ak, int16_t emptyNum, int16_t multiMove,
            int16_t startX, int16_t startY, int16_t pileWidth, int16_t posWidth, int16_t div, int16_t divWidth,
            int32_t pileOrder, int32_t cHomeType, int32_t cMultiOrder, int32_t suitType, int16_t cCardsOpen);
  void Stock(int16_t piles, int32_t stockMove, int16_t startX, int16_t startY, int16_t posWidth, int16_t stockNum,
             int32_t stockType);
  void Waste(int16_t piles, int16_t startX, int16_t startY, int16_t pileWidth, int16_t cards, int16_t posWidth);
  void Goal(int16_t piles, int32_t order, int16_t cards, int32_t goalType, int16_t ak, int16_t startX, int16_t startY,
            int16_t pileWidth, int16_t posWidth, int16_t div, int16_t divWidth, int32_t pileOrder);
  void Res(int16_t piles, int16_t cards, int16_t startX, int16_t startY, int16_t pileWidth, int16_t posWidth,
           int16_t div, int16_t divWidth, int32_t pileOrder);
  void Ext(int16_t baseX, int16_t baseY, int16_t cards, int16_t redeals, std::string tag, int16_t cDisAutoPlay,
           int16_t goalDiv);

  // Indexed directly by the cell kind with no bounds check, so cell must be below kCellKinds.
  int16_t Piles(int cell) const { return mCells[cell].Piles; }
  int16_t Cards(int cell) const { return mCells[cell].Cards; }
  int16_t AK(int cell) const { return mCells[cell].AK; }
  // The pile is ignored: all piles of a cell share one order.
  int32_t Order(int cell, int /*pile*/) const { return mCells[cell].Order; }
  const CellRecord& Cell(int cell) const { return mCells[cell]; }

  // A stored 0 means the run order follows the tableau order.
  int32_t MultiOrder() const { return mMultiOrder == 0 ? mCells[lumbra::Home].Order : mMultiOrder; }
  int32_t GoalType() const { return mGoalType; }
  // Any nonzero stored value allows moving several cards at once.
  bool MultiMove() const { return mMultiMove != 0; }
  int32_t StockType() const { return mStockType; }
  int32_t StockMove() const { return mStockMove; }
  const std::string& Tag() const { return mTag; }
  int32_t HomeType() const { return mHomeType; }
  int32_t SuitType() const { return mSuitType; }
  int16_t TotalCards() const { return mTotalCards; }
  int16_t BaseX() const { return mBaseX; }
  int16_t BaseY() const { return mBaseY; }
  int16_t DisAutoPlay() const { return mDisAutoPlay; }
  int16_t EmptyNum() const { return mEmptyNum; }
  int16_t CardsOpen() const { return mCardsOpen; }
  int16_t StockNum() const { return mStockNum; }
  int16_t GoalDiv() const { return mGoalDiv; }

  // Screen position (twips) of the left and top edge of a card address.
  int16_t GetCordX(int cell, int pile, int pos) const;
  int16_t GetCordY(int cell, int pile, int pos) const;

 private:
  // Gives x and y relative to the layout, before the base offsets are applied.
  void LayoutPoint(int cell, int pile, int pos, int& x, int& y) const;

  std::array<CellRecord, kCellKinds> mCells{};
  int32_t mGoalType = 0;
  int16_t mEmptyNum = 0;
  int16_t mMultiMove = 0;
  int32_t mStockType = 0;
  int32_t mStockMove = 0;
  int32_t mHomeType = 0;
  int32_t mMultiOrder = 0;
  int32_t mSuitType = 0;
  std::string mTag;
  int16_t mCardsOpen = 0;
  int16_t mTotalCards = 0;
  int16_t mBaseX = 0;
  int16_t mBaseY = 0;
  int16_t mDisAutoPlay = 0;
  int16_t mStockNum = 0;
  int16_t mGoalDiv = 0;
  // Not owned. While it is null, face-down cards are spaced like open ones.
  const cArray* mTable = nullptr;
};

}  // namespace lumbra
