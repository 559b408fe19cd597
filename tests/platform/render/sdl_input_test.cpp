// SDL events reaching engine::Input (the event pump lives in input/sdl_input;
// its tests sit with the window they belong to). Events are made by hand, so
// no display is needed.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/input/pad_feed.h"
#include "platform/input/sdl_input.h"

namespace {

// Feeds hand-made SDL events to the pump and reads the outcome from the engine's Input service.
// The usual path is handle, then a step of the engine, then a query, because presses and releases
// are reported per frame. Googletest builds a new fixture for every test, so keys held in one do
// not reach the next. The virtual controller test goes through PadFeed instead of handle.
class SdlInputTest : public ::testing::Test {
 public:
  void SetUp() override {
    pump = &engine::install_sdl_input(e);
    input = e.service<engine::Input>();
    e.load_empty_scene();
  }
  void key(SDL_EventType type, SDL_Keycode code) {
    // Zeroed first, so the fields a test leaves unset hold no stray values.
    SDL_Event ev{};
    ev.type = type;
    ev.key.keysym.sym = code;
    pump->handle(ev);
  }
  engine::Engine e;
  engine::SdlInput* pump = nullptr;
  engine::Input* input = nullptr;
};

TEST_F(SdlInputTest, KeysArriveByTheirLowerCaseSdlNames) {
  key(SDL_KEYDOWN, SDLK_LSHIFT);
  key(SDL_KEYDOWN, SDLK_e);
  e.step(1.f / 60);
  EXPECT_TRUE(input->key_down("left shift"));
  EXPECT_TRUE(input->key_down("e"));
  // Only e is released. Left shift gets no further event and must still read as held a frame
  // later, which shows that held state outlives the frame of the press.
  key(SDL_KEYUP, SDLK_e);
  e.step(1.f / 60);
  EXPECT_TRUE(input->key_up("e"));
  EXPECT_TRUE(input->key("left shift"));
}

TEST_F(SdlInputTest, MouseYCountsUpFromTheBottom) {
  SDL_Event ev{};
  ev.type = SDL_MOUSEMOTION;
  ev.motion.x = 100;
  ev.motion.y = 20;
  pump->handle(ev);
  ev = {};
  ev.type = SDL_MOUSEBUTTONDOWN;
  ev.button.button = SDL_BUTTON_LEFT;
  ev.button.x = 100;
  ev.button.y = 20;
  pump->handle(ev);
  e.step(1.f / 60);
  // SDL counts y down from the top, so 20 there becomes the screen height minus 20 here.
  EXPECT_EQ(input->mouse_position(), engine::Vec2(100, input->screen_size().y - 20));
  EXPECT_TRUE(input->mouse_button_down(0));
}

TEST_F(SdlInputTest, FingersBecomeTouchesWithTheirIds) {
  SDL_Event ev{};
  ev.type = SDL_FINGERDOWN;
  ev.tfinger.fingerId = 7;
  ev.tfinger.x = 0.25f;
  ev.tfinger.y = 0.75f;
  pump->handle(ev);
  e.step(1.f / 60);
  const engine::Touch* t = input->touch(7);
  ASSERT_NE(t, nullptr);
  EXPECT_NEAR(t->position.x, 0.25f * input->screen_size().x, 1e-3f);
  // SDL gives finger positions as fractions of the window, from the top: 0.75 down is 0.25 up,
  // times the height.
  EXPECT_NEAR(t->position.y, 0.25f * input->screen_size().y, 1e-3f);
}

TEST_F(SdlInputTest, ClosingTheWindowQuits) {
  SDL_Event ev{};
  ev.type = SDL_QUIT;
  pump->handle(ev);
  // Checked with no step in between, so the request must be set while the event is handled.
  EXPECT_TRUE(e.quit_requested());
}

}  // namespace

namespace {

TEST_F(SdlInputTest, LosingTheFocusOrMinimisingReleasesTheKeysAndIsSeenOnce) {
  for (const SDL_WindowEventID what : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED}) {
    // No key-up for w is ever sent; the release has to come from the window event. The second
    // round presses w again on the same engine.
    key(SDL_KEYDOWN, SDLK_w);
    e.step(1.f / 60);
    SDL_Event ev{};
    ev.type = SDL_WINDOWEVENT;
    ev.window.event = static_cast<Uint8>(what);
    pump->handle(ev);
    e.step(1.f / 60);
    EXPECT_TRUE(input->focus_lost()) << int(what);
    EXPECT_FALSE(input->key("w")) << int(what) << ": a key held while switching away stays up";
    // One more frame without events: the loss is reported for a single frame and then clears.
    e.step(1.f / 60);
    EXPECT_FALSE(input->focus_lost()) << int(what);
  }
}

// The whole road a scripted pad takes in a window: SDL's virtual joystick is
// plugged in, opened as a GameController, read, and unplugged.
TEST_F(SdlInputTest, AVirtualControllerIsPluggedInReadAndUnplugged) {
  auto* feed = e.service<engine::PadFeed>();
  ASSERT_NE(feed, nullptr);
  std::string error;
  // Gives the pad up to ten frames to appear, stopping early once it is ready. Running out of
  // frames may leave error empty, so the connection is asserted separately.
  for (int i = 0; i < 10 && !feed->ready(error); ++i) e.step(1.f / 60);
  ASSERT_TRUE(error.empty()) << error;
  ASSERT_TRUE(input->gamepad().connected());
  feed->set_button("a", true);
  feed->set_axis("lefty", -1.f);
  // A raw joystick axis is centred on 0 while a controller trigger rests at 0, so an unconverted 0
  // could read as half pulled.
  feed->set_axis("righttrigger", 0.f);
  e.step(1.f / 60);
  e.step(1.f / 60);
  EXPECT_TRUE(input->gamepad().button("a"));
  EXPECT_NEAR(input->gamepad().axis("lefty"), -1.f, 1e-3f);
  EXPECT_NEAR(input->gamepad().axis("righttrigger"), 0.f, 1e-3f) << "a trigger at rest";
  feed->set_button("a", false);
  e.step(1.f / 60);
  e.step(1.f / 60);
  EXPECT_FALSE(input->gamepad().button("a"));
  // Unplugged: every joystick goes, and with it the controller.
  for (int i = SDL_NumJoysticks(); i-- > 0;)
    if (SDL_JoystickIsVirtual(i)) SDL_JoystickDetachVirtual(i);
  // The loop counts down because detaching a device shifts the indices after it. Frames must then
  // run for the removal to reach Input.
  e.step(1.f / 60);
  e.step(1.f / 60);
  EXPECT_FALSE(input->gamepad().connected());
}

}  // namespace
