/*
 * Each table row gives a usable display area and the window place expected for one 1280x720
 * request, and runs as its own test.
 */
#include "platform/render/window_fit.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  const char* display;
  engine::WindowPlace usable;
  engine::WindowPlace expected;
};

class WindowFit : public ::testing::TestWithParam<Case> {};

// The game asks for 1280x720.
TEST_P(WindowFit, AtMostTheUsableDisplayCentred) {
  const Case& c = GetParam();
  const engine::WindowPlace p = engine::fit_window(1280, 720, c.usable);
  EXPECT_EQ(p.width, c.expected.width) << c.display;
  EXPECT_EQ(p.height, c.expected.height) << c.display;
  EXPECT_EQ(p.x, c.expected.x) << c.display;
  EXPECT_EQ(p.y, c.expected.y) << c.display;
}

// The 1024x738 area is too narrow, so the size scales by 0.8 to 1024x576 and y is 30 + (738 - 576)
// / 2 = 111. In 1366x728 the request fits, so x is (1366 - 1280) / 2 = 43. A zero area leaves the
// request unscaled.
INSTANTIATE_TEST_SUITE_P(
    Table, WindowFit,
    ::testing::Values(Case{"800x600", {0, 0, 800, 600}, {0, 75, 800, 450}},
                      Case{"1024x768 less a 30 px panel on top", {0, 30, 1024, 738}, {0, 111, 1024, 576}},
                      Case{"1366x768 less a 40 px task bar", {0, 0, 1366, 728}, {43, 4, 1280, 720}},
                      Case{"1920x1080", {0, 0, 1920, 1080}, {320, 180, 1280, 720}},
                      Case{"second display to the right", {1920, 0, 1280, 1024}, {1920, 152, 1280, 720}},
                      Case{"unknown display", {0, 0, 0, 0}, {0, 0, 1280, 720}}),
    [](const auto& p) { return std::to_string(p.index); });

}  // namespace
