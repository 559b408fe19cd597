// SDL events reaching engine::Input (the event pump lives in input/sdl_input;
// its tests sit with the window they belong to). Events are made by hand, so
// no display is needed.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/input/sdl_input.h"

namespace {

class SdlInputTest : public ::testing::Test {
 public:
  void SetUp() override {
    pump = &engine::install_sdl_input(e);
    input = e.service<engine::Input>();
    e.load_empty_scene();
  }
  void key(SDL_EventType type, SDL_Keycode code) {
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
  EXPECT_NEAR(t->position.y, 0.25f * input->screen_size().y, 1e-3f);
}

TEST_F(SdlInputTest, ClosingTheWindowQuits) {
  SDL_Event ev{};
  ev.type = SDL_QUIT;
  pump->handle(ev);
  EXPECT_TRUE(e.quit_requested());
}

}  // namespace
