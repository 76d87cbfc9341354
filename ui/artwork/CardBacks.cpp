/*
 * Draws the card backs. Each number maps through PainterOf to one pattern function. RenderCardBack
 * scales a pixmap so the card spans 71 x 96 units, paints the shared white blank, clips to a
 * rounded panel, lets the pattern paint inside it and then outlines the panel. Patterns share
 * Fill, Flower and Leaf, and the scattered ones draw from a seeded Scatter, so a back comes out
 * the same every time. CardBack puts this rendering behind the shared art cache.
 */
#include "CardBacks.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

#include "ArtCache.h"
#include "ArtCatalogue.h"
#include "CardFaces.h"

namespace lumbra {
namespace {

constexpr qreal kW = 71.0;
constexpr qreal kH = 96.0;
// The patterned panel inside a narrow white margin. A pile shows only the
// top 4 units of each face-down card it covers: the margin is kept thin
// enough that every one of those strips is the outline, a hairline of
// white and a band of the pattern, so the backs read as cards and can be
// counted rather than merging into white lines.
constexpr qreal kMargin = 1.9;
// This works out to x 1.9 to 69.1 and y 1.9 to 94.1, with its centre at (35.5, 48); the patterns
// place their motifs from these edges and this centre.
const QRectF kPanel(kMargin, kMargin, kW - 2 * kMargin, kH - 2 * kMargin);

// A small fixed sequence of numbers for scattered motifs, the same on
// every run so a back never changes.
class Scatter {
 public:
  explicit Scatter(quint32 seed) : s(seed) {}
  qreal Next() {
    // A linear congruential step modulo 2^32, done by unsigned wrap-around; the top 24 bits become
    // a value in [0, 1). With seed 7 the state becomes 1025555898 and the first value is about
    // 0.239. Each call advances the sequence, so adding or moving a call shifts every motif drawn
    // after it.
    s = s * 1664525u + 1013904223u;
    return (s >> 8) / 16777216.0;
  }

 private:
  quint32 s;
};

// Covers the panel plus one unit on each side, so the fill's own edge lies outside the rounded
// clip that RenderCardBack sets and the clip alone shapes the border.
void Fill(QPainter& p, const QColor& c) { p.fillRect(kPanel.adjusted(-1, -1, 1, 1), c); }

// Petals around a centre: `n` ellipses of length `len`.
void Flower(QPainter& p, QPointF c, int n, qreal len, qreal width, const QColor& petal, const QColor& heart,
            qreal turn = 0) {
  // Each petal is an ellipse standing on the centre and reaching `len` upward. Turning 360/n after
  // each one spaces them evenly, for example 72 degrees for five. save/restore gives the caller
  // back its painter unchanged.
  p.save();
  p.translate(c);
  p.rotate(turn);
  p.setPen(Qt::NoPen);
  p.setBrush(petal);
  for (int i = 0; i < n; ++i) {
    p.drawEllipse(QRectF(-width / 2, -len, width, len));
    p.rotate(360.0 / n);
  }
  p.setBrush(heart);
  p.drawEllipse(QPointF(0, 0), len * 0.28, len * 0.28);
  p.restore();
}

void Roses(QPainter& p) {
  Fill(p, QColor(0x9c, 0x22, 0x3a));
  for (int row = 0; row < 8; ++row) {
    for (int col = 0; col < 6; ++col) {
      // Odd rows move half of the 13-unit column step so the flowers stagger, and each row turns
      // 17 degrees further so the rows do not repeat exactly.
      const QPointF c(kPanel.left() + col * 13.0 + (row % 2) * 6.5, kPanel.top() + 2 + row * 12.5);
      Flower(p, c, 5, 5.2, 4.6, QColor(0xf6, 0xc6, 0xd0), QColor(0xf2, 0xc2, 0x3a), row * 17.0);
    }
  }
}

void Daisies(QPainter& p) {
  Fill(p, QColor(0x1f, 0x35, 0x66));
  // Two draws per flower, in this order: the leaf's angle, then the flower's turn.
  Scatter rnd(7);
  for (int row = 0; row < 7; ++row) {
    for (int col = 0; col < 5; ++col) {
      const QPointF c(kPanel.left() + 6 + col * 13.5 + (row % 2) * 6.7, kPanel.top() + 6 + row * 13.5);
      p.save();
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0x5c, 0x9a, 0x5a));
      p.translate(c);
      p.rotate(rnd.Next() * 360);
      p.drawEllipse(QRectF(2, -1.6, 6, 3.2));
      p.restore();
      Flower(p, c, 8, 4.6, 2.4, QColor(0xf4, 0xf4, 0xf0), QColor(0xf0, 0xb4, 0x20), rnd.Next() * 45);
    }
  }
}

