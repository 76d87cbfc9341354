#include "OrvCard.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

namespace lumbra {

OrvCard::OrvCard(int16_t picId, const CardRecord& record, SpriteEvents& events)
    : mPicId(picId), mRecord(record), mEvents(events) {
  setAcceptedMouseButtons(Qt::AllButtons);
  setVisible(false);
  Refreshcard();
}

void OrvCard::DeckPic(const QPixmap& pic) {
  if (pic.isNull()) return;
  mBack = pic;
  Refreshcard();
}

void OrvCard::MainPic(const QPixmap& pic) {
  if (pic.isNull()) return;
  mFace = pic;
  Refreshcard();
}

void OrvCard::Refreshcard() {
  mShowsFace = mRecord.FaceMode != 1;
  update();
}

QRectF OrvCard::boundingRect() const { return QRectF(0, 0, kCardWidth, kCardHeight); }

void OrvCard::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  PaintPixmapAt(painter, boundingRect(), mShowsFace ? mFace : mBack);
}

void PaintPixmapAt(QPainter* painter, const QRectF& itemRect, const QPixmap& pic) {
  if (pic.isNull()) return;
  const QTransform t = painter->worldTransform();
  if (t.type() > QTransform::TxScale) {
    painter->drawPixmap(itemRect, pic, pic.rect());
    return;
  }
  const QRectF target = t.mapRect(itemRect);
  painter->save();
  painter->resetTransform();
  const QSizeF logical = pic.deviceIndependentSize();
  if (qAbs(logical.width() - target.width()) < 0.5 && qAbs(logical.height() - target.height()) < 0.5) {
    painter->drawPixmap(QPointF(qRound(target.x()), qRound(target.y())), pic);
  } else {
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawPixmap(target, pic, pic.rect());
  }
  painter->restore();
}

QPointF OrvCard::WithinCard(const QPointF& scenePos) const {
  // Measured from the record's position: the scene maps event positions
  // through a transform it refreshes only when it paints, which lags
  // behind a card that has just been moved by the drag.
  return scenePos - QPointF(mRecord.Left, mRecord.Top);
}

void OrvCard::mousePressEvent(QGraphicsSceneMouseEvent* event) {
  // A second button pressed while one is held is the same drag going on.
  if ((event->buttons() & ~event->button()) != Qt::NoButton) return;
  const QPointF at = WithinCard(event->scenePos());
  mEvents.CardMouseDown(mPicId, at.x(), at.y());
}

void OrvCard::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
  const QPointF at = WithinCard(event->scenePos());
  mEvents.CardMouseMove(mPicId, at.x(), at.y());
}

void OrvCard::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
  if (event->buttons() != Qt::NoButton) return;  // the drag ends with the last button
  mEvents.CardMouseUp(mPicId);
}

}  // namespace lumbra
