/*
 * Tests visibility_of, which says whether a player can see a UI element and, if not, why. One
 * scene holds an element for each situation: plain, blank, clear, faded by its group, inactive,
 * covered, veiled, off the screen, or under a disabled canvas. Every table row becomes its own
 * test, which loads the scene afresh, asks about one element and compares both the answer and the
 * reason. A new situation needs an element in the scene and a row in the table.
 */
#include "platform/ui/ui_visibility.h"

#include "ui_test_support.h"

namespace {

// Screen 1280x720 at a 1280x720 reference: one canvas unit is one pixel.
const char* kScene = R"({"objects": [
  {"name": "main", "components": [{"type": "Canvas"}], "children": [
    {"name": "shown", "components": [{"type": "UiRect", "anchored_position": [-400, 0], "size_delta": [100, 50]},
      {"type": "Image"}], "children": [
      {"name": "shown_icon", "components": [{"type": "UiRect", "size_delta": [60, 30]}, {"type": "Image"}]}]},
    {"name": "caption", "components": [{"type": "UiRect", "anchored_position": [-200, 0], "size_delta": [200, 40]},
      {"type": "Label", "text": "CONTINUE"}]},
    {"name": "blank_caption", "components": [{"type": "UiRect", "anchored_position": [-200, 200], "size_delta": [200, 40]},
      {"type": "Label", "text": ""}]},
    {"name": "clear", "components": [{"type": "UiRect", "anchored_position": [0, 200], "size_delta": [100, 50]},
      {"type": "Image", "color": [1, 1, 1, 0]}]},
    {"name": "faded", "components": [{"type": "CanvasGroup", "alpha": 0}], "children": [
      {"name": "faded_text", "components": [{"type": "UiRect", "anchored_position": [200, 200], "size_delta": [100, 50]},
        {"type": "Label", "text": "Ending 1/3"}]}]},
    {"name": "off", "active": false, "children": [
      {"name": "off_button", "components": [{"type": "UiRect", "size_delta": [100, 50]}, {"type": "Image"}]}]},
    {"name": "under_black", "components": [{"type": "UiRect", "anchored_position": [400, 0], "size_delta": [100, 50]},
      {"type": "Label", "text": "Ending 2/3"}]},
    {"name": "under_mist", "components": [{"type": "UiRect", "anchored_position": [400, -200], "size_delta": [100, 50]},
      {"type": "Label", "text": "mist"}]},
    {"name": "outside", "components": [{"type": "UiRect", "anchored_position": [2000, 0], "size_delta": [100, 50]},
      {"type": "Image"}]},
    {"name": "black", "components": [
      {"type": "UiRect", "anchored_position": [400, 0], "size_delta": [300, 100]},
      {"type": "Image", "color": [0, 0, 0, 1]}]},
    {"name": "mist", "components": [
      {"type": "UiRect", "anchored_position": [400, -200], "size_delta": [300, 100]},
      {"type": "Image", "color": [0, 0, 0, 0.5]}]}
  ]},
  {"name": "off_canvas", "components": [{"type": "Canvas", "enabled": false}], "children": [
    {"name": "undrawn", "components": [{"type": "UiRect", "size_delta": [100, 50]}, {"type": "Image"}]}]}
]})";

struct Case {
  const char* element;
  bool visible;
  // Compared as exact text, so rewording a reason means changing the table too. It is empty for a
  // visible element.
  const char* why;
};

class Visibility : public uitest::UiTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Visibility, TellsWhatAPlayerCanSee) {
  load(kScene);
  const Case& c = GetParam();
  // The screen size comes from the fixture's input, 1280x720, and is what "off the screen" is
  // measured against.
  const engine::Visibility v = engine::visibility_of(*e.scene(), obj(c.element), input->screen_size());
  // Prints the reason that was found, so a wrong answer shows which rule decided it.
  EXPECT_EQ(v.visible, c.visible) << c.element << ": " << v.why;
  EXPECT_EQ(v.why, c.why) << c.element;
}

// The black and mist images are 300x100, centred on the same spots as the 100x50 labels they
// cover, and come later in the scene, so they lie on top. Only their alpha differs, 1 against 0.5,
// and only the opaque one hides its label. Empty text and an image with alpha 0 share one reason,
// while a group with alpha 0 has its own. The element name also becomes the test name, so it must
// be unique and contain only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, Visibility,
    ::testing::Values(Case{"shown", true, ""},                 // its own icon on top does not hide it
                      Case{"shown_icon", true, ""},
                      Case{"caption", true, ""},
                      Case{"under_mist", true, ""},            // a half-transparent veil leaves it readable
                      Case{"blank_caption", false, "fully transparent"},
                      Case{"clear", false, "fully transparent"},
                      Case{"faded_text", false, "its panel is fully transparent"},
                      Case{"off_button", false, "inactive"},
                      Case{"under_black", false, "covered by black"},
                      Case{"outside", false, "off the screen"},
                      Case{"undrawn", false, "not under a canvas that draws"}),
    [](const auto& p) { return std::string(p.param.element); });

}  // namespace
