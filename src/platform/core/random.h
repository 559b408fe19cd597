// The one seeded random generator: the same seed and input give the same run.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 1) : gen_(seed) {}
  void reseed(uint64_t seed) { gen_.seed(seed); }
  // Uniform integer in [min, max) (max excluded), as the game's shuffles expect.
  // Returns min when the range is empty.
  int range(int min, int max);
  // Uniform float in [min, max] (both included).
  float range(float min, float max);

 private:
  std::mt19937_64 gen_;
};

}  // namespace engine
