/*
 * Paints the double-ended portrait of a King, Queen or Jack into a frame on a card. PaintCourt
 * fills the frame and maps a 100 x 160 unit space onto it. For each half it clips to the top 80
 * units, builds a Figure for the suit and runs King, Queen or Jack, then turns the space half
 * round so the second pass lands upside down in the lower half. Figure holds the painter and the
 * suit's colours. The drawing functions work from back to front, so their order of calls is the
 * layering.
 */
#include "CourtFigures.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "SuitShapes.h"

namespace lumbra {
namespace {

// The portrait is drawn in a frame of 100 x 160 units; each half is the
// same figure, the lower one turned round, cut at the line y = 80.
constexpr qreal kUnitW = 100.0;
// kHalf is the cut where the halves meet. Shapes that reach it run on to kHalf + 2, so the clip,
// not their own edge, ends them there.
constexpr qreal kUnitH = 160.0;
constexpr qreal kHalf = 80.0;

struct Palette {
  QColor robe, robe2, hair;
};

const QColor kGold(0xe0, 0xac, 0x2a);
const QColor kSkin(0xf6, 0xd5, 0xb3);
const QColor kLine(0x2a, 0x20, 0x1a);
const QColor kSilver(0xdc, 0xe2, 0xea);
const QColor kWhite(0xfc, 0xfb, 0xf6);
const QColor kCream(0xfb, 0xf2, 0xdc);

Palette SuitPalette(int suit) {
  switch (suit) {
    case suit::kSpades: return {QColor(0x26, 0x4f, 0x9e), QColor(0xc2, 0x2a, 0x2a), QColor(0x5a, 0x34, 0x18)};
    case suit::kHearts: return {QColor(0xc2, 0x2a, 0x2a), QColor(0x26, 0x4f, 0x9e), QColor(0xc9, 0x8a, 0x2a)};
    case suit::kClubs: return {QColor(0x2b, 0x73, 0x44), QColor(0x2a, 0x34, 0x70), QColor(0x2a, 0x1c, 0x12)};
    default: return {QColor(0x7a, 0x2b, 0x86), QColor(0xd2, 0x7a, 0x1a), QColor(0x8a, 0x3a, 0x1a)};
  }
}

class Figure {
 public:
  // The outline pen set here stays on the painter, so Shape and Ellipse outline whatever they
  // fill; Dot and Stroke change the pen only inside save/restore. PaintCourt's restore after each
  // half drops this pen again.
  Figure(QPainter& p, int suit) : p(p), suit(suit), pal(SuitPalette(suit)) {
    p.setPen(QPen(kLine, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  }

  void Shape(const QPainterPath& path, const QColor& fill) {
    p.setBrush(fill);
    p.drawPath(path);
  }
  void Ellipse(QPointF c, qreal rx, qreal ry, const QColor& fill) {
    p.setBrush(fill);
    p.drawEllipse(c, rx, ry);
  }
  void Dot(QPointF c, qreal r, const QColor& fill) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawEllipse(c, r, r);
    p.restore();
  }
  void Stroke(const QPainterPath& path, const QColor& colour, qreal width) {
    p.save();
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.restore();
  }

  // Shoulders and robe down to the cut, with the neckline at `neckY`.
  void Robe(qreal neckY, qreal spread) {
    QPainterPath robe;
    // The sides start at the cut, spread + 4 either side of the middle, and curve in to a flat
    // neckline from x 38 to 62. For the King's Robe(45, 40) the shoulders span x 6 to 94 at the
    // cut.
    robe.moveTo(50 - spread - 4, kHalf + 2);
    robe.lineTo(50 - spread - 2, 62);
    robe.cubicTo(50 - spread, neckY + 5, 50 - spread * 0.5, neckY, 38, neckY);
    robe.lineTo(62, neckY);
    robe.cubicTo(50 + spread * 0.5, neckY, 50 + spread, neckY + 5, 50 + spread + 2, 62);
    robe.lineTo(50 + spread + 4, kHalf + 2);
    robe.closeSubpath();
    Shape(robe, pal.robe);
  }

  void Face(QPointF c, qreal rx, qreal ry) {
    Ellipse(c, rx, ry, kSkin);
    // For the King's face at (50, 28), 11.5 x 13.5, the eyes fall at about x 45.6 and 54.4, y
    // 26.4, with the brows 3.2 to 4.6 units above them.
    const qreal eyeY = c.y() - ry * 0.12;
    Dot({c.x() - rx * 0.38, eyeY}, 1.4, kLine);
    Dot({c.x() + rx * 0.38, eyeY}, 1.4, kLine);
    QPainterPath brows;
    brows.moveTo(c.x() - rx * 0.62, eyeY - 3.2);
    brows.quadTo(c.x() - rx * 0.38, eyeY - 4.6, c.x() - rx * 0.14, eyeY - 3.4);
    brows.moveTo(c.x() + rx * 0.14, eyeY - 3.4);
    brows.quadTo(c.x() + rx * 0.38, eyeY - 4.6, c.x() + rx * 0.62, eyeY - 3.2);
    QPainterPath nose;
    nose.moveTo(c.x(), eyeY + 0.5);
    nose.quadTo(c.x() - 2.2, eyeY + 5.5, c.x() + 0.6, eyeY + 6.2);
    Stroke(brows, kLine, 0.9);
    Stroke(nose, kLine, 0.8);
  }

  // High in the corner, so a fanned pile still shows it below the rank.
  void Pip() { DrawSuit(p, suit, QPointF(11.5, 9.5), 14, false, SuitInk(suit)); }

  // Public, so King, Queen and Jack can draw with f.p and colour with f.pal directly. p is a
  // reference, so a Figure must not outlive its painter.
  QPainter& p;
  int suit;
  Palette pal;
};

void King(Figure& f) {
  // Sword behind the right shoulder.
  QPainterPath blade;
  blade.moveTo(84.3, 62);
  blade.lineTo(84.3, 10);
  blade.lineTo(86, 4);
  blade.lineTo(87.7, 10);
  blade.lineTo(87.7, 62);
  blade.closeSubpath();
  f.Shape(blade, kSilver);
  f.Robe(45, 40);
  QPainterPath panel;
  panel.moveTo(41, 46);
  panel.lineTo(59, 46);
  panel.lineTo(63, kHalf + 2);
  panel.lineTo(37, kHalf + 2);
  panel.closeSubpath();
  f.Shape(panel, f.pal.robe2);
  for (qreal y : {56.0, 64.0, 72.0}) f.Dot({50, y}, 2.0, kGold);
  // Ermine collar.
  QPainterPath collar;
  collar.moveTo(17, 52);
  collar.cubicTo(30, 43, 70, 43, 83, 52);
  collar.lineTo(81, 59);
  collar.cubicTo(67, 52, 33, 52, 19, 59);
  collar.closeSubpath();
  f.Shape(collar, kWhite);
  for (qreal x : {26.0, 38.0, 62.0, 74.0}) f.Dot({x, 51.5}, 1.1, kLine);
  // Hilt and hand.
  f.p.save();
  f.p.setBrush(kGold);
  f.p.drawRect(QRectF(79, 62, 14, 3.4));
  f.p.setBrush(QColor(0x7a, 0x4a, 0x22));
  f.p.drawRect(QRectF(84.6, 65.4, 2.8, 10));
  f.p.restore();
  f.Ellipse({86, 70}, 4.2, 3.6, kSkin);
  // Head: curls, face, beard, moustache, crown.
  f.Ellipse({37.5, 26}, 4, 6, f.pal.hair);
  f.Ellipse({62.5, 26}, 4, 6, f.pal.hair);
  f.Face({50, 28}, 11.5, 13.5);
  QPainterPath beard;
  beard.moveTo(38.5, 29);
  beard.cubicTo(38, 46, 45, 53, 50, 55);
  beard.cubicTo(55, 53, 62, 46, 61.5, 29);
  beard.cubicTo(60, 38, 56, 41, 50, 41);
  beard.cubicTo(44, 41, 40, 38, 38.5, 29);
  beard.closeSubpath();
  f.Shape(beard, f.pal.hair);
  QPainterPath moustache;
  moustache.moveTo(50, 34.5);
  moustache.cubicTo(46, 32.5, 42, 33.5, 40, 37);
  moustache.cubicTo(44, 35.8, 47, 36.8, 50, 37.2);
  moustache.cubicTo(53, 36.8, 56, 35.8, 60, 37);
  moustache.cubicTo(58, 33.5, 54, 32.5, 50, 34.5);
  moustache.closeSubpath();
  f.Shape(moustache, f.pal.hair);
  QPainterPath crown;
  crown.moveTo(37, 16);
  crown.lineTo(36, 3);
  crown.lineTo(42, 9);
  crown.lineTo(46, 1);
  crown.lineTo(50, 8);
  crown.lineTo(54, 1);
  crown.lineTo(58, 9);
  crown.lineTo(64, 3);
  crown.lineTo(63, 16);
  crown.closeSubpath();
  f.Shape(crown, kGold);
  f.p.save();
  f.p.setBrush(kGold);
  f.p.drawRect(QRectF(36, 14.5, 28, 5));
  f.p.restore();
  f.Dot({50, 17}, 2.0, f.pal.robe2);
  f.Dot({43, 17}, 1.4, f.pal.robe);
  f.Dot({57, 17}, 1.4, f.pal.robe);
  f.Pip();
}

void Queen(Figure& f) {
  // Long hair falling behind the shoulders.
  QPainterPath hair;
  // The hair is drawn first and runs down to y 60, so the robe and face cover most of it and it
  // shows behind the shoulders and round the head.
  hair.moveTo(36, 30);
  hair.cubicTo(30, 8, 70, 8, 64, 30);
  hair.cubicTo(68, 42, 72, 52, 67, 60);
  hair.lineTo(33, 60);
  hair.cubicTo(28, 52, 32, 42, 36, 30);
  hair.closeSubpath();
  f.Shape(hair, f.pal.hair);
  f.Robe(47, 36);
  QPainterPath neckline;
  neckline.moveTo(38, 47);
  neckline.lineTo(62, 47);
  neckline.lineTo(50, 61);
  neckline.closeSubpath();
  f.Shape(neckline, kSkin);
  QPainterPath bodice;
  bodice.moveTo(45, 62);
  bodice.lineTo(55, 62);
  bodice.lineTo(60, kHalf + 2);
  bodice.lineTo(40, kHalf + 2);
  bodice.closeSubpath();
  f.Shape(bodice, f.pal.robe2);
  QPainterPath lacing;
  for (qreal y = 65; y < 80; y += 5) {
    lacing.moveTo(46, y);
    lacing.lineTo(54, y + 4);
    lacing.moveTo(54, y);
    lacing.lineTo(46, y + 4);
  }
  f.Stroke(lacing, kGold, 1.0);
  QPainterPath lace;
  lace.moveTo(36, 46);
  lace.lineTo(50, 62.5);
  lace.lineTo(64, 46);
  f.Stroke(lace, kGold, 2.6);
  // Neck, face, pearls.
  f.p.save();
  f.p.setPen(Qt::NoPen);
  f.p.setBrush(kSkin);
  f.p.drawRect(QRectF(46, 36, 8, 12));
  f.p.restore();
  f.Face({50, 27}, 10.5, 12.5);
  f.Ellipse({50, 34.2}, 2.6, 1.2, QColor(0xb8, 0x22, 0x3c));
  for (const QPointF& pearl :
       {QPointF(43, 48.5), QPointF(46.5, 51.5), QPointF(50, 52.8), QPointF(53.5, 51.5), QPointF(57, 48.5)}) {
    f.Ellipse(pearl, 1.5, 1.5, kWhite);
  }
  QPainterPath fringe;
  fringe.moveTo(39.2, 25);
  fringe.cubicTo(41, 13, 59, 13, 60.8, 25);
  fringe.cubicTo(56, 19, 44, 19, 39.2, 25);
  fringe.closeSubpath();
  f.Shape(fringe, f.pal.hair);
  // Tiara with three pearl-tipped points.
  QPainterPath tiara;
  tiara.moveTo(39, 17);
  tiara.lineTo(43, 8);
  tiara.lineTo(46, 12);
  tiara.lineTo(50, 3);
  tiara.lineTo(54, 12);
  tiara.lineTo(57, 8);
  tiara.lineTo(61, 17);
  tiara.cubicTo(54, 14, 46, 14, 39, 17);
  tiara.closeSubpath();
  f.Shape(tiara, kGold);
  for (const QPointF& tip : {QPointF(43, 7.5), QPointF(50, 2.5), QPointF(57, 7.5)}) {
    f.Ellipse(tip, 1.8, 1.8, kWhite);
  }
  f.Dot({50, 12.5}, 1.8, f.pal.robe2);
  // A rose held at the left.
  QPainterPath stem;
  stem.moveTo(21, 78);
  stem.cubicTo(24, 64, 18, 54, 21, 42);
  f.Stroke(stem, QColor(0x2e, 0x6e, 0x2e), 2.0);
  f.p.save();
  // The leaf is placed by turning the painter -35 degrees about (25, 55); restore removes the turn
  // before the hand and bloom are drawn.
  f.p.translate(25, 55);
  f.p.rotate(-35);
  f.Ellipse({0, 0}, 5, 2.4, QColor(0x3c, 0x8a, 0x3c));
  f.p.restore();
  f.Ellipse({22, 66}, 4.4, 3.8, kSkin);
  f.Ellipse({21, 40}, 6.4, 6.0, QColor(0xd8, 0x30, 0x44));
  QPainterPath petals;
  petals.moveTo(21, 40);
  petals.cubicTo(23.5, 38.5, 23.5, 42.5, 20, 42.5);
  petals.cubicTo(16.5, 42.5, 17.5, 36.5, 21.5, 36.5);
  f.Stroke(petals, QColor(0x8a, 0x10, 0x22), 0.9);
  f.Pip();
}

void Jack(Figure& f) {
  // Halberd at the right.
  f.p.save();
  f.p.setBrush(QColor(0x7a, 0x4a, 0x22));
  f.p.drawRect(QRectF(83.5, 18, 3, 64));
  f.p.restore();
  QPainterPath axe;
  axe.moveTo(86.5, 16);
  axe.lineTo(95, 11);
  axe.cubicTo(97.5, 17, 97.5, 24, 95, 30);
  axe.lineTo(86.5, 25);
  axe.closeSubpath();
  axe.moveTo(83.5, 19);
  axe.lineTo(85, 5);
  axe.lineTo(86.5, 19);
  axe.closeSubpath();
  f.Shape(axe, kSilver);
  // Striped tunic.
  f.Robe(46, 38);
  f.p.save();
  QPainterPath tunic;
  // IntersectClip narrows the half clip to y 47 through the cut, so the stripes at x 16, 30, 44,
  // 58 and 72 cover only the tunic rows; restore brings the half clip back.
  tunic.addRect(QRectF(0, 47, kUnitW, kHalf - 47 + 2));
  f.p.setClipPath(tunic, Qt::IntersectClip);
  f.p.setPen(Qt::NoPen);
  f.p.setBrush(f.pal.robe2);
  for (qreal x = 16; x < 86; x += 14) f.p.drawRect(QRectF(x, 47, 5, 36));
  f.p.restore();
  f.Ellipse({85, 66}, 4.2, 3.6, kSkin);
  // Neck, hair, face.
  f.p.save();
  f.p.setPen(Qt::NoPen);
  f.p.setBrush(kSkin);
  f.p.drawRect(QRectF(46, 38, 8, 10));
  f.p.restore();
  QPainterPath hair;
  hair.moveTo(37, 40);
  hair.lineTo(36, 24);
  hair.cubicTo(36, 12, 64, 12, 64, 24);
  hair.lineTo(63, 40);
  hair.cubicTo(60, 42, 58, 40, 58, 36);
  hair.lineTo(42, 36);
  hair.cubicTo(42, 40, 40, 42, 37, 40);
  hair.closeSubpath();
  f.Shape(hair, f.pal.hair);
  f.Face({50, 29}, 10.5, 12.5);
  QPainterPath smile;
  smile.moveTo(46.5, 35.2);
  smile.quadTo(50, 37.4, 53.5, 35.2);
  f.Stroke(smile, QColor(0x9a, 0x30, 0x30), 1.0);
  // Ruff collar: a row of scallops.
  QPainterPath ruff;
  // Seven circles run from x 34 to 66, rising from y 48 at the ends to 45.6 at the middle one.
  // Winding fill and simplified() merge them into one outline, so the pen draws only the scalloped
  // edge and not the arcs where the circles overlap.
  ruff.setFillRule(Qt::WindingFill);
  for (int i = 0; i < 7; ++i) {
    const qreal x = 34 + i * (32.0 / 6);
    const qreal y = 48 - 2.4 * (1 - std::abs(i - 3) / 3.0);
    ruff.addEllipse(QPointF(x, y), 3.4, 3.4);
  }
  f.Shape(ruff.simplified(), kWhite);
  // Cap with a gold band and a feather sweeping left.
  QPainterPath feather;
  feather.moveTo(42, 13);
  feather.cubicTo(36, 4, 28, 2, 22, 3);
  feather.cubicTo(28, 8, 34, 12, 43, 16);
  feather.closeSubpath();
  f.Shape(feather, kWhite);
  QPainterPath cap;
  cap.moveTo(35, 17);
  cap.cubicTo(35, 3, 65, 3, 65, 17);
  cap.closeSubpath();
  f.Shape(cap, f.pal.robe2);
  f.p.save();
  f.p.setBrush(kGold);
  f.p.drawRoundedRect(QRectF(34, 14.5, 32, 4.2), 2, 2);
  f.p.restore();
  f.Pip();
}

}  // namespace

void PaintCourt(QPainter& p, int suit, int rank, const QRectF& frame) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(kCream);
  p.drawRect(frame);
  p.translate(frame.topLeft());
  p.scale(frame.width() / kUnitW, frame.height() / kUnitH);
  for (int half = 0; half < 2; ++half) {
    p.save();
    // The clip sits inside the save, so restore removes it before the turn.
    p.setClipRect(QRectF(0, 0, kUnitW, kHalf));
    Figure f(p, suit);
    if (rank == 12)
      King(f);
    else if (rank == 11)
      Queen(f);
    else
      Jack(f);
    p.restore();
    // Turning 180 degrees about (100, 160) maps (x, y) to (100 - x, 160 - y), so the second pass's
    // top half lands in the lower half. Two passes cancel out, so the gold line after the loop is
    // drawn in the unturned space.
    p.translate(kUnitW, kUnitH);
    p.rotate(180);
  }
  p.setPen(QPen(kGold, 1.4));
  p.drawLine(QPointF(0, kHalf), QPointF(kUnitW, kHalf));
  p.restore();
  // Back in card units after restore, this suit-coloured border lies on the frame itself. Its pen
  // and the empty brush are left set on the caller's painter.
  p.setPen(QPen(SuitInk(suit), 0.7));
  p.setBrush(Qt::NoBrush);
  p.drawRect(frame);
}

}  // namespace lumbra
