// Menus by keyboard and controller: the focus visits the open panel's
// buttons in reading order, presses the focused one as a click would, uses up
// the press so the game behind does not see it, and keeps to a FocusList.
#include "platform/ui/focus_list.h"
#include "platform/ui/focus_navigator.h"
#include "ui_test_support.h"

namespace {

// Three buttons: "top" above "left" and "right", which share a row; "covered"
// lies under a blocking image, so it is never a stop.
const char* kMenu = R"({"objects": [
  {"name": "probe", "components": [{"type": "UiProbe"}]},
  {"name": "canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "right", "components": [
      {"type": "UiRect", "anchor_min": [0, 0], "anchor_max": [0, 0], "pivot": [0, 0],
       "anchored_position": [400, 100], "size_delta": [100, 50]}, {"type": "Image"},
      {"type": "Button", "on_click": [{"target": "probe", "method": "take_text", "arg": "right"}]}]},
    {"name": "left", "components": [
      {"type": "UiRect", "anchor_min": [0, 0], "anchor_max": [0, 0], "pivot": [0, 0],
       "anchored_position": [100, 100], "size_delta": [100, 50]}, {"type": "Image"},
      {"type": "Button", "on_click": [{"target": "probe", "method": "take_text", "arg": "left"}]}]},
    {"name": "top", "components": [
      {"type": "UiRect", "anchor_min": [0, 0], "anchor_max": [0, 0], "pivot": [0, 0],
       "anchored_position": [100, 400], "size_delta": [100, 50]}, {"type": "Image"},
      {"type": "Button", "on_click": [{"target": "probe", "method": "take_text", "arg": "top"}]}]},
    {"name": "covered", "components": [
      {"type": "UiRect", "anchor_min": [0, 0], "anchor_max": [0, 0], "pivot": [0, 0],
       "anchored_position": [700, 100], "size_delta": [100, 50]}, {"type": "Image"},
      {"type": "Button", "on_click": [{"target": "probe", "method": "take_text", "arg": "covered"}]}]},
    {"name": "cover", "components": [
      {"type": "UiRect", "anchor_min": [0, 0], "anchor_max": [0, 0], "pivot": [0, 0],
       "anchored_position": [650, 50], "size_delta": [200, 150]}, {"type": "Image", "raycast_target": true}]},
    {"name": "panel", "active": false, "components": [
      {"type": "FocusList", "widgets": ["right", "top"], "back": "left"}]}
  ]}
]})";

class FocusTest : public uitest::UiTest {
 protected:
  engine::FocusNavigator& nav() { return *e.scene()->system<engine::FocusNavigator>(); }
  std::string focused() { return nav().focused() ? nav().focused()->name() : "none"; }
  void tap_key(const char* key) {
    input->press_key(key);
    frame();
    input->release_key(key);
    frame();
  }
  void tap_pad(const char* button) {
    input->gamepad().press(button);
    frame();
    input->gamepad().release(button);
    frame();
  }
};

TEST_F(FocusTest, ArrowsAndPadVisitTheUncoveredButtonsInReadingOrderAndWrap) {
  load(kMenu);
  EXPECT_EQ(focused(), "none") << "no frame until a key moves the focus";
  struct Step {
    const char* key;     // a keyboard key, or a pad button when pad is set
    bool pad;
    const char* focused;
  };
  const Step steps[] = {
      {"down", false, "top"},      // the first move shows the focus where the menu starts
      {"down", false, "left"},     {"right", false, "right"},  {"down", false, "top"},  // wraps, skips "covered"
      {"up", false, "right"},      {"dpup", true, "left"},     {"dpdown", true, "right"},
      {"dpleft", true, "left"},
  };
  input->gamepad().connect("test pad");
  for (const Step& s : steps) {
    s.pad ? tap_pad(s.key) : tap_key(s.key);
    EXPECT_EQ(focused(), s.focused) << "after " << s.key;
  }
  // Held, the stick moves once, then again after a delay.
  input->gamepad().set_axis("lefty", 1.f);  // pulled back: down
  frame();
  EXPECT_EQ(focused(), "right");
  for (int i = 0; i < 20; ++i) frame();  // a third of a second
  EXPECT_EQ(focused(), "right");
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_EQ(focused(), "top");
}

TEST_F(FocusTest, ReturnAndPadAPressTheFocusedButtonAndTheGameDoesNotSeeThePress) {
  load(kMenu);
  input->set_pad_keys({{"a", "return", engine::PadKey::When::play, 0}});
  // Return with no focus shown goes on to the game (the pause panel's way home).
  input->press_key("return");
  frame();
  EXPECT_TRUE(input->key("return"));
  input->release_key("return");
  frame();
  tap_key("down");
  input->press_key("return");
  frame();
  EXPECT_FALSE(input->key("return")) << "used up by the menu";
  frame();
  EXPECT_FALSE(input->key("return")) << "still used up while held";
  input->release_key("return");
  frame();
  frame();
  EXPECT_EQ(probe().calls, (std::vector<std::string>{"text top"}));

  input->gamepad().connect("test pad");
  tap_pad("dpdown");
  input->gamepad().press("a");
  frame();
  EXPECT_TRUE(input->pad_in_menu());
  EXPECT_FALSE(input->key("return")) << "A's play meaning is off in a menu";
  input->gamepad().release("a");
  frame();
  frame();
  EXPECT_EQ(probe().calls, (std::vector<std::string>{"text top", "text left"}));
}

TEST_F(FocusTest, AFocusListKeepsTheFocusToItsWidgetsInItsOrderAndBackPressesItsBack) {
  load(kMenu);
  obj("panel").set_active(true);
  frame();
  std::vector<std::string> names;
  for (auto* w : nav().widgets()) names.push_back(w->name());
  EXPECT_EQ(names, (std::vector<std::string>{"right", "top"}));
  tap_key("down");
  EXPECT_EQ(focused(), "right");
  tap_key("down");
  EXPECT_EQ(focused(), "top");
  input->press_key("escape");
  frame();
  EXPECT_FALSE(input->key("escape")) << "the back control took it";
  input->release_key("escape");
  frame();
  frame();
  EXPECT_EQ(probe().calls, (std::vector<std::string>{"text left"}));
}

TEST_F(FocusTest, NoFocusWhileThePointerIsLockedForPlayOrTheMouseIsAFingerUntilAPadIsUsed) {
  load(kMenu);
  struct Case {
    const char* what;
    bool locked, finger, pad;
    bool menu;
  };
  const Case cases[] = {
      {"play: the pointer is locked", true, false, true, false},
      {"touch edition, arrows", false, true, false, false},
      {"touch edition, a controller", false, true, true, true},
  };
  input->gamepad().connect("test pad");
  for (const Case& c : cases) {
    input->set_cursor_locked(c.locked);
    input->mouse_as_touch = c.finger;
    c.pad ? tap_pad("dpdown") : tap_key("down");
    EXPECT_EQ(nav().widgets().empty(), !c.menu) << c.what;
    EXPECT_EQ(focused() != "none", c.menu) << c.what;
    EXPECT_EQ(input->pad_in_menu(), c.menu) << c.what;
  }
  // An empty focus list keeps the focus off the screen.
  obj("panel").get<engine::FocusList>()->widgets.clear();
  obj("panel").set_active(true);
  tap_pad("dpdown");
  EXPECT_TRUE(nav().widgets().empty());
  EXPECT_FALSE(input->pad_in_menu());
}

}  // namespace
