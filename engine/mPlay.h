#pragma once
// Play with the pointer, in table units: press picks a card (and the run
// above it) up or deals from the stock, move drags it, release drops it
// where the rules say or puts it back. The main window feeds its sprites'
// mouse events here; the random player of the tests uses the same calls.

#include <cstdint>

namespace lumbra {

class cArray;

class mPlay {
 public:
  explicit mPlay(cArray& table) : mTable(table) {}

  // X, Y: pointer position within the card, in twips.
  void CardMouseDown(int16_t picId, double x, double y);
  void CardMouseMove(int16_t picId, double x, double y);
  void CardMouseUp(int16_t picId);

  bool DragOn() const { return mDragOn; }
  int16_t DragCards() const { return mDragCards; }
  // Forgets a drag in progress (the table was cleared under it).
  void Cancel() { mDragOn = false; }

 private:
  void PlaceRun(int16_t picId, int left, int top, bool toFront);

  cArray& mTable;
  bool mDragOn = false;
  int16_t mDragCards = 0;
  int mDownX = 0, mDownY = 0;
  int mDownLeft = 0, mDownTop = 0;
};

}  // namespace lumbra
