/*
 * Draws the pale markers for empty piles on a 71 x 96 unit card grid scaled to the requested size.
 * RenderPileMarker lays a dashed, faintly washed card outline, then picks one sign by number.
 * PileMarker checks the number and asks the shared art cache for the picture, passing a lambda
 * that renders it.
 */
#include "PileMarkers.h"

#include <QPainter>

#include "ArtCache.h"
#include "CardFaces.h"
#include "SuitShapes.h"

namespace lumbra {
namespace {

const QColor kInk(255, 255, 255, 150);
const QColor kWash(255, 255, 255, 30);

void Rank(QPainter& p, int rank) {
  p.save();
  // RankPath spans y -100 to 0, so at scale 0.30 the letter runs from y 33 to 63, centred on the
  // card middle at y 48.
  p.translate(35.5, 48 + 15);
  p.scale(0.30, 0.30);
  p.fillPath(RankPath(rank), kInk);
  p.restore();
}

// Four suit signs together: a pile that takes any card.
void AnyCard(QPainter& p) {
  // Indexed by suit number s, so spades, hearts, clubs and diamonds fill the corners in that
  // order.
  const QPointF at[] = {{25, 38}, {46, 38}, {25, 60}, {46, 60}};
  for (int s = 0; s < 4; ++s) DrawSuit(p, s, at[s], 16, false, kInk);
}

// A ring round a short stack: the foundation that takes whole runs.
void Foundation(QPainter& p) {
  p.setPen(QPen(kInk, 2.2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(35.5, 48), 24, 24);
  p.setPen(QPen(kInk, 1.4));
  for (int i = 0; i < 3; ++i) p.drawRoundedRect(QRectF(25 + i * 2.5, 35 + i * 3.5, 16, 20), 2, 2);
}

// A ring with falling chevrons: the stock deals down onto the piles.
void StockSign(QPainter& p) {
  p.setPen(QPen(kInk, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(35.5, 48), 20, 20);
  for (int i = 0; i < 3; ++i) {
    const qreal y = 38 + i * 8;
    p.drawPolyline(QPolygonF{{27.5, y}, {35.5, y + 6}, {43.5, y}});
  }
}

}  // namespace

QPixmap RenderPileMarker(int number, QSize logical, qreal dpr) {
  // The check repeats here because RenderPileMarker is also callable directly.
  if (number < 0 || number >= kMarkerCount || logical.isEmpty()) return {};
  QPixmap pic = NewPixmap(logical, dpr);
  QPainter p(&pic);
  p.setRenderHint(QPainter::Antialiasing);
  // A size not in the 71:96 ratio stretches the drawing.
  p.scale(logical.width() / 71.0, logical.height() / 96.0);
  p.setPen(QPen(kInk, 1.4, Qt::DashLine));
  p.setBrush(kWash);
  p.drawPath(CardOutline());
  // Ranks take 0 to 12; the stock marker, 15, is the only valid number left for the last branch.
  if (number <= 12)
    Rank(p, number);
  else if (number == kFoundationMarker)
    Foundation(p);
  else if (number == kAnyCardMarker)
    AnyCard(p);
  else
    StockSign(p);
  return pic;
}

QPixmap PileMarker(int number, QSize logical, qreal dpr) {
  if (number < 0 || number >= kMarkerCount) return {};
  return ArtCache::Shared().Get(ArtKind::Marker, number, logical, dpr,
                                [&] { return RenderPileMarker(number, logical, dpr); });
}

}  // namespace lumbra