void Tulips(QPainter& p) {
  Fill(p, QColor(0x26, 0x5c, 0x34));
  const QColor colours[] = {QColor(0xe0, 0x3a, 0x3a), QColor(0xf2, 0xc2, 0x2a), QColor(0xe8, 0x6a, 0xa8)};
  for (int row = 0; row < 5; ++row) {
    for (int col = 0; col < 4; ++col) {
      const qreal x = kPanel.left() + 8 + col * 16.0 + (row % 2) * 8.0;
      const qreal y = kPanel.top() + 6 + row * 18.5;
      p.setPen(QPen(QColor(0x8c, 0xc8, 0x6a), 1.2));
      // The stem and leaf come first so that the cup, drawn next without a pen and reaching down
      // to y + 5, covers the top of the stem.
      p.drawLine(QPointF(x, y + 4), QPointF(x, y + 13));
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0x8c, 0xc8, 0x6a));
      p.drawEllipse(QRectF(x - 5, y + 8, 4.5, 2.2));
      QPainterPath cup;
      cup.moveTo(x - 4, y - 3);
      cup.lineTo(x - 2, y);
      cup.lineTo(x, y - 3.5);
      cup.lineTo(x + 2, y);
      cup.lineTo(x + 4, y - 3);
      cup.cubicTo(x + 4.5, y + 3, x + 2, y + 5, x, y + 5);
      cup.cubicTo(x - 2, y + 5, x - 4.5, y + 3, x - 4, y - 3);
      p.setBrush(colours[(row + col) % 3]);
      p.drawPath(cup);
    }
  }
}

void Leaf(QPainter& p, QPointF at, qreal angle, qreal size, const QColor& c) {
  p.save();
  p.translate(at);
  p.rotate(angle);
  QPainterPath leaf;
  leaf.moveTo(0, 0);
  // A pointed lens from the origin out to `size` along the turned x axis; the origin is the leaf's
  // base, so callers pass the point it grows from.
  leaf.cubicTo(size * 0.4, -size * 0.45, size * 0.8, -size * 0.25, size, 0);
  leaf.cubicTo(size * 0.8, size * 0.25, size * 0.4, size * 0.45, 0, 0);
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  p.drawPath(leaf);
  p.restore();
}

