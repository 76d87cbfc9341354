/*
 * Turns pointer and key events into card moves on one table. A drag runs through CardMouseDown,
 * CardMouseMove and CardMouseUp. Down records where the pointer and the card were and which run
 * travels; move repositions that run with PlaceRun; up hands it to FindDropTarget and MoveCard, or
 * glides it back. The keyboard holds a run only as mKeyFrom and mKeyCount, without moving sprites,
 * and KeySelect drops it after PileTakes approves. Starting a hold with one hand clears the
 * other's, and TableChanging clears both.
 */
#include "mPlay.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "Types.h"
#include "cArray.h"
#include "cGames.h"
#include "mRules.h"

namespace lumbra {

// Registering makes the table call TableChanging before it changes; the destructor unregisters
// only if no other watcher has replaced this one.
mPlay::mPlay(cArray& table) : mTable(table) { mTable.SetWatcher(this); }

mPlay::~mPlay() {
  if (mTable.Watcher() == this) mTable.SetWatcher(nullptr);
}

void mPlay::Cancel() {
  if (!mDragOn) return;
  mDragOn = false;
  // The run goes back to where it was pressed, without being raised, so it lies as it did before.
  PlaceRun(mHeld, mDownLeft, mDownTop, false);
}

void mPlay::CardMouseDown(int16_t picId, double x, double y) {
  Cancel();       // a second button pressed mid-drag starts afresh
  mKeyCount = 0;  // the pointer takes over from the keyboard
  if (!mTable.Events().GameRunning()) return;
  const CardRecord& c = mTable.Card(picId);
  mDragCards = 0;
  mMoved = false;
  // The grab point within the card and the card's place are kept, so moves can follow the pointer
  // and a failed drop can glide back.
  mDownX = RoundToInt(x);
  mDownY = RoundToInt(y);
  mDownLeft = c.Left;
  mDownTop = c.Top;
  const PickUp p = c.Cell == Stock ? PickUp{} : CanPickUp(mTable, picId);
  // Pressing a stock card deals instead of starting a drag.
  if (c.Cell == Stock) {
    mTable.StockPressed(picId);
  } else if (p.ok) {
    // Only the cards above are raised here; the pressed card itself rises on the first move,
    // through PlaceRun.
    mDragOn = true;
    mHeld = picId;
    mDragCards = p.n;
    // The run is drawn over everything while it travels.
    for (int i = 1; i <= p.n; ++i) mTable.BringToFront(mTable.GetPicID(Home, c.Pile, c.Pos + i));
  }
  // The sound plays on any press while a game runs, even when nothing was picked up.
  mTable.Events().PlaySound("CardDown");
}

void mPlay::PlaceRun(int16_t picId, int left, int top, bool toFront) {
  const CardRecord& c = mTable.Card(picId);
  mTable.SetPosition(picId, left, top);
  if (toFront) mTable.BringToFront(picId);
  // Each card above the pressed one sits kFanStep lower than the one beneath it; mDragCards
  // decides how many follow.
  for (int i = 1; i <= mDragCards; ++i) {
    const int16_t id = mTable.GetPicID(c.Cell, c.Pile, c.Pos + i);
    // A gap in the pile is skipped rather than ending the run.
    if (id < 0) continue;
    mTable.SetPosition(id, left, top + kFanStep * i);
    if (toFront) mTable.BringToFront(id);
  }
  mTable.Sprites().Repaint();
}

void mPlay::CardMouseMove(int16_t picId, double x, double y) {
  if (!mTable.Events().GameRunning() || !mDragOn) return;
  const CardRecord& c = mTable.Card(picId);
  mMoved = true;
  // The card shifts by how far the pointer has moved from its grab point: grabbed at x 100 and now
  // at x 130 within the card, it moves 30 twips right.
  PlaceRun(picId, RoundToInt(c.Left + x - mDownX), RoundToInt(c.Top + y - mDownY), true);
}

void mPlay::CardMouseUp(int16_t picId) {
  if (!mTable.Events().GameRunning() || !mDragOn) return;
  // The drag ends before the move, so a TableChanging call made during MoveCard finds nothing to
  // put back.
  mDragOn = false;
  const DropTarget d = FindDropTarget(mTable, picId, mDragCards);
  if (d.found) {
    mTable.MoveCard(picId, d.DCell, d.DPile, d.DPos, kPlayerMove, kDropSteps, d.mCards, kFaceUp);
  } else {
    // Back where it was picked up, gliding as a drop does, so the eye sees
    // where it went.
    const int fromLeft = mTable.Card(picId).Left, fromTop = mTable.Card(picId).Top;
    constexpr int kSteps = 3;
    // Example: from left 400 back to 100, the three steps place the run at 300, 200 and 100.
    for (int i = 1; i <= kSteps; ++i)
      PlaceRun(picId, RoundToInt(fromLeft + (mDownLeft - fromLeft) * i / double(kSteps)),
               RoundToInt(fromTop + (mDownTop - fromTop) * i / double(kSteps)), false);
  }
  // Played whether the drop landed or not.
  mTable.Events().PlaySound("CardUp");
}

bool mPlay::Running() { return mTable.Events().GameRunning(); }

bool mPlay::MoveToBest(int16_t picId) {
  // Any drag or keyboard hold is dropped first, so the card moves from where the table has it.
  Cancel();
  mKeyCount = 0;
  if (!Running()) return false;
  const DropTarget d = BestPlace(mTable, picId);
  if (!d.found) return false;
  mTable.MoveCard(picId, d.DCell, d.DPile, d.DPos, kPlayerMove, kDropSteps, d.mCards, kFaceUp);
  mTable.Events().PlaySound("CardUp");
  return true;
}

// ---- Keyboard ------------------------------------------------------------

std::vector<PileRef> mPlay::Piles() const {
  std::vector<PileRef> piles;
  const cGames& g = mTable.Games();
  // Tableau piles come first, then stock, then foundations; Focus falls back to the first of
  // these.
  for (int16_t cell : {int16_t{Home}, int16_t{Stock}, int16_t{Goal}})
    for (int16_t j = 0; j < g.Piles(cell); ++j) piles.push_back({cell, j});
  return piles;
}

PileRef mPlay::Focus() const {
  // A game with fewer piles may have been loaded since the focus was set.
  const std::vector<PileRef> piles = Piles();
  // With no piles at all, the stored focus is returned unchanged.
  if (piles.empty() || std::find(piles.begin(), piles.end(), mFocus) != piles.end()) return mFocus;
  return piles.front();
}

void mPlay::SetFocus(PileRef pile) { mFocus = pile; }

PileBounds mPlay::Bounds(PileRef p) const {
  const cGames& g = mTable.Games();
  // An empty pile's negative top is raised to 0, so its frame is the first card's slot.
  const int top = std::max<int>(mTable.GetTop(p.Cell, p.Pile), 0);
  const int x0 = g.GetCordX(p.Cell, p.Pile, 0), y0 = g.GetCordY(p.Cell, p.Pile, 0);
  const int x1 = g.GetCordX(p.Cell, p.Pile, top), y1 = g.GetCordY(p.Cell, p.Pile, top);
  return {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1) + kCardWidth, std::max(y0, y1) + kCardHeight};
}

