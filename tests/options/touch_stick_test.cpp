// The touch controls' options in the shipped touch scene: at another size and
// opacity the stick and its knob grow and fade together, and a finger at the
// edge of the stick as it is drawn still pushes it as far as it goes; the look
// sensitivity scales how far a drag turns the view.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/input/input.h"
#include "platform/settings/player_settings.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "player/sc_JoyStick.h"
#include "support/headless_game.h"

namespace {

TEST(TouchStick, SizeAndOpacityChangeTheDrawnStickAndItsReachFollows) {
  struct Case {
    const char* size;
    const char* opacity;
  };
  float normal_width = 0;
  for (const Case c : {Case{"1", "1"}, Case{"1.5", "0.5"}, Case{"0.6", "0.2"}}) {
    SCOPED_TRACE(std::string(c.size) + " " + c.opacity);
    test::HeadlessGame g;
    auto& settings = g.engine.services().add(std::make_unique<engine::PlayerSettings>());
    auto& input = *g.engine.service<engine::Input>();
    ASSERT_EQ(settings.set("touch_stick_size", c.size), std::nullopt);
    ASSERT_EQ(settings.set("touch_stick_opacity", c.opacity), std::nullopt);
    g.engine.load_scene_now("Scene_fps_fix");
    g.run(0.3);
    engine::GameObject& stick = *g.engine.scene()->find("joystick");
    engine::GameObject& knob = *g.engine.scene()->find("knob_joystick");
    const engine::Rect drawn = stick.get<engine::UiRect>()->screen_rect();
    if (normal_width == 0) normal_width = drawn.size().x;
    EXPECT_NEAR(drawn.size().x, normal_width * std::stof(c.size), 1.f);
    EXPECT_NEAR(stick.get<engine::Image>()->color.a, 0.55f * std::stof(c.opacity), 1e-4f);
    EXPECT_NEAR(knob.get<engine::Image>()->color.a, 0.8f * std::stof(c.opacity), 1e-4f);
    // A finger nine tenths of the way to the drawn stick's right edge.
    const engine::Vec2 at = drawn.center() + engine::Vec2(drawn.size().x * 0.45f, 0.f);
    input.touch_down(0, at);
    g.run(0.1);
    EXPECT_NEAR(stick.get<game::sc_JoyStick>()->InputDirection.x, 0.9f, 0.02f);
    input.touch_up(0, at);
    g.run(0.1);
  }
}

}  // namespace

namespace {

// How far the touch edition's view turns for one drag across the look area.
float yaw_turned_by_a_drag(const char* sensitivity) {
  test::HeadlessGame g;
  auto& settings = g.engine.services().add(std::make_unique<engine::PlayerSettings>());
  auto& input = *g.engine.service<engine::Input>();
  EXPECT_EQ(settings.set("touch_look_sensitivity", sensitivity), std::nullopt);
  g.engine.load_scene_now("Scene_fps_fix");
  g.run(0.5);
  engine::GameObject& player = *g.engine.scene()->find("Player");
  const float before = engine::to_euler_degrees(player.transform().rotation()).y;
  const engine::Vec2 start = input.screen_size() * engine::Vec2(0.7f, 0.6f);
  input.touch_down(0, start);
  g.run(0.1);
  for (int i = 1; i <= 10; ++i) {
    input.touch_move(0, start + engine::Vec2(4.f * static_cast<float>(i), 0.f));
    g.run(1.f / 60.f);
  }
  input.touch_up(0, start + engine::Vec2(40.f, 0.f));
  g.run(0.1);
  float turned = engine::to_euler_degrees(player.transform().rotation()).y - before;
  if (turned > 180.f) turned -= 360.f;
  if (turned < -180.f) turned += 360.f;
  return turned;
}

TEST(TouchLook, TheLookSensitivityScalesHowFarADragTurnsTheView) {
  const float normal = yaw_turned_by_a_drag("1");
  ASSERT_GT(std::abs(normal), 1.f) << "a drag to the right turns the view";
  EXPECT_NEAR(yaw_turned_by_a_drag("2"), 2.f * normal, 0.05f * std::abs(normal));
  EXPECT_NEAR(yaw_turned_by_a_drag("0.5"), 0.5f * normal, 0.05f * std::abs(normal));
}

}  // namespace