void Trellis(QPainter& p) {
  Fill(p, QColor(0x7c, 0xa8, 0x5c));
  p.setPen(QPen(QColor(0x6e, 0x4a, 0x26), 1.6));
  // Lines at 45 degrees, 11 apart and 100 long, at offsets from -100 to 99 so that both families
  // sweep the whole panel; the second family runs from the right edge the other way and crosses
  // the first.
  for (qreal d = -100; d < 100; d += 11) {
    p.drawLine(QPointF(kPanel.left() + d, kPanel.top()), QPointF(kPanel.left() + d + 100, kPanel.top() + 100));
    p.drawLine(QPointF(kPanel.right() - d, kPanel.top()), QPointF(kPanel.right() - d - 100, kPanel.top() + 100));
  }
  // Ivy climbing up the middle.
  QPainterPath vine;
  vine.moveTo(kPanel.center().x(), kPanel.bottom());
  // Eight segments of 11.2 units climb 89.6 of the panel's 92.2, from y 94.1 up to 4.5; each
  // control point swings 9 units to alternating sides, so the stem waves.
  for (int i = 1; i <= 8; ++i) {
    const qreal y = kPanel.bottom() - i * 11.2;
    vine.quadTo(kPanel.center().x() + ((i % 2) ? 9 : -9), y + 5.6, kPanel.center().x(), y);
  }
  p.setPen(QPen(QColor(0x2e, 0x5a, 0x22), 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(vine);
  for (int i = 0; i < 16; ++i) {
    // The 16 leaves are spaced by length from t = 0 to 15/16, so none sits at the top end. With y
    // pointing down, 210 degrees points up and to the left and -30 up and to the right.
    const qreal t = i / 16.0;
    const QPointF at = vine.pointAtPercent(t);
    Leaf(p, at, (i % 2) ? -30 : 210, 8, QColor(0x2f, 0x6e, 0x2a));
  }
}

void Parterre(QPainter& p) {
  Fill(p, QColor(0x3c, 0x7a, 0x38));
  const QPointF c = kPanel.center();
  // Clipped hedges round a fountain, in rounded rings.
  for (int ring = 0; ring < 4; ++ring) {
    // Half-sizes shrink from 27 x 40 to 6 x 13. The largest ring is drawn first, so each smaller
    // ring sits on the one before.
    const qreal dx = 27 - ring * 7.0, dy = 40 - ring * 9.0;
    p.setPen(QPen(QColor(0xe6, 0xd6, 0xa8), 2.4));
    p.setBrush(ring % 2 ? QColor(0x4e, 0x94, 0x44) : QColor(0x2c, 0x62, 0x2a));
    p.drawRoundedRect(QRectF(c.x() - dx, c.y() - dy, dx * 2, dy * 2), 6, 6);
  }
  p.setPen(QPen(QColor(0xe6, 0xd6, 0xa8), 2.4));
  p.drawLine(QPointF(c.x(), kPanel.top()), QPointF(c.x(), kPanel.bottom()));
  QRadialGradient water(c, 8);
  water.setColorAt(0, QColor(0xbc, 0xe6, 0xf6));
  water.setColorAt(1, QColor(0x3a, 0x8a, 0xc4));
  p.setBrush(water);
  p.drawEllipse(c, 7.5, 7.5);
  // These offsets put the flowers at (13.5, 14) and its mirror images: outside ring 1 (x from
  // 15.5, y from 17) but inside ring 0, in the corners of the outer band.
  for (const QPointF& corner : {QPointF(-22, -34), QPointF(22, -34), QPointF(-22, 34), QPointF(22, 34)}) {
    Flower(p, c + corner, 6, 3.6, 2.6, QColor(0xf0, 0x7a, 0x9a), QColor(0xf6, 0xe0, 0x5a));
  }
}

void Argyle(QPainter& p) {
  Fill(p, QColor(0x7a, 0x1e, 0x2c));
  const qreal dw = 16, dh = 22;
  p.setPen(Qt::NoPen);
  // Rows step half a diamond's height and odd rows shift half its width, so the diamonds fit
  // together. Starting at -1 covers the top and left edges. For row -1, row % 2 is -1, which still
  // counts as odd.
  for (int row = -1; row < 6; ++row) {
    for (int col = -1; col < 6; ++col) {
      const QPointF c(kPanel.left() + col * dw + (row % 2 ? dw / 2 : 0), kPanel.top() + row * dh / 2);
      QPolygonF d{{c.x(), c.y() - dh / 2}, {c.x() + dw / 2, c.y()}, {c.x(), c.y() + dh / 2}, {c.x() - dw / 2, c.y()}};
      p.setBrush((row + 4) % 2 ? QColor(0x9e, 0x2e, 0x3e) : QColor(0x5a, 0x14, 0x20));
      p.drawPolygon(d);
    }
  }
  p.setPen(QPen(QColor(0xe8, 0xc0, 0x58), 0.7, Qt::DashLine));
  // Starting at -120 and stepping by 16, the offsets fall 8 past each multiple of 16, on the side
  // corners of row 0's diamonds. Their slope of 22/16 matches the diamonds' edges, so the dashed
  // lines run along those edges.
  for (qreal d = -120; d < 120; d += dw) {
    p.drawLine(QPointF(kPanel.left() + d, kPanel.top()), QPointF(kPanel.left() + d + dw * 6, kPanel.top() + dh * 6));
    p.drawLine(QPointF(kPanel.left() + d, kPanel.top()), QPointF(kPanel.left() + d - dw * 6, kPanel.top() + dh * 6));
  }
}

void Squares(QPainter& p) {
  const QPointF c = kPanel.center();
  const QColor a(0x14, 0x6a, 0x7a), b(0xe8, 0xf2, 0xf0);
  // With no Fill, the largest square must cover the panel. Its half-side of 65.6 (4 + 14 x 4.4)
  // exceeds the 57 units from the centre to a panel corner, so it does at any angle. Drawing
  // largest first puts each smaller square on top, and each turns 6 degrees more than the next
  // larger one.
  for (int i = 14; i >= 0; --i) {
    const qreal r = 4 + i * 4.4;
    p.setPen(Qt::NoPen);
    p.setBrush(i % 2 ? a : b);
    p.save();
    p.translate(c);
    p.rotate(i * 6.0);
    p.drawRect(QRectF(-r, -r, 2 * r, 2 * r));
    p.restore();
  }
}

void Cubes(QPainter& p) {
  const qreal s = 8.0;                 // edge of a cube
  const qreal w = s * std::sqrt(3.0);  // width of a hexagon
  const QColor top(0x8c, 0xb4, 0xe0), left(0x2c, 0x5a, 0x9c), right(0x18, 0x34, 0x66);
  p.setPen(Qt::NoPen);
  // Hexagons tile with rows 12 units (1.5 edges) apart, and odd rows shift half a width, about
  // 6.93. Each hexagon is three rhombi meeting at its centre: light on top, darkest on the right.
  for (int row = -1; row < 9; ++row) {
    for (int col = -1; col < 6; ++col) {
      const QPointF c(kPanel.left() + col * w + (row % 2 ? w / 2 : 0), kPanel.top() + row * s * 1.5);
      const QPointF up(c.x(), c.y() - s), dl(c.x() - w / 2, c.y() + s / 2), dr(c.x() + w / 2, c.y() + s / 2);
      const QPointF ul(c.x() - w / 2, c.y() - s / 2), ur(c.x() + w / 2, c.y() - s / 2), down(c.x(), c.y() + s);
      p.setBrush(top);
      p.drawPolygon(QPolygonF{c, ul, up, ur});
      p.setBrush(left);
      p.drawPolygon(QPolygonF{c, down, dl, ul});
      p.setBrush(right);
      p.drawPolygon(QPolygonF{c, ur, dr, down});
    }
  }
}

// The classic back: a fine red lattice round an oval medallion.
void ClassicRed(QPainter& p) {
  const QColor red(0xb0, 0x1c, 0x2a);
  Fill(p, QColor(0xfb, 0xf4, 0xf0));
  p.setPen(QPen(red, 0.9));
  for (qreal d = -100; d < 100; d += 3.6) {
    p.drawLine(QPointF(kPanel.left() + d, kPanel.top()), QPointF(kPanel.left() + d + 100, kPanel.top() + 100));
    p.drawLine(QPointF(kPanel.right() - d, kPanel.top()), QPointF(kPanel.right() - d - 100, kPanel.top() + 100));
  }
  p.setPen(QPen(red, 1.4));
  p.setBrush(Qt::NoBrush);
  p.drawRect(kPanel.adjusted(2.5, 2.5, -2.5, -2.5));
  const QPointF c = kPanel.center();
  // The cream ellipse with its red outline blanks the lattice, and the red ellipse 3 units smaller
  // leaves a cream ring round the medallion.
  p.setBrush(QColor(0xfb, 0xf4, 0xf0));
  p.drawEllipse(c, 17, 24);
  p.setBrush(red);
  p.setPen(Qt::NoPen);
  p.drawEllipse(c, 14, 21);
  // The outer flower turns 22.5 degrees, half its 45-degree petal step, so the unturned inner
  // flower's petals point between the outer ones.
  Flower(p, c, 8, 11, 5, QColor(0xfb, 0xf4, 0xf0), QColor(0xe8, 0xb8, 0x3a), 22.5);
  Flower(p, c, 8, 6, 3, red, QColor(0xfb, 0xf4, 0xf0));
}

void BlueDots(QPainter& p) {
  const QColor blue(0x1c, 0x44, 0x9a);
  Fill(p, blue);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xdc, 0xe8, 0xfa));
  for (int row = 0; row < 16; ++row) {
    for (int col = 0; col < 12; ++col) {
      p.drawEllipse(QPointF(kPanel.left() + 2 + col * 6.0 + (row % 2) * 3, kPanel.top() + 2 + row * 6.0), 1.1, 1.1);
    }
  }
  p.setPen(QPen(QColor(0xf6, 0xf6, 0xfa), 1.6));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(kPanel.adjusted(3, 3, -3, -3), 3, 3);
  p.setPen(QPen(QColor(0xf6, 0xf6, 0xfa), 0.7));
  p.drawRoundedRect(kPanel.adjusted(5.5, 5.5, -5.5, -5.5), 2, 2);
}

