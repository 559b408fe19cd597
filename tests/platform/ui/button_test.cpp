/*
 * Drives one button with simulated mouse, touch and scripted presses and checks its callbacks, its
 * state and its tint. Tests load a scene, change the input, then run frames so the UI can react;
 * click() wraps that for a whole mouse click. Scene bindings call a probe object that records
 * calls as text in order, so a test can check both what ran and when.
 */
#include "ui_test_support.h"

namespace {

using engine::Button;
using engine::Color;
using engine::Vec2;

// "btn" spans 0 to 100 on both axes and "other" spans 200 to 300 in x, so (50, 50) hits the first,
// (250, 50) the second and (500, 500) neither. A full click makes four probe calls: one on_press,
// one on_release and two on_click. One click binding names its component and the other leaves it
// out.
const char* kScene = R"({"objects": [
  {"name": "probe", "components": [{"type": "UiProbe"}]},
  {"name": "canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "btn", "components": [
      {"type": "UiRect", "anchor_min": [0, 0], "anchor_max": [0, 0], "pivot": [0, 0], "size_delta": [100, 100]},
      {"type": "Image", "color": [1, 1, 1, 0.5]},
      {"type": "Button", "normal_color": [1, 1, 1, 1], "highlighted_color": [1, 1, 0, 1],
       "pressed_color": [0.5, 0.5, 0.5, 1], "disabled_color": [0.2, 0.2, 0.2, 1],
       "on_click": [{"target": "probe", "component": "UiProbe", "method": "take_int", "arg": 7},
                    {"target": "probe", "method": "take_text", "arg": "klik"}],
       "on_press": [{"target": "probe", "method": "ping"}],
       "on_release": [{"target": "probe", "method": "take_float", "arg": 0.5}]}]},
    {"name": "other", "components": [
      {"type": "UiRect", "anchor_min": [0, 0], "anchor_max": [0, 0], "pivot": [0, 0],
       "anchored_position": [200, 0], "size_delta": [100, 100]}, {"type": "Image"}]}
  ]}
]})";

// Both helpers look the object up on each call and dereference the result, so a scene containing
// "btn" must be loaded first.
class ButtonTest : public uitest::UiTest {
 protected:
  Button& button() { return *obj("btn").get<Button>(); }
  engine::Image& image() { return *obj("btn").get<engine::Image>(); }
};

TEST_F(ButtonTest, ClickRunsBindingsByNameWithTheirArguments) {
  load(kScene);
  int cpp_clicks = 0;
  button().add_on_click([&] { ++cpp_clicks; });
  click({50, 50});
  // Press comes first, then release, then the click bindings in scene order. The float argument
  // 0.5 is recorded with six decimals.
  EXPECT_EQ(probe().calls, (std::vector<std::string>{"ping", "float 0.500000", "int 7", "text klik"}));
  EXPECT_EQ(cpp_clicks, 1);
}

TEST_F(ButtonTest, ReleasingElsewhereReleasesWithoutClick) {
  load(kScene);
  input->move_mouse_to({50, 50});
  input->press_mouse();
  // This frame lets the button take the press while the pointer is still over it; the move away
  // comes in a later frame.
  frame();
  input->move_mouse_to({250, 50});
  frame();
  EXPECT_EQ(button().state(), Button::State::normal) << "pressed look only while over the button";
  input->release_mouse();
  frame();
  // The release binding still runs although the pointer is over "other", but "int 7" and "text
  // klik" are absent because no click happened.
  EXPECT_EQ(probe().calls, (std::vector<std::string>{"ping", "float 0.500000"}));
}

