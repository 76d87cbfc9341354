#pragma once
// Noise that repeats seamlessly, for textures laid side by side: value
// noise on a lattice that wraps, layered into octaves, and cellular noise
// for stones. Coordinates u, v run from 0 to 1 over one tile.

#include <cstdint>

namespace lumbra {

class TileNoise {
 public:
  explicit TileNoise(uint32_t seed) : mSeed(seed) {}

  // Smooth noise in [0, 1] with `px` x `py` lattice cells over the tile.
  double Value(double u, double v, int px, int py) const;
  // Octaves of Value, each twice as fine and half as strong; in [0, 1].
  double Fbm(double u, double v, int px, int py, int octaves) const;
  // A number in [0, 1) fixed for each lattice point.
  double Hash(int ix, int iy) const;

  // Distances to the nearest and second nearest of the points scattered
  // one per cell of an n x n grid (in cell widths), and the nearest's cell.
  struct Cells {
    double f1, f2;
    int cellX, cellY;
  };
  Cells Cellular(double u, double v, int n) const;

 private:
  uint32_t mSeed;
};

}  // namespace lumbra
