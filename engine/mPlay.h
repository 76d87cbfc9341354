#pragma once
// Play with the pointer, in table units: press picks a card (and the run
// above it) up or deals from the stock, move drags it, release drops it
// where the rules say or puts it back. The main window feeds its sprites'
// mouse events here; the random player of the tests uses the same calls.
// Play with the keyboard goes through the same hand: a focus on a pile,
// a run taken at the focus and laid on another pile by the drop rules.

#include <cstdint>
#include <vector>

#include "cArray.h"

namespace lumbra {

// A pile the keyboard can point at: a tableau pile, the stock or a foundation.
struct PileRef {
  int16_t Cell = Home;
  int16_t Pile = 0;
  bool operator==(const PileRef&) const = default;
};

// A pile's extent on the table in twips, for the window to frame.
struct PileBounds {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

enum class KeyDirection { Left, Right, Up, Down };

// What a key did, so the window can answer with a sound or a repaint.
enum class KeyResult {
  Nothing,  // nothing to do there (no game, an empty pile)
  Moved,    // the focus or the number of cards held changed
  PickedUp,
  Dropped,
  Refused,  // the focused pile does not take the held run; it stays held
  Cancelled,
  Dealt,
};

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
  // The card the pointer holds (the lowest of its run); -1 when none.
  int16_t Held() const { return mDragOn ? mHeld : int16_t{-1}; }
  // Whether the held run has followed the pointer since it was picked up.
  bool Moved() const { return mDragOn && mMoved; }
  // Ends a drag in progress, the run back where it was picked up.
  void Cancel();

  void TableChanging() override {
    Cancel();
    mKeyCount = 0;
  }

  // Double click: the card and the run above it go to the best place
  // (BestPlace) as one move. False when there is no such place.
  bool MoveToBest(int16_t picId);

  // --- Keyboard ---
  // The focused pile; always one the loaded game has.
  PileRef Focus() const;
  void SetFocus(PileRef pile);
  PileBounds Bounds(PileRef pile) const;
  // Arrows move the focus to the nearest pile that way; while a run is
  // held, Up takes one card more and Down one fewer.
  KeyResult KeyArrow(KeyDirection d);
  // Space or Return: at the stock deal a row; with nothing held pick up
  // the longest run that may be moved at the focus; with a run held drop
  // it on the focused pile by the rules of a mouse drop (on its own pile,
  // put it back).
  KeyResult KeySelect();
  KeyResult KeyCancel();
  // Deals a row from the stock, wherever the focus is.
  KeyResult KeyDeal();
  bool KeyHolding() const { return mKeyCount > 0; }
  // The lowest card held by the keyboard and how many cards travel; -1, 0
  // when nothing is held.
  int16_t KeyHeldCard() const;
  int16_t KeyHeldCount() const { return mKeyCount; }

 private:
  void PlaceRun(int16_t picId, int left, int top, bool toFront);
  bool Running();
  std::vector<PileRef> Piles() const;
  // The longest run that may be picked up at a tableau pile; 0 for none.
  int16_t LongestRun(int16_t pile) const;

  cArray& mTable;
  bool mDragOn = false;
  bool mMoved = false;
  int16_t mHeld = -1;
  int16_t mDragCards = 0;
  int mDownX = 0, mDownY = 0;
  int mDownLeft = 0, mDownTop = 0;

  PileRef mFocus;
  PileRef mKeyFrom;       // where the keyboard's run was taken
  int16_t mKeyCount = 0;  // cards held by the keyboard
  int16_t mKeyMax = 0;    // the longest run that may be taken there
};

}  // namespace lumbra
