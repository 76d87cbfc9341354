#pragma once
// What the table shows of the hand beside the cards: the pile the keyboard
// points at, the run it holds, the piles a held run could be laid on, and
// the soft shadow a dragged run casts. Everything is read from play at
// paint time, so the marks can never disagree with the table.

#include <QGraphicsItem>

namespace lumbra {

class cArray;
class mPlay;

class TableMarks : public QGraphicsItem {
 public:
  TableMarks();

  void Attach(cArray& table, const mPlay& play) { mTable = &table, mHand = &play; }
  // Whether the keyboard's focus frame shows (after a key, until the mouse).
  void ShowFocus(bool on) { mFocusShown = on; }
  bool FocusShown() const { return mFocusShown; }
  // Whether the piles that would take a held run are marked.
  void MarkTargets(bool on) { mTargetsOn = on; }
  // The tableau piles that take the held run now; empty with nothing held.
  std::vector<int> Targets() const;
  // Brings the marks to the drawing order of the moment: under a dragged
  // run, otherwise over everything.
  void Follow(qreal frontZ);

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  int16_t Held() const;

  cArray* mTable = nullptr;
  const mPlay* mHand = nullptr;
  bool mFocusShown = false;
  bool mTargetsOn = true;
};

// The shadow under a dragged run: it moves with the run, so only the
// shadow's own small area is painted again at each step.
class DragShadow : public QGraphicsItem {
 public:
  DragShadow();
  // Follows the run of `cards` cards whose lowest card is at (left, top), under it in z.
  void Follow(int left, int top, int cards, qreal z);

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  int mCards = 1;
};

}  // namespace lumbra
