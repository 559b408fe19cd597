/*
 * Checks how a layout written in reference units lands on the screen: the canvas scale, anchored
 * rectangles, scaling about a pivot, and the way back from screen to local coordinates. Tests that
 * need another screen size set it before loading the scene, then read the rectangles straight
 * after the load.
 */
#include "ui_test_support.h"

namespace {

using engine::Vec2;

// At 1280x720, "corner" has its pivot at (1280 - 20, 20) and extends 200 left and 100 up, giving
// (1060, 20) to (1260, 120). "bar" has its pivot on its left edge at x = 640 - 200 = 440.
const char* kScene = R"({"objects": [
  {"name": "canvas", "components": [{"type": "Canvas", "reference_resolution": [1280, 720],
                                      "match_width_or_height": 0.5}], "children": [
    {"name": "corner", "components": [
      {"type": "UiRect", "anchor_min": [1, 0], "anchor_max": [1, 0], "pivot": [1, 0],
       "anchored_position": [-20, 20], "size_delta": [200, 100]}, {"type": "Image"}]},
    {"name": "bar", "position": [0, 0, 0], "scale": [0.25, 1, 0], "components": [
      {"type": "UiRect", "anchor_min": [0.5, 0.5], "anchor_max": [0.5, 0.5], "pivot": [0, 0.5],
       "anchored_position": [-200, 0], "size_delta": [400, 20]}, {"type": "Image"}], "children": [
      {"name": "bar_tip", "components": [
        {"type": "UiRect", "anchor_min": [1, 0], "anchor_max": [1, 1], "pivot": [1, 0.5], "size_delta": [40, 0]},
        {"type": "Image"}]}]}
  ]}
]})";

// Dereferences the component unchecked, so the object must have a UiRect.
engine::Rect rect_of(engine::GameObject& o) { return o.get<engine::UiRect>()->screen_rect(); }

// The corner rectangle is in screen pixels, with the scale already applied.
struct ScreenCase {
  Vec2 screen;
  float scale;
  engine::Rect corner;
};

class CanvasScaling : public uitest::UiTest {};

// In the second case both axes give 1.5 (1920 / 1280 and 1080 / 720), so the corner's left edge
// moves from 1060 to 1590 and its bottom from 20 to 30.
TEST_F(CanvasScaling, ReferenceLayoutScalesToTheScreen) {
  const ScreenCase cases[] = {
      {{1280, 720}, 1.f, {{1060, 20}, {1260, 120}}},
      {{1920, 1080}, 1.5f, {{1590, 30}, {1890, 180}}},
  };
  for (const auto& c : cases) {
    input->set_screen_size(c.screen);
    load(kScene);
    EXPECT_FLOAT_EQ(obj("canvas").get<engine::Canvas>()->scale_for(c.screen), c.scale);
    const engine::Rect r = rect_of(obj("corner"));
    EXPECT_NEAR(r.min.x, c.corner.min.x, 1e-3) << c.screen.x;
    EXPECT_NEAR(r.min.y, c.corner.min.y, 1e-3) << c.screen.x;
    EXPECT_NEAR(r.max.x, c.corner.max.x, 1e-3) << c.screen.x;
    EXPECT_NEAR(r.max.y, c.corner.max.y, 1e-3) << c.screen.x;
  }
}

// The width ratio is 2560 / 1280 = 2 and the height ratio 720 / 720 = 1. Halfway between them is
// expected to be sqrt(2), about 1.414, the geometric mean and not the average of 1.5.
TEST_F(CanvasScaling, MatchBlendsWidthAndHeightForOtherAspects) {
  engine::Canvas c;
  c.reference_resolution = {1280, 720};
  const struct { float match; float expected; } cases[] = {{0.f, 2.f}, {1.f, 1.f}, {0.5f, std::sqrt(2.f)}};
  for (const auto& k : cases) {
    c.match_width_or_height = k.match;
    EXPECT_NEAR(c.scale_for({2560, 720}), k.expected, 1e-5) << k.match;
  }
}

TEST_F(CanvasScaling, LocalScaleShrinksAboutThePivotWithChildren) {
  load(kScene);
  // The progress bar grows from its left end: a quarter of 400 wide.
  const engine::Rect bar = rect_of(obj("bar"));
  EXPECT_NEAR(bar.min.x, 440, 1e-3);
  EXPECT_NEAR(bar.max.x, 540, 1e-3);
  // The tip fills the last 40 of the bar's 400 units, 360 to 400. Scaled by 0.25 that is 90 to 100
  // from the pivot at 440, hence 530 to 540.
  const engine::Rect tip = rect_of(obj("bar_tip"));
  EXPECT_NEAR(tip.max.x, 540, 1e-3);
  EXPECT_NEAR(tip.min.x, 530, 1e-3) << "children shrink with it";
}

TEST_F(CanvasScaling, ScreenToLocalIsMeasuredFromThePivotInCanvasUnits) {
  input->set_screen_size({1920, 1080});
  load(kScene);
  // corner's pivot (bottom-right) sits at (1890, 30) on this screen.
  const Vec2 local = obj("corner").get<engine::UiRect>()->screen_to_local({1890 - 150, 30 + 75});
  EXPECT_NEAR(local.x, -100, 1e-3);
  EXPECT_NEAR(local.y, 50, 1e-3);
}

}  // namespace
