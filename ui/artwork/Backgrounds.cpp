/*
 * Generates the background picture tiles procedurally. Each picture number maps to a Look holding
 * a noise seed, a shading function and up to two colours. RenderBackgroundTile calls that function
 * once per pixel at the pixel's centre, with u and v running from 0 to 1 across the tile, and
 * packs each result into an RGB32 image. For sky looks only, it then paints stars over the image.
 * BackgroundTile is the cached entry point: the shared ArtCache renders each number and pixel
 * ratio once.
 */
#include "Backgrounds.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "ArtCache.h"
#include "ArtCatalogue.h"
#include "TileNoise.h"

namespace lumbra {
namespace {

// A colour with channels as doubles, nominally 0 to 1; products and sums may leave that range
// until Pack clamps them.
struct Rgb {
  double r, g, b;
  Rgb operator*(double k) const { return {r * k, g * k, b * k}; }
  Rgb operator+(const Rgb& o) const { return {r + o.r, g + o.g, b + o.b}; }
};

// Splits a 0xRRGGBB value into channels from 0 to 1.
Rgb Hex(unsigned v) { return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0}; }
Rgb Mix(const Rgb& a, const Rgb& b, double t) { return a * (1 - t) + b * t; }
double Clamp01(double x) { return std::clamp(x, 0.0, 1.0); }
double Fract(double x) { return x - std::floor(x); }

// Clamped, then rounded to nearest: 0.5 becomes 128.
QRgb Pack(const Rgb& c) {
  return qRgb(static_cast<int>(Clamp01(c.r) * 255 + 0.5), static_cast<int>(Clamp01(c.g) * 255 + 0.5),
              static_cast<int>(Clamp01(c.b) * 255 + 0.5));
}

// Running bond: courses of bricks, every other one shifted by half a brick.
Rgb Bricks(const TileNoise& n, double u, double v, Rgb brick, Rgb mortar) {
  const int courses = 8, perCourse = 2;
  const double cy = v * courses;
  const int row = static_cast<int>(cy);
  // Odd courses shift by half a brick: v = 0.2 gives cy 1.6, course 1, so cx gains 0.5.
  const double cx = u * perCourse + (row % 2) * 0.5;
  // Taking the brick modulo perCourse gives the half brick past the right edge the tint of the
  // first brick, so the tile wraps.
  const int col = static_cast<int>(std::floor(cx)) % perCourse;
  const double fx = Fract(cx), fy = Fract(cy);
  const double joint = 0.03, jointY = 0.1;  // mortar in brick widths and heights
  // The distance to the nearest joint, measured in mortar widths; below 1 the pixel is mortar.
  const double edge = std::min({fx / joint, (1 - fx) / joint, fy / jointY, (1 - fy) / jointY});
  const double grain = n.Fbm(u, v, 16, 16, 4);
  if (edge < 1.0) return mortar * (0.85 + 0.3 * grain);
  const double tint = 0.82 + 0.3 * n.Hash(col + 11, row + 5);
  // Just inside a joint, the upper half of a brick is lit (1.1) and the lower half shaded (0.82).
  const double bevel = (fy < 0.5 && edge < 1.8) ? 1.1 : ((fy > 0.5 && edge < 1.8) ? 0.82 : 1.0);
  return brick * (tint * bevel * (0.8 + 0.35 * grain));
}

Rgb Marble(const TileNoise& n, double u, double v, Rgb base, Rgb vein) {
  const double t = n.Fbm(u, v, 4, 4, 5);
  // Integer multiples of u and v keep the sine periodic across the tile, and the noise bends the
  // veins.
  const double s = std::sin(2 * M_PI * (2 * u + v) + 9.0 * t);
  // The sixth power leaves only the narrow bands where the sine is near zero.
  const double veins = std::pow(1 - std::abs(s), 6.0);
  const double cloud = n.Fbm(u, v, 3, 3, 3);
  return Mix(base * (0.85 + 0.3 * cloud), vein, veins * 0.75);
}

Rgb Paper(const TileNoise& n, double u, double v, Rgb base) {
  const double mottle = n.Fbm(u, v, 3, 3, 3);
  const double fibre = n.Fbm(u, v, 24, 96, 2);
  // Darkens a cell of a 320 by 320 grid only where its hash exceeds 0.996.
  const double speck = n.Hash(static_cast<int>(u * 320), static_cast<int>(v * 320)) > 0.996 ? -0.25 : 0.0;
  return base * (0.9 + 0.16 * mottle + 0.1 * (fibre - 0.5) + speck);
}

Rgb Rocks(const TileNoise& n, double u, double v, Rgb a, Rgb b) {
  const TileNoise::Cells c = n.Cellular(u, v, 6);
  // 0 where f2 equals f1 and 1 once they differ by 0.12, so pixels with f2 close to f1 go dark.
  const double crack = Clamp01((c.f2 - c.f1) / 0.12);
  // Each stone takes its own mix of the two colours by hashing its cell.
  const Rgb stone = Mix(a, b, n.Hash(c.cellX + 40, c.cellY + 9));
  const double grain = n.Fbm(u, v, 12, 12, 4);
  const double dome = 1.05 - 0.35 * c.f1;
  return stone * ((0.75 + 0.45 * grain) * dome * (0.35 + 0.65 * crack));
}

Rgb Sky(const TileNoise& n, double u, double v, Rgb deep, Rgb glow) {
  // The 2.2 power pushes middle values down, leaving wide stretches of deep colour between the
  // glows.
  const double cloud = std::pow(n.Fbm(u, v, 3, 3, 5), 2.2);
  return Mix(deep, glow, Clamp01(cloud * 1.6));
}

Rgb Felt(const TileNoise& n, double u, double v, Rgb base) {
  const double fine = n.Fbm(u, v, 80, 80, 2);
  const double soft = n.Fbm(u, v, 4, 4, 2);
  return base * (0.9 + 0.14 * fine + 0.08 * soft);
}

Rgb Leather(const TileNoise& n, double u, double v, Rgb base) {
  const TileNoise::Cells c = n.Cellular(u, v, 24);
  const double pores = Clamp01((c.f2 - c.f1) / 0.3);
  const double soft = n.Fbm(u, v, 4, 4, 3);
  return base * (0.75 + 0.2 * pores + 0.15 * soft);
}

Rgb Brushed(const TileNoise& n, double u, double v, Rgb base) {
  const double streak = n.Fbm(u, v, 2, 160, 3);
  const double soft = n.Fbm(u, v, 3, 3, 2);
  return base * (0.82 + 0.22 * streak + 0.08 * soft);
}

Rgb Weave(const TileNoise& n, double u, double v, Rgb warp, Rgb weft) {
  const int threads = 32;
  const double x = u * threads, y = v * threads;
  // Alternate squares of a 32 by 32 grid take warp and weft, and the sine rounds each thread
  // across its width.
  const bool over = (static_cast<int>(x) + static_cast<int>(y)) % 2 == 0;
  const double across = over ? Fract(y) : Fract(x);
  const double round = 0.75 + 0.25 * std::sin(across * M_PI);
  const double grain = n.Fbm(u, v, 32, 32, 2);
  return (over ? warp : weft) * (round * (0.9 + 0.15 * grain));
}

// Light caught in ripples: bright threads along the borders of a warped
// cell pattern over a cloudy depth.
Rgb Water(const TileNoise& n, double u, double v, Rgb deep, Rgb light) {
  // Both coordinates are shifted by up to 0.03 by noise, with u and v swapped for the second.
  const double wu = u + 0.06 * (n.Fbm(u, v, 3, 3, 3) - 0.5);
  const double wv = v + 0.06 * (n.Fbm(v, u, 3, 3, 3) - 0.5);
  const TileNoise::Cells c = n.Cellular(Fract(wu + 1), Fract(wv + 1), 5);
  // Near 1 only where f2 - f1 is small, so bright threads follow narrow lines.
  const double threads = std::pow(1 - Clamp01((c.f2 - c.f1) / 0.35), 4.0);
  const double depth = n.Fbm(u, v, 2, 2, 3);
  return Mix(deep * (0.8 + 0.35 * depth), light, threads * 0.6);
}

// Planks laid across, each with its own rings and tint.
Rgb Wood(const TileNoise& n, double u, double v, Rgb light, Rgb dark) {
  const int planks = 5;
  const double pv = v * planks;
  const int plank = static_cast<int>(pv);
  const double within = Fract(pv);
  // Each plank hashes its own ring offset and, further down, its tint and its joint position.
  const double offset = n.Hash(plank, 77) * 10;
  const double warp = n.Fbm(u, v, 3, 6, 4);
  // Three rings across the plank, shifted by the offset and bent by noise and by a sine along u.
  const double rings = Fract(within * 3.0 + offset + warp * 2.5 + 0.4 * std::sin(2 * M_PI * u * 2 + plank));
  // 0 in the middle of a ring period and 1 at its ends; the cube sharpens the dark rings.
  const double ring = std::pow(std::abs(rings - 0.5) * 2, 3.0);
  const double fibre = n.Fbm(u, v, 2, 120, 2);
  Rgb c = Mix(light, dark, ring * 0.7 + 0.2 * fibre) * (0.9 + 0.15 * n.Hash(plank, 3));
  // Distance to the nearer plank edge in logical tile units; within 0.7 of an edge the seam is
  // darkened.
  const double seam = std::min(within, 1 - within) * kBackgroundTile.height() / planks;
  if (seam < 0.7) c = c * 0.45;
  // Butt joints at a different place on each plank.
  const double joint = Fract(u + n.Hash(plank, 5));
  // One joint per plank, 1.2 logical units wide, starting at the plank's hashed position.
  if (joint * kBackgroundTile.width() < 1.2) c = c * 0.55;
  return c;
}

// One background picture: its number, the seed for its noise, its shading function and its colours
// (the second is unused by single-colour looks).
struct Look {
  int number;
  uint32_t seed;
  Rgb (*shade)(const TileNoise&, double, double, const Rgb*);
  Rgb colours[2];
};

// Adapters so every look shades from the same signature.
Rgb ShadeBricks(const TileNoise& n, double u, double v, const Rgb* c) { return Bricks(n, u, v, c[0], c[1]); }
Rgb ShadeMarble(const TileNoise& n, double u, double v, const Rgb* c) { return Marble(n, u, v, c[0], c[1]); }
Rgb ShadePaper(const TileNoise& n, double u, double v, const Rgb* c) { return Paper(n, u, v, c[0]); }
Rgb ShadeRocks(const TileNoise& n, double u, double v, const Rgb* c) { return Rocks(n, u, v, c[0], c[1]); }
Rgb ShadeSky(const TileNoise& n, double u, double v, const Rgb* c) { return Sky(n, u, v, c[0], c[1]); }
Rgb ShadeFelt(const TileNoise& n, double u, double v, const Rgb* c) { return Felt(n, u, v, c[0]); }
Rgb ShadeLeather(const TileNoise& n, double u, double v, const Rgb* c) { return Leather(n, u, v, c[0]); }
Rgb ShadeBrushed(const TileNoise& n, double u, double v, const Rgb* c) { return Brushed(n, u, v, c[0]); }
Rgb ShadeWeave(const TileNoise& n, double u, double v, const Rgb* c) { return Weave(n, u, v, c[0], c[1]); }
Rgb ShadeWater(const TileNoise& n, double u, double v, const Rgb* c) { return Water(n, u, v, c[0], c[1]); }
Rgb ShadeWood(const TileNoise& n, double u, double v, const Rgb* c) { return Wood(n, u, v, c[0], c[1]); }

// Linear search of 33 looks whose numbers are the ones BackgroundGroups lists; nullptr for any
// other number.
const Look* LookOf(int number) {
  static const Look looks[] = {
      {1, 101, ShadeBricks, {Hex(0x8a3a2a), Hex(0x9c9284)}},
      {2, 102, ShadeBricks, {Hex(0x6a4a36), Hex(0x857c70)}},
      {3, 103, ShadeBricks, {Hex(0x74726c), Hex(0x3e3e3a)}},
      {4, 104, ShadeBricks, {Hex(0xa08050), Hex(0xb8aa8c)}},
      {5, 105, ShadeBricks, {Hex(0x3e4656), Hex(0x22262c)}},
      {11, 111, ShadeMarble, {Hex(0x1c4a38), Hex(0x9cc8b0)}},
      {12, 112, ShadeMarble, {Hex(0x807c78), Hex(0xdcd8d0)}},
      {13, 113, ShadeMarble, {Hex(0x3a1618), Hex(0xb4684c)}},
      {21, 121, ShadePaper, {Hex(0x9c7850), {}}},
      {22, 122, ShadePaper, {Hex(0xb4a27a), {}}},
      {23, 123, ShadePaper, {Hex(0x84847e), {}}},
      {24, 124, ShadePaper, {Hex(0x4c6688), {}}},
      {25, 125, ShadePaper, {Hex(0x5a7656), {}}},
      {31, 131, ShadeRocks, {Hex(0x7a7872), Hex(0x5c5a56)}},
      {32, 132, ShadeRocks, {Hex(0x56626e), Hex(0x3e4852)}},
      {33, 133, ShadeRocks, {Hex(0xa88a62), Hex(0x8a6a48)}},
      {34, 134, ShadeRocks, {Hex(0x3a3a3c), Hex(0x2a2a2c)}},
      {41, 141, ShadeSky, {Hex(0x070c26), Hex(0x1e3470)}},
      {42, 142, ShadeSky, {Hex(0x0e0620), Hex(0x5a2a6e)}},
      {43, 143, ShadeSky, {Hex(0x040406), Hex(0x2a2c3a)}},
      {51, 151, ShadeFelt, {Hex(0x2a6a38), {}}},
      {52, 152, ShadeFelt, {Hex(0x284a7a), {}}},
      {53, 153, ShadeLeather, {Hex(0x6e4228), {}}},
      {54, 154, ShadeBrushed, {Hex(0x7c8088), {}}},
      {55, 155, ShadeWeave, {Hex(0x2e4668), Hex(0x4a6286)}},
      {61, 161, ShadeWater, {Hex(0x12467a), Hex(0x8cc8f0)}},
      {62, 162, ShadeWater, {Hex(0x0e5a5e), Hex(0x88e0d0)}},
      {63, 163, ShadeWater, {Hex(0x0a1e44), Hex(0x4a7ab8)}},
      {64, 164, ShadeWater, {Hex(0x1a7a8c), Hex(0xbaf0f0)}},
      {65, 165, ShadeWater, {Hex(0x1e3e2a), Hex(0x7aa87a)}},
      {71, 171, ShadeWood, {Hex(0xa47442), Hex(0x6a4422)}},
      {72, 172, ShadeWood, {Hex(0x5e3e26), Hex(0x301c10)}},
      {73, 173, ShadeWood, {Hex(0x924a2c), Hex(0x5a2616)}},
  };
  for (const Look& look : looks) {
    if (look.number == number) return &look;
  }
  return nullptr;
}

// Stars drawn over a sky, each also at the wrapped positions so the tile
// repeats without a seam.
void PaintStars(QImage& img, uint32_t seed) {
  // Seeded like the look, so the stars come out the same on every render.
  TileNoise n(seed);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  const QSizeF tile = QSizeF(kBackgroundTile);
  // 70 stars; hashes of each star's index give its place, brightness and colour.
  for (int i = 0; i < 70; ++i) {
    const QPointF at(n.Hash(i, 1) * tile.width(), n.Hash(i, 2) * tile.height());
    const double bright = n.Hash(i, 3);
    // Radius from 0.35 to 1.25, larger for brighter stars.
    const qreal r = 0.35 + 0.9 * bright * bright;
    const QColor c = QColor::fromRgbF(0.9 + 0.1 * n.Hash(i, 4), 0.9, 0.8 + 0.2 * n.Hash(i, 5), 0.5 + 0.5 * bright);
    p.setBrush(c);
    // Nine copies, the star itself and its shifts by one tile each way, so a star cut by one edge
    // reappears at the opposite edge.
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        p.drawEllipse(at + QPointF(dx * tile.width(), dy * tile.height()), r, r);
      }
    }
  }
}

}  // namespace

