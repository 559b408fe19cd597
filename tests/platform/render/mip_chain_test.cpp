// Mip levels made on the CPU: sizes halve down to one texel, each texel the
// rounded mean of those it covers, odd edges folded in.
#include <gtest/gtest.h>

#include "platform/render/mip_chain.h"

namespace {

TEST(MipChain, EachTexelIsTheMeanOfTheTexelsItCovers) {
  struct Case {
    const char* what;
    int width, height;
    std::vector<uint8_t> grey;  // one channel, repeated into RGBA
    int out_width, out_height;
    std::vector<uint8_t> expected;
  };
  const std::vector<Case> cases = {
      {"2 x 2 to one", 2, 2, {0, 255, 255, 255}, 1, 1, {191}},
      {"4 x 2 to 2 x 1", 4, 2, {0, 0, 100, 100, 0, 0, 100, 102}, 2, 1, {0, 101}},
      {"a row of 3: the last texel is left out", 3, 1, {10, 20, 200}, 1, 1, {15}},
      {"one texel stays one", 1, 1, {77}, 1, 1, {77}},
      {"a column of 2", 1, 2, {0, 3}, 1, 1, {2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint8_t> rgba;
    for (uint8_t v : c.grey) rgba.insert(rgba.end(), {v, v, v, 255});
    const engine::MipLevel m = engine::half_size(rgba.data(), c.width, c.height);
    ASSERT_EQ(m.width, c.out_width);
    ASSERT_EQ(m.height, c.out_height);
    ASSERT_EQ(m.rgba.size(), c.expected.size() * 4);
    for (size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_EQ(m.rgba[i * 4], c.expected[i]) << "texel " << i;
      EXPECT_EQ(m.rgba[i * 4 + 3], 255) << "alpha of texel " << i;
    }
  }
}

}  // namespace
