#include "mPlay.h"

#include "Types.h"
#include "cArray.h"
#include "mRules.h"

namespace lumbra {

mPlay::mPlay(cArray& table) : mTable(table) { mTable.SetWatcher(this); }

mPlay::~mPlay() {
  if (mTable.Watcher() == this) mTable.SetWatcher(nullptr);
}

void mPlay::Cancel() {
  if (!mDragOn) return;
  mDragOn = false;
  PlaceRun(mHeld, mDownLeft, mDownTop, false);
}

void mPlay::CardMouseDown(int16_t picId, double x, double y) {
  Cancel();  // a second button pressed mid-drag starts afresh
  if (!mTable.Events().GameRunning()) return;
  const CardRecord& c = mTable.Card(picId);
  mDragCards = 0;
  mDownX = RoundToInt(x);
  mDownY = RoundToInt(y);
  mDownLeft = c.Left;
  mDownTop = c.Top;
  const PickUp p = c.Cell == Stock ? PickUp{} : CanPickUp(mTable, picId);
  if (c.Cell == Stock) {
    mTable.StockPressed(picId);
  } else if (p.ok) {
    mDragOn = true;
    mHeld = picId;
    mDragCards = p.n;
    // The run is drawn over everything while it travels.
    for (int i = 1; i <= p.n; ++i) mTable.BringToFront(mTable.GetPicID(Home, c.Pile, c.Pos + i));
  }
  mTable.Events().PlaySound("CardDown");
}

void mPlay::PlaceRun(int16_t picId, int left, int top, bool toFront) {
  const CardRecord& c = mTable.Card(picId);
  mTable.SetPosition(picId, left, top);
  if (toFront) mTable.BringToFront(picId);
  for (int i = 1; i <= mDragCards; ++i) {
    const int16_t id = mTable.GetPicID(c.Cell, c.Pile, c.Pos + i);
    if (id < 0) continue;
    mTable.SetPosition(id, left, top + kFanStep * i);
    if (toFront) mTable.BringToFront(id);
  }
  mTable.Sprites().Repaint();
}

void mPlay::CardMouseMove(int16_t picId, double x, double y) {
  if (!mTable.Events().GameRunning() || !mDragOn) return;
  const CardRecord& c = mTable.Card(picId);
  PlaceRun(picId, RoundToInt(c.Left + x - mDownX), RoundToInt(c.Top + y - mDownY), true);
}

void mPlay::CardMouseUp(int16_t picId) {
  if (!mTable.Events().GameRunning() || !mDragOn) return;
  mDragOn = false;
  const DropTarget d = FindDropTarget(mTable, picId, mDragCards);
  if (d.found)
    mTable.MoveCard(picId, d.DCell, d.DPile, d.DPos, kPlayerMove, kDropSteps, d.mCards, kFaceUp);
  else
    PlaceRun(picId, mDownLeft, mDownTop, false);
  mTable.Events().PlaySound("CardUp");
}

}  // namespace lumbra
