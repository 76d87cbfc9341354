/*
 * Renders each table picture with QPainter onto a transparent pixmap sized in pixels, which are
 * the scene's twips divided by 15. The pixmap is scaled up by the device pixel ratio, so painting
 * stays in logical pixels while the stored pixels match the screen. Face draws the corner indices
 * and a centre sign, Back draws a tinted lattice, Marker draws a dashed outline with an optional
 * label, and Background fills the table. The functions share no state.
 */
#include "Pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "Types.h"

namespace lumbra::Pictures {

namespace {
constexpr int kW = kCardWidth / 15;
constexpr int kH = kCardHeight / 15;

QPixmap Canvas(int w, int h, qreal dpr) {
  // For example, dpr 2 gives a card pixmap twice as wide and high; setDevicePixelRatio keeps its
  // logical size at kW by kH.
  QPixmap p(qRound(w * dpr), qRound(h * dpr));
  p.setDevicePixelRatio(dpr);
  p.fill(Qt::transparent);
  return p;
}

// The half-pixel inset puts a one-pixel pen on pixel centres so the border is crisp; larger insets
// give the clip area inside the border.
QPainterPath CardOutline(qreal inset = 0.5) {
  QPainterPath path;
  path.addRoundedRect(QRectF(inset, inset, kW - 2 * inset, kH - 2 * inset), 5, 5);
  return path;
}

const char* const kSuitSign[4] = {"\u2660", "\u2665", "\u2663", "\u2666"};
const char* const kRankSign[13] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
}  // namespace

QPixmap Face(int face, qreal dpr) {
  QPixmap pic = Canvas(kW, kH, dpr);
  // A number outside 1 to 52 gives a blank, transparent card.
  if (face < 1 || face > 52) return pic;
  // For example, face 14 gives suit 1 and rank 0, an Ace, which is drawn in red because suits 1
  // and 3 are red.
  const int suit = (face - 1) / 13, rank = (face - 1) % 13;
  QPainter p(&pic);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(90, 90, 90), 1));
  p.setBrush(QColor(252, 252, 248));
  p.drawPath(CardOutline());
  p.setPen(suit % 2 ? QColor(200, 20, 30) : QColor(20, 20, 20));
  QFont f("DejaVu Sans");
  f.setPixelSize(13);
  f.setBold(true);
  p.setFont(f);
  const QString corner = QString::fromUtf8(kRankSign[rank]) + "\n" + QString::fromUtf8(kSuitSign[suit]);
  p.drawText(QRectF(3, 2, 20, 32), Qt::AlignHCenter | Qt::AlignTop, corner);
  // Rotating 180 degrees about the far corner makes the same rectangle draw the upside-down corner
  // index at the bottom right.
  p.translate(kW, kH);
  p.rotate(180);
  p.drawText(QRectF(3, 2, 20, 32), Qt::AlignHCenter | Qt::AlignTop, corner);
  p.resetTransform();
  // Ranks 10 to 12 show the letter beside the sign in the centre, at a smaller size so both fit.
  f.setPixelSize(rank >= 10 ? 26 : 32);
  p.setFont(f);
  const QString middle = rank >= 10 ? QString::fromUtf8(kRankSign[rank]) + QString::fromUtf8(kSuitSign[suit])
                                    : QString::fromUtf8(kSuitSign[suit]);
  p.drawText(QRectF(0, 0, kW, kH), Qt::AlignCenter, middle);
  return pic;
}

QPixmap Back(int deckIndex, qreal dpr) {
  QPixmap pic = Canvas(kW, kH, dpr);
  QPainter p(&pic);
  p.setRenderHint(QPainter::Antialiasing);
  // The hue moves 37 degrees per deck index and wraps at 360; for example, index 10 gives hue 10.
  const QColor base = QColor::fromHsv((deckIndex * 37) % 360, 160, 150);
  p.setPen(QPen(Qt::white, 1));
  p.setBrush(base);
  p.drawPath(CardOutline());
  p.setClipPath(CardOutline(4));
  p.setPen(QPen(base.lighter(150), 1));
  // The lines start at -kH and run past kW + kH so the diagonals cover the corners as well; the
  // clip keeps them inside the border.
  for (int d = -kH; d < kW + kH; d += 6) {
    p.drawLine(d, 0, d + kH, kH);
    p.drawLine(d, kH, d + kH, 0);
  }
  return pic;
}

QPixmap Marker(int n, qreal dpr) {
  QPixmap pic = Canvas(kW, kH, dpr);
  QPainter p(&pic);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(255, 255, 255, 150), 1.5, Qt::DashLine));
  p.setBrush(QColor(0, 0, 0, 40));
  p.drawPath(CardOutline(1));
  // Numbers 0 to 12 show the rank letter, with negative numbers clamped to the first one. 13 shows
  // A, 15 has its own sign, and 14 shows no label.
  QString label = n <= 12 ? QString::fromUtf8(kRankSign[n < 0 ? 0 : n]) : n == 15 ? QStringLiteral("\u21bb") : QString();
  if (n == 13) label = QStringLiteral("A");
  if (!label.isEmpty()) {
    QFont f("DejaVu Sans");
    f.setPixelSize(24);
    p.setFont(f);
    p.setPen(QColor(255, 255, 255, 150));
    p.drawText(QRectF(0, 0, kW, kH), Qt::AlignCenter, label);
  }
  return pic;
}

QPixmap Background(int bgIndex, int fade, int customColor, qreal dpr) {
  const int w = kTableWidth / 15, h = kTableHeight / 15;
  QPixmap pic = Canvas(w, h, dpr);
  QColor c(0, 100, 0);
  // Only index 1000 uses the custom colour, with red in the low byte, then green and then blue;
  // for example, 0x0000FF gives pure red. Every other index uses dark green.
  if (bgIndex == 1000) c = QColor(customColor & 255, (customColor >> 8) & 255, (customColor >> 16) & 255);
  QPainter p(&pic);
  // A fade of 1 runs a vertical gradient from the colour at the top to black at the bottom.
  if (fade == 1) {
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, c);
    g.setColorAt(1, Qt::black);
    p.fillRect(QRect(0, 0, w, h), g);
  } else {
    p.fillRect(QRect(0, 0, w, h), c);
  }
  return pic;
}

}  // namespace lumbra::Pictures
