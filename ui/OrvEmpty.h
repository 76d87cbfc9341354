#pragma once
// A pile marker: a fixed picture where a pile may lie empty.

#include <QGraphicsItem>
#include <QPixmap>

namespace lumbra {

class SpriteEvents;

class OrvEmpty : public QGraphicsItem {
 public:
  explicit OrvEmpty(SpriteEvents* clicks = nullptr);

  // A null picture leaves the marker as it is.
  void Pic(const QPixmap& pic, int number);
  void Refreshcard() { update(); }
  // The marker picture number shown, -1 before any was given.
  int PictureNumber() const { return mNumber; }

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 protected:
  void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

 private:
  SpriteEvents* mClicks;
  QPixmap mPic;
  int mNumber = -1;
};

}  // namespace lumbra
