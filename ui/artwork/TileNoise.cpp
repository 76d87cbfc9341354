/*
 * Produces tileable noise from a seeded integer hash, wrapping every lattice index by its period
 * before hashing so edges match. Value blends four corner hashes with a smooth fade; Fbm sums
 * Value over doubling periods with halving weights; Cellular scatters one hashed point per cell
 * and finds the two nearest in the surrounding 3 x 3 cells.
 */
#include "TileNoise.h"

#include <cmath>

namespace lumbra {
namespace {

// Wrap(-1, 5) is 4: C++ % keeps the sign of i, so n is added before a second %.
int Wrap(int i, int n) { return ((i % n) + n) % n; }

// 6t^5 - 15t^4 + 10t^3 has zero first and second slope at 0 and 1, so cells join without creases.
double Smooth(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

}  // namespace

double TileNoise::Hash(int ix, int iy) const {
  uint32_t h = mSeed ^ (static_cast<uint32_t>(ix) * 0x8da6b343u) ^ (static_cast<uint32_t>(iy) * 0xd8163841u);
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  // The low 24 bits divided by 2^24 give a value in [0, 1).
  return (h & 0xffffff) / 16777216.0;
}

double TileNoise::Value(double u, double v, int px, int py) const {
  const double x = u * px, y = v * py;
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const double fx = Smooth(x - x0), fy = Smooth(y - y0);
  const int xa = Wrap(x0, px), xb = Wrap(x0 + 1, px), ya = Wrap(y0, py), yb = Wrap(y0 + 1, py);
  const double top = Hash(xa, ya) + (Hash(xb, ya) - Hash(xa, ya)) * fx;
  const double bottom = Hash(xa, yb) + (Hash(xb, yb) - Hash(xa, yb)) * fx;
  return top + (bottom - top) * fy;
}

double TileNoise::Fbm(double u, double v, int px, int py, int octaves) const {
  double sum = 0, weight = 1, total = 0;
  for (int o = 0; o < octaves; ++o) {
    sum += Value(u, v, px << o, py << o) * weight;
    total += weight;
    weight *= 0.5;
  }
  // Dividing by the summed weights keeps the mean range; three octaves weigh 1, 0.5 and 0.25,
  // total 1.75.
  return sum / total;
}

TileNoise::Cells TileNoise::Cellular(double u, double v, int n) const {
  const double x = u * n, y = v * n;
  const int cx = static_cast<int>(std::floor(x)), cy = static_cast<int>(std::floor(y));
  Cells best{1e9, 1e9, 0, 0};
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const int gx = cx + dx, gy = cy + dy;
      const int wx = Wrap(gx, n), wy = Wrap(gy, n);
      // Hashing wrapped indices repeats the points across tile edges, while gx and gy keep
      // distances across the edge correct; each point sits 0.15 to 0.85 into its cell.
      const double sx = gx + 0.15 + 0.7 * Hash(wx * 3 + 1, wy * 7 + 2);
      const double sy = gy + 0.15 + 0.7 * Hash(wx * 5 + 3, wy * 11 + 4);
      const double d = std::hypot(sx - x, sy - y);
      // A new nearest pushes the old one to second place.
      if (d < best.f1) {
        best.f2 = best.f1;
        best.f1 = d;
        best.cellX = wx;
        best.cellY = wy;
      } else if (d < best.f2) {
        best.f2 = d;
      }
    }
  }
  return best;
}

}  // namespace lumbra
