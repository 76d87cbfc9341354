#pragma once
// Play with the pointer, in table units: press picks a card (and the run
// above it) up or deals from the stock, move drags it, release drops it
// where the rules say or puts it back. The main window feeds its sprites'
// mouse events here; the random player of the tests uses the same calls.

#include <cstdint>

#include "cArray.h"

namespace lumbra {

// Watches its table: whatever changes the table while a run is held (a
// replay step, an undo, a new deal, the end of the game) puts the run back
// and ends the drag before the change is made, so the drop can never act
// on cards that are no longer where they were picked up.
class mPlay final : public TableWatcher {
 public:
  explicit mPlay(cArray& table);
  ~mPlay();
  mPlay(const mPlay&) = delete;
  mPlay& operator=(const mPlay&) = delete;

  // X, Y: pointer position within the card, in twips.
  void CardMouseDown(int16_t picId, double x, double y);
  void CardMouseMove(int16_t picId, double x, double y);
  void CardMouseUp(int16_t picId);

  bool DragOn() const { return mDragOn; }
  int16_t DragCards() const { return mDragCards; }
  // Ends a drag in progress, the run back where it was picked up.
  void Cancel();

  void TableChanging() override { Cancel(); }

 private:
  void PlaceRun(int16_t picId, int left, int top, bool toFront);

  cArray& mTable;
  bool mDragOn = false;
  int16_t mHeld = -1;
  int16_t mDragCards = 0;
  int mDownX = 0, mDownY = 0;
  int mDownLeft = 0, mDownTop = 0;
};

}  // namespace lumbra
