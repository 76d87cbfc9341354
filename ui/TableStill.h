#pragma once
// The table that stands still under a dragged run. While a run follows the
// pointer nothing else on the table moves, yet every step would paint the
// background and every card again. So once the drag is under way the items
// below the run are painted once into a picture of the view, at the
// screen's pixel ratio, and stop painting themselves; each step copies that
// picture and paints the run, its shadow and whatever lies above them.
// Anything that changes an item of the picture lets it go (Release), and
// the table paints item by item again.

#include <QPixmap>
#include <QSize>
#include <QTransform>
#include <vector>

class QGraphicsItem;
class QGraphicsView;
class QPainter;

namespace lumbra {

class TableStill {
 public:
  // Paints the view's items below `floor` (z) into the picture and leaves
  // them out of the view's painting from now on. Items at or above the
  // floor go on painting themselves.
  void Take(QGraphicsView& view, qreal floor);
  // The items paint themselves again; the view must be painted anew.
  void Release();
  bool Active() const { return !mPicture.isNull(); }
  // Whether `z` lies under the floor, in the picture (and so cannot change
  // without letting the picture go).
  bool Below(qreal z) const { return Active() && z < mFloor; }
  // True while the picture itself is being painted: the view paints its
  // background as usual then.
  bool Taking() const { return mTaking; }
  // Copies the picture into the view's painter; false when there is none
  // or the view has changed size, scale or pixel ratio since it was taken.
  bool Paint(QPainter& painter, const QGraphicsView& view) const;

 private:
  bool Fits(const QGraphicsView& view) const;

  QPixmap mPicture;
  std::vector<QGraphicsItem*> mItems;
  QTransform mTransform;
  QSize mSize;
  qreal mFloor = 0;
  bool mTaking = false;
};

}  // namespace lumbra
