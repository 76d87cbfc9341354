#pragma once
// The deterministic generator behind numbered deals. Its formula is fixed
// here and must never change: every saved deal number depends on it.
//
//   state  : 64-bit unsigned
//   Mix64  : the SplitMix64 finaliser
//              z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9
//              z = (z ^ (z >> 27)) * 0x94D049BB133111EB
//              z =  z ^ (z >> 31)
//   Reseed(seed) : state = Mix64(0x2545F4914F6CDD1D ^ (uint64)(int64)seed)
//   MixIn(v)     : b = IEEE-754 bits of v (with -0 taken as +0)
//                  state = Mix64(state + 0x9E3779B97F4A7C15 + Mix64(b))
//   Draw()       : state = state + 0xD1B54A32D192ED03
//                  r = Mix64(state) >> 40         (24 random bits)
//                  return r / 2^24                 (a float in [0, 1))
//
// Unsigned arithmetic wraps modulo 2^64, so the results are the same on
// every compiler and machine. Mixing folds the number into the current
// state, so mixing the same number before every draw still yields a
// changing sequence.

#include <cstdint>

namespace lumbra {

class cRandom {
 public:
  void Reseed(int32_t seed);
  void MixIn(double value);
  float Draw();
  uint64_t State() const { return mState; }

 private:
  uint64_t mState = 0;
};

}  // namespace lumbra