void Tartan(QPainter& p) {
  Fill(p, QColor(0x1e, 0x4a, 0x30));
  auto band = [&](qreal at, qreal width, const QColor& c, bool vertical) {
    p.fillRect(vertical ? QRectF(kPanel.left() + at, kPanel.top(), width, kPanel.height())
                        : QRectF(kPanel.left(), kPanel.top() + at, kPanel.width(), width),
               c);
  };
  // The sett repeats every 21 units: a navy band, then a red line at 11 and a yellow line at 16.
  // The colours are translucent, so where a horizontal and a vertical band cross they mix darker,
  // which makes the check.
  for (bool vertical : {false, true}) {
    for (qreal at = 0; at < 100; at += 21) {
      band(at, 8, QColor(0x18, 0x26, 0x5a, 150), vertical);
      band(at + 11, 1.4, QColor(0xc8, 0x2a, 0x2a, 200), vertical);
      band(at + 16, 0.8, QColor(0xf0, 0xd8, 0x60, 200), vertical);
    }
  }
}

void Waves(QPainter& p) {
  Fill(p, QColor(0x12, 0x3c, 0x6e));
  const qreal r = 8;
  const QColor rings[] = {QColor(0x2a, 0x6c, 0xaa), QColor(0xe8, 0xf2, 0xfa), QColor(0x1a, 0x4e, 0x8a),
                          QColor(0xe8, 0xf2, 0xfa)};
  // Rows are only 4 units (half the radius) apart, and each is drawn over the one before. Each row
  // hides the lower part of the row above, so the rings show as scallops. Odd rows shift by one
  // radius.
  for (int row = 0; row < 26; ++row) {
    for (int col = -1; col < 6; ++col) {
      const QPointF c(kPanel.left() + col * 2 * r + (row % 2 ? r : 0), kPanel.top() + row * r / 2);
      for (int k = 0; k < 4; ++k) {
        p.setPen(Qt::NoPen);
        p.setBrush(rings[k]);
        const qreal rr = r - k * 2.0;
        p.drawEllipse(c, rr, rr);
      }
    }
  }
}

