// The seeded generator draws the same numbers in every build: its own copy of
// the distribution algorithms must match what this (native) standard library
// draws, so a seed replays the same run natively and in the browser.
#include <gtest/gtest.h>

#include <random>

#include "platform/core/random.h"

namespace {

struct IntRange {
  int min, max;
};

TEST(Random, IntegerDrawsMatchTheNativeLibrary) {
  for (IntRange r : {IntRange{0, 1}, IntRange{0, 2}, IntRange{0, 7}, IntRange{1, 4}, IntRange{-5, 5},
                     IntRange{-2147483647, 2147483647}, IntRange{0, 1000003}}) {
    engine::Random ours(42);
    std::mt19937_64 gen(42);
    for (int i = 0; i < 2000; ++i)
      ASSERT_EQ(ours.range(r.min, r.max), std::uniform_int_distribution<int>(r.min, r.max - 1)(gen))
          << "range [" << r.min << ", " << r.max << ") draw " << i;
  }
}

TEST(Random, FloatDrawsMatchTheNativeLibraryBitForBit) {
  for (auto [lo, hi] : {std::pair{0.f, 1.f}, std::pair{-3.5f, 2.25f}, std::pair{10.f, 1000.f}}) {
    engine::Random ours(7);
    std::mt19937_64 gen(7);
    for (int i = 0; i < 2000; ++i)
      ASSERT_EQ(ours.range(lo, hi), std::uniform_real_distribution<float>(lo, hi)(gen))
          << "range [" << lo << ", " << hi << "] draw " << i;
  }
}

TEST(Random, EmptyRangesGiveTheirLowerEnd) {
  engine::Random r(1);
  EXPECT_EQ(r.range(5, 5), 5);
  EXPECT_EQ(r.range(5, 2), 5);
  EXPECT_EQ(r.range(1.5f, 1.5f), 1.5f);
}

}  // namespace
