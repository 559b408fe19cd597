/*
 * Checks which control the UI reports at a screen point when canvases, siblings, nested children,
 * groups and inactive objects compete for it. One large scene holds the overlapping pieces; tests
 * probe it with target_at() and compare the name of the object returned. After switching objects
 * on or off, a test runs a frame before it probes again. Y grows upwards, so a top-anchored strip
 * has the high values.
 */
#include "ui_test_support.h"

namespace {

using engine::Vec2;

// Screen 1280x720 at a 1280x720 reference: one canvas unit is one pixel.
const char* kScene = R"({"objects": [
  {"name": "top_canvas", "components": [{"type": "Canvas", "sort_order": 1}], "children": [
    {"name": "cover", "components": [
      {"type": "UiRect", "anchor_min": [0, 0], "anchor_max": [0, 0], "pivot": [0, 0],
       "anchored_position": [20, 20], "size_delta": [40, 20]},
      {"type": "Image"}, {"type": "Button"}]}]},
  {"name": "main", "components": [{"type": "Canvas"}], "children": [
    {"name": "left_btn", "components": [
      {"type": "UiRect", "anchor_min": [0, 0], "anchor_max": [0, 0], "pivot": [0, 0],
       "anchored_position": [10, 10], "size_delta": [100, 50]},
      {"type": "Image"}, {"type": "Button"}]},
    {"name": "stretch_top", "components": [
      {"type": "UiRect", "anchor_min": [0, 1], "anchor_max": [1, 1], "pivot": [0.5, 1], "size_delta": [0, 100]},
      {"type": "Image"}, {"type": "Button"}]},
    {"name": "behind", "components": [
      {"type": "UiRect", "anchor_min": [1, 0], "anchor_max": [1, 0], "pivot": [1, 0], "size_delta": [200, 80]},
      {"type": "Image"}, {"type": "Button"}]},
    {"name": "passthrough", "components": [{"type": "CanvasGroup", "blocks_raycasts": false}], "children": [
      {"name": "ghost_btn", "components": [
        {"type": "UiRect", "anchor_min": [0, 0], "anchor_max": [0, 0], "pivot": [0, 0],
         "anchored_position": [1100, 10], "size_delta": [100, 50]},
        {"type": "Image"}, {"type": "Button"}]}]},
    {"name": "panel", "components": [{"type": "UiRect", "size_delta": [400, 300]}, {"type": "Image"}], "children": [
      {"name": "inner", "components": [
        {"type": "UiRect", "anchor_min": [1, 1], "anchor_max": [1, 1], "pivot": [1, 1],
         "anchored_position": [-10, -10], "size_delta": [100, 100]},
        {"type": "Button"}], "children": [
        {"name": "inner_icon", "components": [
          {"type": "UiRect", "anchor_min": [0, 0], "anchor_max": [1, 1], "size_delta": [0, 0]}, {"type": "Image"}]},
        {"name": "inner_label", "components": [
          {"type": "UiRect", "anchor_min": [0, 0], "anchor_max": [1, 1], "size_delta": [200, 200]},
          {"type": "Label", "text": "ok"}]}]},
      {"name": "overlap_a", "components": [{"type": "UiRect", "size_delta": [100, 100]}, {"type": "Image"}, {"type": "Button"}]},
      {"name": "overlap_b", "components": [
        {"type": "UiRect", "anchored_position": [50, 0], "size_delta": [100, 100]}, {"type": "Image"}, {"type": "Button"}]},
      {"name": "locked", "components": [
        {"type": "UiRect", "anchor_min": [0, 0], "anchor_max": [0, 0], "pivot": [0, 0], "size_delta": [100, 100]},
        {"type": "Image"}, {"type": "Button", "interactable": false}]}]},
    {"name": "hidden_parent", "active": false, "children": [
      {"name": "hidden_btn", "components": [
        {"type": "UiRect", "anchor_min": [0, 0], "anchor_max": [1, 1], "size_delta": [0, 0]},
        {"type": "Image"}, {"type": "Button"}]}]}
  ]}
]})";