void Mountains(QPainter& p) {
  QLinearGradient sky(kPanel.topLeft(), kPanel.bottomLeft());
  sky.setColorAt(0, QColor(0x3a, 0x2a, 0x6a));
  sky.setColorAt(0.55, QColor(0xe8, 0x7a, 0x4a));
  sky.setColorAt(1, QColor(0xf6, 0xc8, 0x6a));
  p.fillRect(kPanel, sky);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xfc, 0xe8, 0x9a));
  p.drawEllipse(QPointF(kPanel.center().x() + 8, kPanel.top() + 46), 9, 9);
  auto ridge = [&](qreal base, qreal height, int peaks, const QColor& c, qreal shift) {
    QPainterPath path;
    path.moveTo(kPanel.left() - 2, kPanel.bottom() + 2);
    path.lineTo(kPanel.left() - 2, base);
    // Each ridge starts 2 units outside the panel on both sides and closes below its bottom, so no
    // edge of it shows. The width is split into `peaks` steps, with an apex at (0.5 + shift) of
    // each step.
    const qreal step = (kPanel.width() + 4) / peaks;
    for (int i = 0; i < peaks; ++i) {
      const qreal x = kPanel.left() - 2 + i * step;
      // (i * 7) % 3 cycles 0, 1, 2, 0, 1, so the peaks reach 0.7, 0.85 and 1.0 of `height`; for
      // the first ridge that is 16.8, 20.4 and 24 units.
      path.lineTo(x + step * (0.5 + shift), base - height * (0.7 + 0.3 * ((i * 7) % 3) / 2.0));
      path.lineTo(x + step, base);
    }
    path.lineTo(kPanel.right() + 2, kPanel.bottom() + 2);
    path.closeSubpath();
    p.setBrush(c);
    p.drawPath(path);
  };
  // From far to near, each ridge sits lower and is darker. Each is drawn after the one behind it
  // so it covers it.
  ridge(kPanel.top() + 62, 24, 3, QColor(0x6a, 0x3e, 0x6e), 0.1);
  ridge(kPanel.top() + 72, 20, 4, QColor(0x46, 0x2a, 0x52), -0.15);
  ridge(kPanel.top() + 84, 14, 5, QColor(0x26, 0x18, 0x30), 0.2);
}

