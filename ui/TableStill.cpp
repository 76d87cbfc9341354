/*
 * Freezes the table under a drag into one pixmap. Take renders the viewport with the items at or
 * above the floor switched off, then switches them back on and switches off the items it captured.
 * Paint copies the pixmap in their place while the view's size, transform and pixel ratio still
 * match, and Release turns the captured items back on. Take calls Release first, so a second Take
 * starts clean.
 */
#include "TableStill.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>

namespace lumbra {

void TableStill::Take(QGraphicsView& view, qreal floor) {
  Release();
  QGraphicsScene* scene = view.scene();
  if (!scene) return;
  // Items that already paint nothing are none of ours to hand back.
  std::vector<QGraphicsItem*> above;
  for (QGraphicsItem* item : scene->items()) {
    // Such items stay out of mItems, so Release never turns them on.
    if (item->flags() & QGraphicsItem::ItemHasNoContents) continue;
    (item->zValue() < floor ? mItems : above).push_back(item);
  }
  // The picture holds what lies below the floor only.
  for (QGraphicsItem* item : above) item->setFlag(QGraphicsItem::ItemHasNoContents, true);
  QWidget* viewport = view.viewport();
  const qreal dpr = viewport->devicePixelRatioF();
  // The view's own format (opaque), so copying it is a plain copy of rows.
  mPicture = QPixmap(viewport->size() * dpr);
  mPicture.setDevicePixelRatio(dpr);
  mPicture.fill(Qt::black);
  // Paint refuses while mTaking is set, so the render draws the real background.
  mTaking = true;
  viewport->render(&mPicture);
  mTaking = false;
  for (QGraphicsItem* item : above) item->setFlag(QGraphicsItem::ItemHasNoContents, false);
  for (QGraphicsItem* item : mItems) item->setFlag(QGraphicsItem::ItemHasNoContents, true);
  // Kept for Fits, which refuses the picture once any of these differs.
  mTransform = view.viewportTransform();
  mSize = viewport->size();
  mFloor = floor;
}

void TableStill::Release() {
  for (QGraphicsItem* item : mItems) item->setFlag(QGraphicsItem::ItemHasNoContents, false);
  mItems.clear();
  mPicture = QPixmap();
}

bool TableStill::Fits(const QGraphicsView& view) const {
  const QWidget* viewport = view.viewport();
  return !mPicture.isNull() && qFuzzyCompare(mPicture.devicePixelRatio(), viewport->devicePixelRatioF()) &&
         mSize == viewport->size() && mTransform == view.viewportTransform();
}

bool TableStill::Paint(QPainter& painter, const QGraphicsView& view) const {
  if (mTaking || !Fits(view)) return false;
  painter.save();
  // The picture is in viewport pixels, so it is placed one to one; Source then replaces the pixels
  // instead of blending.
  painter.resetTransform();
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawPixmap(QPointF(0, 0), mPicture);
  painter.restore();
  return true;
}

}  // namespace lumbra