// One probe of the scene: a point in screen pixels and the name of the control that should take
// it.
struct HitCase {
  Vec2 at;
  const char* expected;  // nullptr: nothing takes the pointer
  const char* why;
};

class HitTest : public uitest::UiTest {};

// The panel is centred, spanning (440, 210) to (840, 510), and most points lie inside it. "cover"
// spans (20, 20) to (60, 40), within "left_btn" at (10, 10) to (110, 60), so (50, 30) is contested
// while (100, 50) is not.
TEST_F(HitTest, TopmostControlUnderThePointerWins) {
  load(kScene);
  // "overlap_a" spans x 590 to 690 and "overlap_b" 640 to 740, so x = 600 is in the first alone
  // and 660 in both. "inner" spans (730, 400) to (830, 500), but its label is 200 larger each way
  // and reaches down to x = 630, which puts (700, 480) on the label and outside the button.
  // "ghost_btn" lies wholly within "behind", so (1150, 30) is over both.
  const HitCase cases[] = {
      {{50, 30}, "cover", "a higher canvas sort order is on top, though earlier in the scene"},
      {{100, 50}, "left_btn", "bottom-left anchor with offset"},
      {{640, 700}, "stretch_top", "stretched along the top edge"},
      {{5, 700}, "stretch_top", "stretch reaches the left edge"},
      {{780, 450}, "inner", "nested in the panel's top-right corner; its icon child hands the pointer up"},
      {{600, 350}, "overlap_a", "only the earlier sibling is here"},
      {{660, 350}, "overlap_b", "the later sibling is on top where they overlap"},
      {{500, 250}, "locked", "a non-interactable button still catches the pointer"},
      {{450, 450}, nullptr, "the panel's image blocks and has no control"},
      {{700, 480}, nullptr, "a label (here larger than its button) lets pointers through"},
      {{1150, 30}, "behind", "a group that does not block lets the pointer through"},
      {{640, 100}, nullptr, "children of an inactive parent take nothing"},
      {{5, 5}, nullptr, "empty screen"},
  };
  for (const auto& c : cases) {
    // Null covers two situations: nothing lies at the point, or an image without a control blocks
    // it, as at (450, 450).
    engine::GameObject* hit = ui().target_at(c.at);
    // Null on either side becomes "nothing", so a string is not built from a null pointer and a
    // failure prints readable names.
    EXPECT_EQ(hit ? hit->name() : std::string("nothing"), c.expected ? c.expected : "nothing")
        << "at (" << c.at.x << ", " << c.at.y << "): " << c.why;
  }
}

// "hidden_btn" is stretched over the whole screen, so once its parent is active it covers points
// that were empty before, such as (640, 100).
TEST_F(HitTest, ActivatingAParentBringsItsChildrenBack) {
  auto& s = load(kScene);
  // The object is inactive at this point, so the lookup has to find inactive objects as well.
  s.find_any("hidden_parent")->set_active(true);
  frame();
  // Stops the test on null, since the next line dereferences the same lookup.
  ASSERT_NE(ui().target_at({640, 100}), nullptr);
  EXPECT_EQ(ui().target_at({640, 100})->name(), "hidden_btn");
  s.find_any("panel")->set_active(false);
  frame();
  EXPECT_EQ(ui().target_at({660, 350})->name(), "hidden_btn") << "the hidden panel's buttons are gone";
}

TEST_F(HitTest, ScreenCenterFollowsAnchorsAndNesting) {
  load(kScene);
  // The panel's top-right corner is (840, 510). The offset of -10 puts the button's corner at
  // (830, 500), and half its size of 100 back from there is (780, 450).
  EXPECT_EQ(*ui().screen_center(obj("inner")), Vec2(780, 450));
  // The offset of 10 plus half the size: 10 + 50 = 60 and 10 + 25 = 35.
  EXPECT_EQ(*ui().screen_center(obj("left_btn")), Vec2(60, 35));
  // A control under an inactive parent has no centre, so callers must check the optional before
  // using it.
  EXPECT_FALSE(ui().screen_center(obj("hidden_btn")).has_value());
}

}  // namespace