void NightForest(QPainter& p) {
  QLinearGradient sky(kPanel.topLeft(), kPanel.bottomLeft());
  sky.setColorAt(0, QColor(0x06, 0x0c, 0x2a));
  sky.setColorAt(1, QColor(0x1c, 0x34, 0x6a));
  p.fillRect(kPanel, sky);
  // Five draws per star: x, y, alpha, width and height. Stars stay in the top 60 units, with alpha
  // from 120 to 254 and radii from 0.45 to 0.95.
  Scatter rnd(44);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 40; ++i) {
    const QPointF at(kPanel.left() + rnd.Next() * kPanel.width(), kPanel.top() + rnd.Next() * 60);
    p.setBrush(QColor(255, 255, 230, 120 + static_cast<int>(rnd.Next() * 135)));
    p.drawEllipse(at, 0.45 + rnd.Next() * 0.5, 0.45 + rnd.Next() * 0.5);
  }
  // A crescent moon.
  QPainterPath moon;
  moon.addEllipse(QPointF(kPanel.left() + 44, kPanel.top() + 18), 8, 8);
  QPainterPath bite;
  bite.addEllipse(QPointF(kPanel.left() + 48, kPanel.top() + 15), 7, 7);
  p.setBrush(QColor(0xf6, 0xee, 0xc0));
  p.drawPath(moon.subtracted(bite));
  for (int i = 0; i < 7; ++i) {
    const qreal x = kPanel.left() + 2 + i * 10.0;
    // (i * 5) % 4 runs 0, 1, 2, 3, 0, 1, 2, so the seven trees are 18, 23, 28, 33, 18, 23 and 28
    // units tall.
    const qreal h = 18 + ((i * 5) % 4) * 5.0;
    const qreal base = kPanel.bottom();
    p.setBrush(QColor(0x0a, 0x22, 0x1a));
    for (int tier = 0; tier < 3; ++tier) {
      // Each tier is a triangle half the tree's height. Each starts a quarter of the height lower
      // than the one above and is 1.6 units wider on each side.
      const qreal top = base - h + tier * h * 0.25, bottom = top + h * 0.5, half = 4 + tier * 1.6;
      p.drawPolygon(QPolygonF{{x, top}, {x + half, bottom}, {x - half, bottom}});
    }
    p.drawRect(QRectF(x - 1, base - 4, 2, 4));
  }
}

