// The touch stick's size and opacity in the shipped touch scene: the stick and
// its knob grow and fade together, and a finger at the edge of the stick as it
// is drawn still pushes it as far as it goes.
#include <gtest/gtest.h>

#include <memory>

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
