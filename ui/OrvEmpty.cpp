/*
 * Draws a fixed card-sized picture beneath every card where a pile may lie empty. When it is given
 * a SpriteEvents listener, it reports a click that is released on the marker as MarkerClick.
 * Without a listener it accepts no mouse buttons, so clicks pass through to the items below it.
 */
#include "OrvEmpty.h"

#include <QGraphicsSceneMouseEvent>

#include "OrvCard.h"
#include "Types.h"

namespace lumbra {

OrvEmpty::OrvEmpty(SpriteEvents* clicks) : mClicks(clicks) {
  setAcceptedMouseButtons(clicks ? Qt::AllButtons : Qt::NoButton);
  setVisible(false);
  setZValue(-1);  // under every card
}

void OrvEmpty::Pic(const QPixmap& pic, int number) {
  if (pic.isNull()) return;
  mPic = pic;
  mNumber = number;
  Refreshcard();
}

QRectF OrvEmpty::boundingRect() const { return QRectF(0, 0, kCardWidth, kCardHeight); }

void OrvEmpty::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  PaintPixmapAt(painter, boundingRect(), mPic);
}

// Accepting the press makes the marker the mouse grabber, so the release comes here; a press that
// is released outside the marker is dropped.
void OrvEmpty::mousePressEvent(QGraphicsSceneMouseEvent* event) { event->accept(); }

void OrvEmpty::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
  if (mClicks && boundingRect().contains(event->pos())) mClicks->MarkerClick();
}

}  // namespace lumbra