void AutumnLeaves(QPainter& p) {
  Fill(p, QColor(0x5a, 0x32, 0x1c));
  const QColor colours[] = {QColor(0xe0, 0x6a, 0x1e), QColor(0xc8, 0x2e, 0x1e), QColor(0xe8, 0xb4, 0x2a),
                            QColor(0xa8, 0x4a, 0x1a)};
  // Three draws per leaf: x, y and angle. The positions start 4 units above and left of the panel,
  // so leaves cut by those edges appear too.
  Scatter rnd(2024);
  for (int i = 0; i < 34; ++i) {
    const QPointF at(kPanel.left() - 4 + rnd.Next() * (kPanel.width() + 4),
                     kPanel.top() - 4 + rnd.Next() * (kPanel.height() + 4));
    const qreal angle = rnd.Next() * 360;
    const QColor c = colours[i % 4];
    // A five-lobed leaf: three long and two short lobes with a stalk.
    for (int lobe = -2; lobe <= 2; ++lobe) {
      Leaf(p, at, angle + lobe * 40, lobe == 0 ? 11 : (std::abs(lobe) == 1 ? 9 : 6), c);
    }
    p.save();
    p.setPen(QPen(c.darker(140), 0.8));
    // The stalk points opposite the middle lobe, 4 units long, in a darker shade of the leaf.
    p.drawLine(at, at + QPointF(std::cos((angle + 180) * M_PI / 180) * 4, std::sin((angle + 180) * M_PI / 180) * 4));
    p.restore();
  }
}

using BackPainter = void (*)(QPainter&);

// Any number not listed returns nullptr, which RenderCardBack, CardBack and IsCardBack each treat
// as no back.
BackPainter PainterOf(int number) {
  switch (number) {
    case 501: return Roses;
    case 502: return Daisies;
    case 503: return Tulips;
    case 511: return Trellis;
    case 512: return Parterre;
    case 521: return Argyle;
    case 522: return Squares;
    case 523: return Cubes;
    case 531: return ClassicRed;
    case 532: return BlueDots;
    case 533: return Tartan;
    case 541: return Waves;
    case 542: return Mountains;
    case 543: return NightForest;
    case 544: return AutumnLeaves;
    default: return nullptr;
  }
}

}  // namespace

// Both must agree: a number the catalogue lists without a painter here, or one with a painter that
// the catalogue does not list, is not a back.
bool IsCardBack(int number) { return FindPicture(DeckGroups(), number).has_value() && PainterOf(number); }

QPixmap RenderCardBack(int number, QSize logical, qreal dpr) {
  const BackPainter pattern = PainterOf(number);
  if (!pattern || logical.isEmpty()) return {};
  QPixmap pic = NewPixmap(logical, dpr);
  QPainter p(&pic);
  p.setRenderHint(QPainter::Antialiasing);
  // Maps the 71 x 96 card units onto the logical size, so 71 x 96 draws at scale 1 and 142 x 192
  // at scale 2.
  p.scale(logical.width() / kW, logical.height() / kH);
  PaintCardBlank(p, QColor(0xfc, 0xfc, 0xfa));
  QPainterPath panel;
  panel.addRoundedRect(kPanel, 3.2, 3.2);
  // The clip stays inside save/restore, so the panel outline drawn next is not cut down to its
  // inner half.
  p.save();
  p.setClipPath(panel);
  pattern(p);
  p.restore();
  p.setPen(QPen(QColor(0, 0, 0, 90), 0.6));
  p.setBrush(Qt::NoBrush);
  p.drawPath(panel);
  return pic;
}

QPixmap CardBack(int number, QSize logical, qreal dpr) {
  // Only PainterOf is checked here, so a number with no pattern never reaches the cache. The cache
  // receives a lambda that renders with these same arguments.
  if (!PainterOf(number)) return {};
  return ArtCache::Shared().Get(ArtKind::Back, number, logical, dpr,
                                [&] { return RenderCardBack(number, logical, dpr); });
}

}  // namespace lumbra
