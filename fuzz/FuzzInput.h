#pragma once
// Turns a fuzzer's bytes into choices. Once the bytes run out the choices
// go on from a small generator seeded by the input, so a consumer that
// needs more (a random player, a draw that retries) always comes to an end.

#include <cstddef>
#include <cstdint>

namespace lumbra::fuzz {

class Input {
 public:
  Input(const uint8_t* data, std::size_t size) : mP(data), mN(size), mState(size * 2654435761u + 1) {}

  // A number from 0 to n - 1 (n >= 1).
  int operator()(int n) {
    uint64_t v = 0, range = 1;
    while (range < static_cast<uint64_t>(n)) {
      v = v * 256 + Byte();
      range *= 256;
    }
    return static_cast<int>(v % static_cast<uint64_t>(n));
  }

 private:
  uint8_t Byte() {
    if (mN > 0) {
      --mN;
      return *mP++;
    }
    mState = mState * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<uint8_t>(mState >> 56);
  }

  const uint8_t* mP;
  std::size_t mN;
  uint64_t mState;
};

}  // namespace lumbra::fuzz
