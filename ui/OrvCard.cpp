#include "OrvCard.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

#include <cmath>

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
  mRenderFace = nullptr;
  Refreshcard();
}

void OrvCard::MainPic(std::function<QPixmap()> render) {
  mRenderFace = std::move(render);
  mFace = QPixmap();  // of another card or size
  Refreshcard();      // draws the new one now if it shows
}

void OrvCard::Refreshcard() {
  mShowsFace = mRecord.FaceMode != 1;
  if (mShowsFace && mFace.isNull() && mRenderFace) mFace = mRenderFace();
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
  const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
  painter->save();
  painter->resetTransform();
  // Rendered for this size: one picture pixel to one device pixel, from a
  // whole device pixel. Otherwise (while a resize has not rested yet) the
  // old picture stands in, smoothly scaled.
  if (qAbs(pic.width() - target.width() * dpr) < 1.0 && qAbs(pic.height() - target.height() * dpr) < 1.0) {
    const QPointF at(std::round(target.x() * dpr) / dpr, std::round(target.y() * dpr) / dpr);
    painter->drawPixmap(QRectF(at, QSizeF(pic.width() / dpr, pic.height() / dpr)), pic, pic.rect());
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

void OrvCard::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    mousePressEvent(event);  // any other button's second press is a press
    return;
  }
  mEvents.CardDoubleClick(mPicId);
}

}  // namespace lumbra
