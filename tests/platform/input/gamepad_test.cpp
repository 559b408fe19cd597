// The controller: its controls standing for keys in play and in menus, stick
// dead zones, presses a menu used up, and which device the player used last.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/input/input.h"

namespace {

using engine::Input;
using engine::PadKey;
using When = PadKey::When;

TEST(Gamepad, ControlsStandForTheirKeysOnlyInTheirContext) {
  // One mapping entry, one control worked, and whether the key should then read as held. `value`
  // matters only for axes; buttons are simply pressed.
  struct Case {
    const char* what;
    PadKey entry;
    const char* control;  // pressed, or an axis set to `value`
    float value;
    bool in_menu;
    bool held;
  };
  // The last number of an entry is the direction an axis must go. With -1, a stick at -0.6 holds
  // the key, -0.4 falls short of half way, and 1 is the wrong way.
  const Case cases[] = {
      {"play button in play", {"a", "e", When::play, 0}, "a", 1.f, false, true},
      {"play button in a menu", {"a", "e", When::play, 0}, "a", 1.f, true, false},
      {"menu button in play", {"b", "escape", When::menu, 0}, "b", 1.f, false, false},
      {"menu button in a menu", {"b", "escape", When::menu, 0}, "b", 1.f, true, true},
      {"always", {"start", "escape", When::always, 0}, "start", 1.f, true, true},
      {"another button", {"a", "e", When::play, 0}, "x", 1.f, false, false},
      {"stick past half way", {"lefty", "w", When::play, -1}, "lefty", -0.6f, false, true},
      {"stick not far enough", {"lefty", "w", When::play, -1}, "lefty", -0.4f, false, false},
      {"stick the other way", {"lefty", "w", When::play, -1}, "lefty", 1.f, false, false},
  };
  for (const Case& c : cases) {
    Input in;
    in.set_pad_keys({c.entry});
    in.gamepad().connect("pad");
    if (engine::Gamepad::is_axis(c.control)) in.gamepad().set_axis(c.control, c.value);
    else in.gamepad().press(c.control);
    // The press shows up with the frame that begins here.
    in.begin_frame();
    // Set after the frame began, yet it decides the answers below, so the context is not frozen by
    // begin_frame().
    in.set_pad_in_menu(c.in_menu);
    EXPECT_EQ(in.key(c.entry.action), c.held) << c.what;
    EXPECT_EQ(in.key_down(c.entry.action), c.held) << c.what << ": pressed this frame";
    // Nothing new happens in this frame: the key stays held but no longer counts as just pressed.
    in.begin_frame();
    EXPECT_FALSE(in.key_down(c.entry.action)) << c.what << ": a press is one frame";
    EXPECT_EQ(in.key(c.entry.action), c.held) << c.what << ": still held";
    if (engine::Gamepad::is_axis(c.control)) in.gamepad().set_axis(c.control, 0.f);
    else in.gamepad().release(c.control);
    in.begin_frame();
    EXPECT_FALSE(in.key(c.entry.action)) << c.what;
    // A control that never stood for the key has no release to report either, so the same flag is
    // expected.
    EXPECT_EQ(in.key_up(c.entry.action), c.held) << c.what << ": released this frame";
  }
}

// The pad stands for the action's key as bound now: rebinding moves it too.
TEST(Gamepad, AControlStandsForTheKeyItsActionIsBoundTo) {
  Input in;
  std::string bound = "e";
  // The lambda captures `bound` by reference, so assigning a new key below changes what it
  // returns.
  in.set_pad_keys({{"a", "interact", When::play, 0}}, [&](const std::string&) { return bound; });
  in.gamepad().connect("pad");
  in.gamepad().press("a");
  in.begin_frame();
  EXPECT_TRUE(in.key("e"));
  bound = "F";  // rebound (key names are compared in lower case)
  // No frame begins between the rebinding and these checks, so the binding has to be asked for at
  // each query.
  EXPECT_FALSE(in.key("e"));
  EXPECT_TRUE(in.key("f"));
}

TEST(Gamepad, UnpluggingReleasesEverythingAndAnUnpluggedPadStandsForNothing) {
  Input in;
  in.set_pad_keys({{"a", "e", When::play, 0}});
  // The press is remembered but stands for nothing until the pad is connected; the later check
  // finds it held without a second press.
  in.gamepad().press("a");  // not connected yet
  in.begin_frame();
  EXPECT_FALSE(in.key("e"));
  in.gamepad().connect("pad");
  in.gamepad().set_axis("rightx", 1.f);
  in.begin_frame();
  EXPECT_TRUE(in.key("e"));
  // Clears the button and the axis themselves, not only the keys they stand for.
  in.gamepad().disconnect();
  in.begin_frame();
  EXPECT_FALSE(in.key("e"));
  EXPECT_FALSE(in.gamepad().button("a"));
  EXPECT_EQ(in.gamepad().axis("rightx"), 0.f);
}

TEST(Gamepad, SticksAreZeroInsideTheDeadZoneAndRiseSmoothlyFromItsEdge) {
  struct Case {
    float x, y;  // raw axes (+y pulled back)
    float dead_zone;
    float want_x, want_y;  // +y forward
  };
  // Beyond the dead zone the length is rescaled to start from 0: for 0.6 with a zone of 0.2, (0.6
  // - 0.2) / (1 - 0.2) = 0.5. A corner push of (1, 1) has length 1.414 and is cut to 1, giving
  // 0.7071 on each axis. The y sign flips, since raw +y is pulled back.
  const Case cases[] = {
      {0.15f, 0.f, 0.2f, 0.f, 0.f},   {0.f, -1.f, 0.2f, 0.f, 1.f},  {0.6f, 0.f, 0.2f, 0.5f, 0.f},
      {0.f, 0.6f, 0.2f, 0.f, -0.5f},  {0.6f, 0.8f, 0.f, 0.6f, -0.8f}, {1.f, 1.f, 0.2f, 0.7071f, -0.7071f},
  };
  for (const Case& c : cases) {
    engine::Gamepad pad;
    pad.connect("pad");
    pad.set_axis("leftx", c.x);
    pad.set_axis("lefty", c.y);
    pad.begin_frame();
    const auto s = pad.stick("left", c.dead_zone);
    EXPECT_NEAR(s.x, c.want_x, 1e-3f) << c.x << "," << c.y << " dead zone " << c.dead_zone;
    EXPECT_NEAR(s.y, c.want_y, 1e-3f) << c.x << "," << c.y << " dead zone " << c.dead_zone;
  }
}

TEST(Gamepad, AUsedUpPressReadsAsUpUntilReleasedThenCountsAgain) {
  Input in;
  in.set_pad_keys({{"a", "return", When::play, 0}});
  in.gamepad().connect("pad");
  in.gamepad().press("a");
  in.press_key("return");
  in.begin_frame();
  // One call has to silence both sources. If only the keyboard's press were used up, the pad would
  // still hold the key.
  in.consume_key("return");  // from the keyboard and the pad at once
  EXPECT_FALSE(in.key("return"));
  EXPECT_FALSE(in.key_down("return"));
  in.begin_frame();
  EXPECT_FALSE(in.key("return")) << "held, still used up";
  // Both sources let go and a frame passes with the key up; only then is the next press a new one.
  in.gamepad().release("a");
  in.release_key("return");
  in.begin_frame();
  in.gamepad().press("a");
  in.begin_frame();
  EXPECT_TRUE(in.key_down("return"));
}

TEST(Gamepad, TheLastDeviceUsedIsTheOneTheHintsName) {
  Input in;
  in.gamepad().connect("pad");
  // Being plugged in does not count as being used.
  EXPECT_FALSE(in.gamepad_in_use());
  struct Step {
    const char* what;
    void (*act)(Input&);
    bool pad;
  };
  // The steps share one Input, so their order matters. The small move of 0.3 starts with the pad
  // already in use, while the push to 0.9 has to win it back from the keyboard.
  const Step steps[] = {
      {"a button", [](Input& i) { i.gamepad().press("a"); }, true},
      {"a small stick move", [](Input& i) { i.gamepad().set_axis("leftx", 0.3f); }, true},
      {"a key", [](Input& i) { i.press_key("e"); }, false},
      {"a stick pushed", [](Input& i) { i.gamepad().set_axis("leftx", 0.9f); }, true},
      {"a click", [](Input& i) { i.press_mouse(0); }, false},
  };
  for (const Step& s : steps) {
    s.act(in);
    in.begin_frame();
    EXPECT_EQ(in.gamepad_in_use(), s.pad) << s.what;
  }
  // The click left the mouse as the last device, and a press on an unplugged pad must not change
  // that.
  in.gamepad().disconnect();
  in.gamepad().press("a");
  in.begin_frame();
  EXPECT_FALSE(in.gamepad_in_use()) << "unplugged";
}

TEST(Gamepad, LosingTheWindowFocusReleasesEverythingAndIsSeenForOneFrame) {
  Input in;
  in.gamepad().connect("pad");
  in.gamepad().press("a");
  in.press_key("w");
  in.begin_frame();
  // Takes effect with the next begin_frame(), which reports the loss and drops all that was held;
  // the frame after that clears the report.
  in.lose_focus();
  in.begin_frame();
  EXPECT_TRUE(in.focus_lost());
  EXPECT_FALSE(in.key("w"));
  EXPECT_FALSE(in.gamepad().button("a"));
  in.begin_frame();
  EXPECT_FALSE(in.focus_lost());
}

}  // namespace
