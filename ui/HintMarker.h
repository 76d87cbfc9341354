#pragma once
// The hint drawn over the table: a warm glow around the cards the hint
// would move and an arrow sweeping to where they would land, or a glow
// around the stock when the hint is to deal a row. Scene units are twips.

#include <QGraphicsItem>

namespace lumbra {

class HintMarker : public QGraphicsItem {
 public:
  HintMarker();

  // from: the cards that travel; to: where they would land. No target
  // (an empty rectangle) draws the glow alone.
  void Mark(const QRectF& from, const QRectF& to);
  const QRectF& From() const { return mFrom; }
  const QRectF& To() const { return mTo; }

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  QRectF mFrom;
  QRectF mTo;
};

}  // namespace lumbra
