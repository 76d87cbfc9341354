/*
 * Colour arithmetic and the two table-background fills. A colour is packed as red + 256 * green +
 * 65536 * blue. FadeBands splits one into 256 rows, interpolated towards black in exact integer
 * arithmetic by BandPart, and FadeFill paints them as equal horizontal strips. TilePositions gives
 * the grid of corners at which TileFill repeats a background tile or card back. Both fills save
 * and restore the painter, so the caller's hints and clip come back unchanged, and both can limit
 * their drawing to a `within` rectangle.
 */
#include "mGen1.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "Backgrounds.h"
#include "CardBacks.h"
#include "CardFaces.h"

namespace lumbra {
namespace {

constexpr int64_t kWhite = 0xFFFFFF;

// start + band * (end - start) / 255, rounded to the nearest whole number
// in exact integer arithmetic. The divisor is odd, so no value ever falls
// on a half; negative results are raised to 0.
int BandPart(int start, int end, int band) {
  // Worked example: start 200, end 0, band 128 gives num = 51000 - 25600 = 25400, so q = 99 and r
  // = 155; since 2 * 155 > 255, the result rounds up to 100.
  const int num = start * 255 + band * (end - start);
  int q = num / 255, r = num % 255;
  // C++ division truncates towards zero, so a negative numerator leaves a negative remainder; this
  // turns it into floor division before rounding.
  if (r < 0) r += 255, --q;
  if (2 * r > 255) ++q;
  return std::max(q, 0);
}

}  // namespace

int ColorPart(int64_t colour, int part) {
  if (part < 1 || part > 3 || colour < 0 || colour > kWhite) return -1;
  return static_cast<int>((colour >> (8 * (part - 1))) & 0xFF);
}

int32_t PackColor(const QColor& c) { return c.red() + 256 * c.green() + 65536 * c.blue(); }

QColor UnpackColor(int64_t colour) {
  return QColor(static_cast<int>(colour & 255), static_cast<int>((colour >> 8) & 255),
                static_cast<int>((colour >> 16) & 255));
}

std::array<QRgb, kFadeBands> FadeBands(int64_t colour, int fade) {
  std::array<QRgb, kFadeBands> bands{};
  int start[3], end[3];
  for (int part = 1; part <= 3; ++part) {
    start[part - 1] = ColorPart(colour, part);
    // Any fade other than 1 makes end equal start, so all 256 bands are the plain colour.
    end[part - 1] = fade == 1 ? 0 : start[part - 1];
  }
  for (int i = 0; i < kFadeBands; ++i) {
    bands[static_cast<size_t>(i)] =
        qRgb(BandPart(start[0], end[0], i), BandPart(start[1], end[1], i), BandPart(start[2], end[2], i));
  }
  return bands;
}

void FadeFill(QPainter& p, QSize surface, int64_t colour, int fade, const QRectF& within) {
  const auto bands = FadeBands(colour, fade);
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  // Each band is two units tall, so the 256 bands fill the height exactly; a 600-pixel surface
  // gives unit 1.171875 and bands about 2.34 pixels tall.
  const qreal unit = surface.height() / 512.0;
  int first = 0, last = kFadeBands - 1;
  if (!within.isEmpty() && unit > 0) {
    // One band earlier than the one holding the top, and ceil for the bottom, so bands that only
    // partly meet `within` at fractional edges are still painted.
    first = std::clamp(static_cast<int>(std::floor(within.top() / (2 * unit))) - 1, 0, kFadeBands - 1);
    last = std::clamp(static_cast<int>(std::ceil(within.bottom() / (2 * unit))), 0, kFadeBands - 1);
  }
  for (int i = first; i <= last; ++i) {
    const qreal top = 2 * i * unit, bottom = (2 * i + 2) * unit;
    p.fillRect(QRectF(0, top, surface.width(), bottom - top), QColor(bands[static_cast<size_t>(i)]));
  }
  p.restore();
}

QList<QPoint> TilePositions(QSize tile, QSize surface) {
  QList<QPoint> at;
  if (tile.isEmpty()) return at;  // a zero step would never end
  // The loop includes the edge, so the tiles always reach past the surface: tile 100 over width
  // 250 gives x = 0, 100, 200.
  for (int y = 0; y <= surface.height(); y += tile.height()) {
    for (int x = 0; x <= surface.width(); x += tile.width()) at.append(QPoint(x, y));
  }
  return at;
}

bool TileFill(QPainter& p, QSize surface, int n, qreal dpr, const QRectF& within) {
  const QPixmap pic = IsBackgroundPicture(n) ? BackgroundTile(n, dpr) : CardBack(n, kCardPixels, dpr);
  if (pic.isNull()) return false;
  const QSize tile = pic.deviceIndependentSize().toSize();
  p.save();
  // Clipped to the surface because the last row and column of tiles run past its edge.
  p.setClipRect(QRect(QPoint(0, 0), surface), Qt::IntersectClip);
  for (const QPoint& at : TilePositions(tile, surface))
    if (within.isEmpty() || within.intersects(QRectF(at, tile))) p.drawPixmap(at, pic);
  p.restore();
  return true;
}

}  // namespace lumbra
