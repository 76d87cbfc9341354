/*
 * Draw keeps 24 bits because a float's significand holds exactly 24, so every r / 2^24 is exact
 * and below 1. Reseed widens the seed through int64, so negative seeds keep distinct states.
 */
#include "cRandom.h"

#include <cstring>

namespace lumbra {

namespace {
uint64_t Mix64(uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}
}  // namespace

void cRandom::Reseed(int32_t seed) {
  mState = Mix64(0x2545F4914F6CDD1DULL ^ static_cast<uint64_t>(static_cast<int64_t>(seed)));
}

void cRandom::MixIn(double value) {
  if (value == 0.0) value = 0.0;  // -0 and +0 are the same deal
  uint64_t bits = 0;
  static_assert(sizeof bits == sizeof value);
  std::memcpy(&bits, &value, sizeof bits);
  mState = Mix64(mState + 0x9E3779B97F4A7C15ULL + Mix64(bits));
}

float cRandom::Draw() {
  mState += 0xD1B54A32D192ED03ULL;
  uint64_t r = Mix64(mState) >> 40;
  return static_cast<float>(r) / 16777216.0f;
}

}  // namespace lumbra
