#include "CardFaces.h"

#include <QPainter>

#include "ArtCache.h"
#include "CourtFigures.h"
#include "SuitShapes.h"

namespace lumbra {
namespace {

constexpr qreal kW = 71.0;
constexpr qreal kH = 96.0;

// The corner index: rank and suit side by side, both inside the strip of a
// card that a pile leaves showing when it covers it (250 of 1440 table
// units, 16.6 card units), so every covered card still names itself.
constexpr qreal kIndexRankX = 7.0;      // centre of the rank
constexpr qreal kIndexBaseline = 13.0;  // the rank's baseline
constexpr qreal kIndexRankScale = 0.102;
constexpr qreal kIndexSuitX = 17.0;  // centre of the small suit
constexpr qreal kIndexSuitHeight = 9.6;
constexpr qreal kIndexBottom = kIndexBaseline - 50 * kIndexRankScale + kIndexSuitHeight * 1.1 / 2;

constexpr qreal kStrip = 250.0 / 15;

// Pip columns and rows in card units. The outer rows start below the strip
// a pile leaves showing, so a covered card shows its index and nothing
// else; the lower half's pips are drawn upside down.
constexpr qreal kLeft = 21.5, kMid = 35.5, kRight = 49.5;
constexpr qreal kPip = 13.0;
constexpr qreal kTop = kStrip + 0.4 + kPip / 2, kBottom = kH - kTop;
constexpr qreal kCentre = (kTop + kBottom) / 2;
constexpr qreal kRowStep = (kBottom - kTop) / 3;  // four-row layouts
// The court figure's frame, also clear of the indices, in the proportions
// the figures are drawn for.
const QRectF kCourtFrame(15.5, kIndexBottom + 0.6, 40.0, kH - 2 * (kIndexBottom + 0.6));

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
    case 7: both(kTop), both(kCentre), both(kBottom), sides.append({kMid, upper}); return sides;
    case 8:
      both(kTop), both(kCentre), both(kBottom);
      sides.append({kMid, upper}), sides.append({kMid, lower});
      return sides;
    case 9: both(kTop), both(r1), both(r2), both(kBottom), sides.append({kMid, kCentre}); return sides;
    case 10:
      both(kTop), both(r1), both(r2), both(kBottom);
      sides.append({kMid, (kTop + r1) / 2}), sides.append({kMid, (r2 + kBottom) / 2});
      return sides;
    default: return {};
  }
}

void PaintIndex(QPainter& p, int suit, int rank, const QColor& ink) {
  p.save();
  p.translate(kIndexRankX, kIndexBaseline);
  p.scale(kIndexRankScale, kIndexRankScale);
  p.fillPath(RankPath(rank), ink);
  p.restore();
  // Centred on the rank's middle height, so the pair reads as one word. The
  // diamond is the narrowest sign: a little taller, it weighs the same.
  const qreal height = kIndexSuitHeight * (suit == suit::kDiamonds ? 1.1 : 1.0);
  DrawSuit(p, suit, QPointF(kIndexSuitX, kIndexBaseline - 50 * kIndexRankScale), height, false, ink);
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
    PaintCourt(p, suit, rank, kCourtFrame);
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
  return ArtCache::Shared().Get(ArtKind::Face, face, logical, dpr, [&] { return RenderCardFace(face, logical, dpr); });
}

}  // namespace lumbra