TEST_F(ButtonTest, ColourStatesTintTheTargetImage) {
  load(kScene);
  struct Step {
    const char* what;
    Vec2 mouse;
    bool held;
    bool interactable;
    Button::State state;
    Color tint;
  };
  // The steps run in order on one scene and build on each other: "released" follows "held" at the
  // same spot, so it checks the way back from pressed to highlighted.
  const Step steps[] = {
      {"away", {500, 500}, false, true, Button::State::normal, {1, 1, 1, 1}},
      {"hover", {50, 50}, false, true, Button::State::highlighted, {1, 1, 0, 1}},
      {"held", {50, 50}, true, true, Button::State::pressed, {0.5f, 0.5f, 0.5f, 1}},
      {"released", {50, 50}, false, true, Button::State::highlighted, {1, 1, 0, 1}},
      {"locked", {50, 50}, false, false, Button::State::disabled, {0.2f, 0.2f, 0.2f, 1}},
  };
  for (const auto& s : steps) {
    // Set before frame(), because the state and tint checked below are those the frame leaves
    // behind.
    button().interactable = s.interactable;
    input->move_mouse_to(s.mouse);
    if (s.held) input->press_mouse();
    else input->release_mouse();
    frame();
    EXPECT_EQ(button().state(), s.state) << s.what;
    EXPECT_EQ(image().tint, s.tint) << s.what;
  }
  // The tint multiplies the image's own colour (alpha 0.5) when drawn.
  engine::OverlayList list;
  ui().draw_overlay(list);
  // An assertion rather than an expectation, so the test stops here instead of indexing an empty
  // list.
  ASSERT_FALSE(list.quads.empty());
  // The last step left the disabled tint in place: 0.2 * 1 = 0.2 for the colour channels and 1 *
  // 0.5 = 0.5 for alpha.
  EXPECT_EQ(list.quads[0].color, Color(0.2f, 0.2f, 0.2f, 0.5f));
}

// Blocks the button in three ways, one at a time: its own flag, the disabled component, then a
// group on its parent. The previous block is lifted before the next click, so a silent probe can
// be credited to the one under test.
TEST_F(ButtonTest, NonInteractableOrDisabledButtonsSendNothing) {
  load(kScene);
  button().interactable = false;
  click({50, 50});
  button().interactable = true;
  button().set_enabled(false);
  click({50, 50});
  EXPECT_TRUE(probe().calls.empty());
  auto& group = obj("canvas").add<engine::CanvasGroup>();
  group.interactable = false;
  button().set_enabled(true);
  click({50, 50});
  EXPECT_TRUE(probe().calls.empty()) << "a non-interactable group disables its buttons";
  // The button's own interactable flag is true here, so the disabled state comes from the group.
  EXPECT_EQ(button().state(), Button::State::disabled);
}

// One press() call plays out over two frames: the first delivers the press, the second the release
// and the click, with no further input from the test.
TEST_F(ButtonTest, ScriptedPressGoesDownAtTheCentreAndUpNextFrame) {
  load(kScene);
  ASSERT_TRUE(ui().press(obj("btn")));
  frame();
  EXPECT_EQ(probe().calls, (std::vector<std::string>{"ping"}));
  EXPECT_EQ(button().state(), Button::State::pressed);
  frame();
  EXPECT_EQ(probe().calls, (std::vector<std::string>{"ping", "float 0.500000", "int 7", "text klik"}));
  obj("btn").set_active(false);
  EXPECT_FALSE(ui().press(obj("btn"))) << "a hidden control cannot be pressed";
}

TEST_F(ButtonTest, TouchTapWithinOneFrameStillClicks) {
  input->mouse_as_touch = true;
  load(kScene);
  input->touch_down(3, {50, 50});
  input->touch_up(3, {50, 50});
  frame();
  // Touch down and up both arrived before the frame, yet all four bindings ran.
  EXPECT_EQ(probe().calls.size(), 4u);
  // The mouse acts as finger 0 here and must not click twice. (Input still
  // counts finger 3 as down for the frame after it ended, so wait one frame.)
  frame();
  click({50, 50});
  // Four calls from the tap plus four from this click. Handling the click both as mouse and as
  // finger would give 12.
  EXPECT_EQ(probe().calls.size(), 8u);
}

// The binding names a method the probe does not have, and the error is expected while the scene
// loads, not at the first click. Its message must hold both the field and the method name, so that
// a scene's author can find the entry.
TEST_F(ButtonTest, BadBindingsAreSceneErrorsNamingTheField) {
  const std::string bad = R"({"objects": [{"name": "probe", "components": [{"type": "UiProbe"}]},
    {"name": "b", "components": [{"type": "Button", "on_click": [{"target": "probe", "component": "UiProbe", "method": "nope"}]}]}]})";
  try {
    e.load_scene_document(engine::parse_scene_text(bad, "fixture.json", "fixture"));
    FAIL() << "expected a scene error";
  } catch (const std::exception& err) {
    EXPECT_NE(std::string(err.what()).find("on_click"), std::string::npos) << err.what();
    EXPECT_NE(std::string(err.what()).find("nope"), std::string::npos) << err.what();
  }
}

}  // namespace