int16_t mPlay::KeyHeldCard() const {
  if (mKeyCount == 0) return -1;
  // Example: with the pile's top at 7 and 3 cards held, positions 5 to 7 travel and the card at 5
  // is returned.
  return mTable.GetPicID(mKeyFrom.Cell, mKeyFrom.Pile, mTable.GetTop(mKeyFrom.Cell, mKeyFrom.Pile) - mKeyCount + 1);
}

int16_t mPlay::LongestRun(int16_t pile) const {
  const int16_t top = mTable.GetTop(Home, pile);
  // Scanning up from the bottom, the first liftable card gives the longest run: if the top is at 6
  // and card 4 is the lowest liftable, the result is 3.
  for (int16_t pos = 0; pos <= top; ++pos)
    if (CanPickUp(mTable, mTable.GetPicID(Home, pile, pos)).ok) return static_cast<int16_t>(top - pos + 1);
  return 0;
}

KeyResult mPlay::KeyArrow(KeyDirection d) {
  if (mKeyCount > 0 && (d == KeyDirection::Up || d == KeyDirection::Down)) {
    // Example: holding 3 of at most 3, Up clamps back to 3 and reports Nothing.
    const int16_t n =
        std::clamp<int16_t>(static_cast<int16_t>(mKeyCount + (d == KeyDirection::Up ? 1 : -1)), 1, mKeyMax);
    if (n == mKeyCount) return KeyResult::Nothing;
    mKeyCount = n;
    return KeyResult::Moved;
  }
  // The nearest pile that lies that way, where straying sideways counts
  // three times as much as going the asked way: along a row the neighbour
  // wins, across rows the pile most nearly above or below.
  const PileRef here = Focus();
  const cGames& g = mTable.Games();
  PileRef best = here;
  long bestCost = std::numeric_limits<long>::max();
  for (const PileRef& p : Piles()) {
    if (p == here) continue;
    const long dx = g.GetCordX(p.Cell, p.Pile, 0) - g.GetCordX(here.Cell, here.Pile, 0);
    const long dy = g.GetCordY(p.Cell, p.Pile, 0) - g.GetCordY(here.Cell, here.Pile, 0);
    long ahead = 0, aside = 0;
    switch (d) {
      case KeyDirection::Left: ahead = -dx, aside = dy; break;
      case KeyDirection::Right: ahead = dx, aside = dy; break;
      case KeyDirection::Up: ahead = -dy, aside = dx; break;
      case KeyDirection::Down: ahead = dy, aside = dx; break;
    }
    // Piles level with the focus, or behind it in the asked direction, are never chosen.
    if (ahead <= 0) continue;
    // Example: a pile 1000 twips right and 200 down costs 1000 + 600 = 1600 for Right, and is
    // skipped for Left.
    const long cost = ahead + 3 * std::labs(aside);
    // The strict comparison keeps the earlier pile in Piles order on a tie.
    if (cost < bestCost) bestCost = cost, best = p;
  }
  if (best == here) return KeyResult::Nothing;
  mFocus = best;
  return KeyResult::Moved;
}

