#include "CardFaces.h"

#include <QPainter>

#include "ArtCache.h"
#include "CourtFigures.h"
#include "SuitShapes.h"

namespace lumbra {
namespace {

constexpr qreal kW = 71.0;
constexpr qreal kH = 96.0;

// Pip columns and rows in card units. The outer rows leave room for the
// corner indices; the lower half's pips are drawn upside down.
constexpr qreal kLeft = 21.5, kMid = 35.5, kRight = 49.5;
constexpr qreal kTop = 17.0, kBottom = 79.0;
constexpr qreal kCentre = (kTop + kBottom) / 2;
constexpr qreal kRowStep = (kBottom - kTop) / 3;  // four-row layouts
constexpr qreal kPip = 14.0;

struct Pip {
  qreal x, y;
};

// Where the pips of a number card lie, as on standard cards.
QList<Pip> PipLayout(int rank) {
  const qreal r1 = kTop + kRowStep, r2 = kTop + 2 * kRowStep;
  const qreal upper = (kTop + kCentre) / 2, lower = (kCentre + kBottom) / 2;
  QList<Pip> sides;
  auto both = [&](qreal y) {
    sides.append({kLeft, y});
    sides.append({kRight, y});
  };
  switch (rank + 1) {
    case 2: return {{kMid, kTop}, {kMid, kBottom}};
    case 3: return {{kMid, kTop}, {kMid, kCentre}, {kMid, kBottom}};
    case 4: both(kTop), both(kBottom); return sides;
    case 5: both(kTop), both(kBottom), sides.append({kMid, kCentre}); return sides;
    case 6: both(kTop), both(kCentre), both(kBottom); return sides;
    case 7:
      both(kTop), both(kCentre), both(kBottom), sides.append({kMid, upper});
      return sides;
    case 8:
      both(kTop), both(kCentre), both(kBottom);
      sides.append({kMid, upper}), sides.append({kMid, lower});
      return sides;
    case 9:
      both(kTop), both(r1), both(r2), both(kBottom), sides.append({kMid, kCentre});
      return sides;
    case 10:
      both(kTop), both(r1), both(r2), both(kBottom);
      sides.append({kMid, (kTop + r1) / 2}), sides.append({kMid, (r2 + kBottom) / 2});
      return sides;
    default: return {};
  }
}

void PaintIndex(QPainter& p, int suit, int rank, const QColor& ink) {
  p.save();
  // Piles fan a card's top 16 pixels: the rank sits wholly inside them and
  // the small suit sign starts there too.
  p.translate(7.2, 13.2);
  p.scale(0.105, 0.105);
  p.fillPath(RankPath(rank), ink);
  p.restore();
  DrawSuit(p, suit, QPointF(7.2, 19.6), 8.2, false, ink);
}

void PaintAce(QPainter& p, int suit, const QColor& ink) {
  const QPointF centre(kW / 2, kH / 2);
  if (suit == suit::kSpades) {
    // The ace of spades carries the deck's flourish: a bigger pip inside a
    // fine double ring.
    p.setPen(QPen(ink, 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 25, 25);
    p.setPen(QPen(ink, 0.3));
    p.drawEllipse(centre, 23.4, 23.4);
    DrawSuit(p, suit, centre, 34, false, ink);
    DrawSuit(p, suit, centre + QPointF(0, -2), 9, false, QColor(0xff, 0xfd, 0xf8));
    return;
  }
  DrawSuit(p, suit, centre, 32, false, ink);
}

void PaintFace(QPainter& p, int suit, int rank) {
  const QColor ink = SuitInk(suit);
  PaintCardBlank(p, QColor(0xff, 0xfd, 0xf8));
  for (int half = 0; half < 2; ++half) {
    PaintIndex(p, suit, rank, ink);
    p.translate(kW, kH);
    p.rotate(180);
  }
  if (rank == 0) {
    PaintAce(p, suit, ink);
  } else if (rank >= 10) {
    PaintCourt(p, suit, rank, QRectF(14.0, 10.5, kW - 28.0, kH - 21.0));
  } else {
    for (const Pip& pip : PipLayout(rank)) {
      DrawSuit(p, suit, QPointF(pip.x, pip.y), kPip, pip.y > kCentre + 0.1, ink);
    }
  }
}

}  // namespace

QPainterPath CardOutline() {
  QPainterPath path;
  path.addRoundedRect(QRectF(0.5, 0.5, kW - 1.0, kH - 1.0), 4.5, 4.5);
  return path;
}

void PaintCardBlank(QPainter& p, const QColor& fill) {
  p.setPen(QPen(QColor(0x5a, 0x5a, 0x5a), 0.9));
  p.setBrush(fill);
  p.drawPath(CardOutline());
}

QPixmap RenderCardFace(int face, QSize logical, qreal dpr) {
  if (face < 1 || face > kFaceCount || logical.isEmpty()) return {};
  QPixmap pic = NewPixmap(logical, dpr);
  QPainter p(&pic);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(logical.width() / kW, logical.height() / kH);
  PaintFace(p, (face - 1) / 13, (face - 1) % 13);
  return pic;
}

QPixmap CardFace(int face, QSize logical, qreal dpr) {
  if (face < 1 || face > kFaceCount) return {};
  return ArtCache::Shared().Get(ArtKind::Face, face, logical, dpr,
                                [&] { return RenderCardFace(face, logical, dpr); });
}

}  // namespace lumbra
