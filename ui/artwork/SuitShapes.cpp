/*
 * Builds the suit signs and rank letters as outlines on a 100-unit scale and keeps them in
 * function-local statics, so each is made on first use and then shared by reference. SuitPath and
 * RankPath return the stored paths, DrawSuit places, optionally turns and scales a suit sign on a
 * painter, and SuitInk chooses red or near-black through IsRedSuit.
 */
#include "SuitShapes.h"

#include <QFont>
#include <QPainter>

#include <array>

namespace lumbra {
namespace {

QPainterPath Spade() {
  QPainterPath p;
  p.moveTo(0, -50);
  p.cubicTo(-16, -28, -48, -12, -48, 12);
  p.cubicTo(-48, 32, -24, 40, -7, 27);
  p.cubicTo(-8, 38, -14, 45, -24, 50);
  p.lineTo(24, 50);
  p.cubicTo(14, 45, 8, 38, 7, 27);
  p.cubicTo(24, 40, 48, 32, 48, 12);
  p.cubicTo(48, -12, 16, -28, 0, -50);
  p.closeSubpath();
  return p;
}

QPainterPath Heart() {
  QPainterPath p;
  p.moveTo(0, -26);
  p.cubicTo(-8, -50, -50, -50, -50, -16);
  p.cubicTo(-50, 10, -20, 26, 0, 48);
  p.cubicTo(20, 26, 50, 10, 50, -16);
  p.cubicTo(50, -50, 8, -50, 0, -26);
  p.closeSubpath();
  return p;
}

QPainterPath Club() {
  QPainterPath p;
  // Winding fill keeps the overlaps of the lobes, core and stem filled instead of cancelling as
  // odd-even fill would.
  p.setFillRule(Qt::WindingFill);
  const qreal r = 21;
  p.addEllipse(QPointF(0, -27), r, r);
  p.addEllipse(QPointF(-25, 10), r, r);
  p.addEllipse(QPointF(25, 10), r, r);
  QPainterPath core;
  core.addEllipse(QPointF(0, 2), 14, 14);
  p.addPath(core);
  QPainterPath stem;
  stem.moveTo(-5, 4);
  stem.cubicTo(-6, 30, -12, 42, -22, 50);
  stem.lineTo(22, 50);
  stem.cubicTo(12, 42, 6, 30, 5, 4);
  stem.closeSubpath();
  p.addPath(stem);
  // Merges the overlapping parts into one outline with no inner seams.
  return p.simplified();
}

QPainterPath Diamond() {
  QPainterPath p;
  p.moveTo(0, -50);
  p.quadTo(14, -16, 38, 0);
  p.quadTo(14, 16, 0, 50);
  p.quadTo(-14, 16, -38, 0);
  p.quadTo(-14, -16, 0, -50);
  p.closeSubpath();
  return p;
}

QPainterPath MakeRankPath(int rank) {
  QFont font(QStringLiteral("DejaVu Serif"));
  font.setBold(true);
  font.setPixelSize(100);
  // Rank 9 is "10", the only two-character label, so it asks for the narrowest stretch before the
  // width cap below.
  if (rank == 9) font.setStretch(QFont::ExtraCondensed);
  QPainterPath text;
  text.addText(0, 0, font, RankLabel(rank));
  // Scale so that the outline's own height is the capital height of 100.
  const QRectF box = text.boundingRect();
  // An empty outline is returned unchanged, which also avoids dividing by a zero height.
  if (box.isEmpty()) return text;
  QTransform t;
  const qreal sy = 100.0 / box.height();
  qreal sx = sy;
  const qreal widest = 84.0;  // "10" squeezed to the width of a wide letter
  // Height is always scaled to 100 but width only up to 84. For a box 120 x 72, sy is about 1.39,
  // which would make it 167 wide, so sx drops to 0.7.
  if (box.width() * sx > widest) sx = widest / box.width();
  t.scale(sx, sy);
  // Added after the scale, this translate acts on points first, putting the centre on x 0 and the
  // bottom on y 0 before scaling.
  t.translate(-box.center().x(), -box.bottom());
  return t.map(text);
}

}  // namespace

const QPainterPath& SuitPath(int suit) {
  static const std::array<QPainterPath, 4> paths{Spade(), Heart(), Club(), Diamond()};
  // Masking with 3 maps any int onto one of the four entries.
  return paths[static_cast<size_t>(suit & 3)];
}

bool IsRedSuit(int suit) { return suit == suit::kHearts || suit == suit::kDiamonds; }

QColor SuitInk(int suit) { return IsRedSuit(suit) ? QColor(0xc4, 0x12, 0x24) : QColor(0x16, 0x16, 0x1c); }

QString RankLabel(int rank) {
  static const char* const labels[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  if (rank < 0 || rank > 12) return {};
  return QString::fromLatin1(labels[rank]);
}

const QPainterPath& RankPath(int rank) {
  // All 13 outlines are built together on the first call.
  static const std::array<QPainterPath, 13> paths = [] {
    std::array<QPainterPath, 13> made;
    for (int r = 0; r < 13; ++r) made[static_cast<size_t>(r)] = MakeRankPath(r);
    return made;
  }();
  static const QPainterPath none;
  if (rank < 0 || rank > 12) return none;
  return paths[static_cast<size_t>(rank)];
}

void DrawSuit(QPainter& p, int suit, QPointF centre, qreal height, bool flipped, const QColor& ink) {
  p.save();
  p.translate(centre);
  // Rotating after the translate and before the scale turns the sign about its own centre.
  if (flipped) p.rotate(180);
  p.scale(height / 100.0, height / 100.0);
  p.fillPath(SuitPath(suit), ink);
  p.restore();
}

}  // namespace lumbra