bool IsBackgroundPicture(int number) { return LookOf(number) != nullptr; }

QPixmap RenderBackgroundTile(int number, qreal dpr) {
  const Look* look = LookOf(number);
  if (!look) return {};
  // The logical tile size times the ratio, rounded.
  const QSize px = (QSizeF(kBackgroundTile) * dpr).toSize();
  QImage img(px, QImage::Format_RGB32);
  const TileNoise noise(look->seed);
  for (int y = 0; y < px.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    // Pixel centres, so u and v stay strictly between 0 and 1.
    const double v = (y + 0.5) / px.height();
    for (int x = 0; x < px.width(); ++x) {
      line[x] = Pack(look->shade(noise, (x + 0.5) / px.width(), v, look->colours));
    }
  }
  // Set before the stars are painted, so their painter works in logical tile units, as the star
  // positions do.
  img.setDevicePixelRatio(dpr);
  // Sky looks are recognised by their shading function.
  if (look->shade == ShadeSky) PaintStars(img, look->seed);
  return QPixmap::fromImage(img);
}

QPixmap BackgroundTile(int number, qreal dpr) {
  // Unknown numbers return a null pixmap without touching the cache.
  if (!IsBackgroundPicture(number)) return {};
  // render runs inside Get before it returns, so capturing by reference is enough.
  return ArtCache::Shared().Get(ArtKind::Background, number, kBackgroundTile, dpr,
                                [&] { return RenderBackgroundTile(number, dpr); });
}

}  // namespace lumbra