KeyResult mPlay::KeySelect() {
  Cancel();
  if (!Running()) return KeyResult::Nothing;
  const PileRef at = Focus();
  // The stock deals even while a run is held; KeyDeal clears that hold.
  if (at.Cell == Stock) return KeyDeal();
  if (mKeyCount > 0) {
    if (at == mKeyFrom) return KeyCancel();
    const int16_t held = KeyHeldCard();
    // Only tableau piles take a run; a refusal leaves the run held, so another pile can be tried.
    if (at.Cell != Home || !PileTakes(mTable, at.Pile, held)) return KeyResult::Refused;
    // mKeyCount counts the held card itself, while MoveCard wants the cards above it: holding 3
    // sends 2.
    const auto n = static_cast<int16_t>(mKeyCount - 1);
    mKeyCount = 0;
    mTable.MoveCard(held, Home, at.Pile, static_cast<int16_t>(mTable.GetTop(Home, at.Pile) + 1), kPlayerMove,
                    kDropSteps, n, kFaceUp);
    mTable.Events().PlaySound("CardUp");
    return KeyResult::Dropped;
  }
  // At a tableau pile the longest liftable run is taken; at a foundation only its top card, and
  // only if it has one.
  const int16_t run = at.Cell == Home                        ? LongestRun(at.Pile)
                      : mTable.GetTop(at.Cell, at.Pile) >= 0 ? int16_t{1}
                                                             : int16_t{0};
  if (run == 0) return KeyResult::Nothing;
  mKeyFrom = at;
  // The whole run is taken at first; Down then leaves its lowest cards behind one at a time.
  mKeyCount = mKeyMax = run;
  mTable.Events().PlaySound("CardDown");
  return KeyResult::PickedUp;
}

KeyResult mPlay::KeyCancel() {
  if (mKeyCount == 0) return KeyResult::Nothing;
  mKeyCount = 0;
  return KeyResult::Cancelled;
}

KeyResult mPlay::KeyDeal() {
  Cancel();
  mKeyCount = 0;
  if (!Running()) return KeyResult::Nothing;
  const int16_t top = mTable.GetTopPicID(Stock, 0);
  // An empty stock deals nothing.
  if (top < 0) return KeyResult::Nothing;
  mTable.StockPressed(top);
  mTable.Events().PlaySound("CardDown");
  return KeyResult::Dealt;
}

}  // namespace lumbra
