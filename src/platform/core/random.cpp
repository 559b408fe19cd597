#include "platform/core/random.h"

#include <cmath>

namespace engine {

namespace {
__extension__ typedef unsigned __int128 uint128;  // GCC and clang both have it, on wasm32 too
}

// The standard leaves the distributions' algorithms to each library, so a seed
// would give other numbers under the web build's libc++ than under the native
// libstdc++. These are libstdc++'s own algorithms for a 64-bit generator,
// written out, so every build draws the same numbers from the same seed.

int Random::range(int min, int max) {
  if (max <= min) return min;
  // Lemire's nearly divisionless reduction of one 64-bit draw to the range.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  uint128 product = static_cast<uint128>(gen_()) * span;
  uint64_t low = static_cast<uint64_t>(product);
  if (low < span) {
    const uint64_t threshold = (0 - span) % span;
    while (low < threshold) {
      product = static_cast<uint128>(gen_()) * span;
      low = static_cast<uint64_t>(product);
    }
  }
  return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(product >> 64));
}

float Random::range(float min, float max) {
  if (max <= min) return min;
  // One draw scaled to [0, 1), kept below 1 when rounding reaches it.
  float unit = static_cast<float>(gen_()) / 18446744073709551616.0f;  // 2^64
  if (unit >= 1.f) unit = std::nextafter(1.f, 0.f);
  return unit * (max - min) + min;
}

}  // namespace engine
