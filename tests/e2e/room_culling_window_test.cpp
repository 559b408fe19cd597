// The game scene in a window from every fixed view of the viewpoints and the
// gallery (and the freezer door open, and inside the crouch duct): leaving out
// what the rooms' doorways cannot show changes not one pixel of the picture.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/render/renderer.h"
#include "support/windowed_game.h"

namespace {

struct View {
  std::string name;
  engine::Vec3 at;
  float yaw;
  bool door_open = false;
  float eye_y = 0.f;  // the eye's height where the view is not the standing player's (0: it is)
};

// A crouched eye above the floor: the player's camera (1.65 m up) less the crouch's half metre.
constexpr float kCrouchedEye = 1.15f;

std::vector<View> fixed_views() {
  std::vector<View> out;
  for (const char* file : {"/tools/viewpoints.json", "/tools/gallery.json"}) {
    std::ifstream in(std::string(FD_SOURCE_DIR) + file);
    const nlohmann::json views = nlohmann::json::parse(in).at("views");
    for (const auto& v : views) {
      const engine::Vec3 at{v["at"][0].get<float>(), v["at"][1].get<float>(), v["at"][2].get<float>()};
      const float eye_y = v.value("crouch", false) ? at.y + kCrouchedEye : 0.f;
      out.push_back({v.at("name").get<std::string>(), at, v.value("yaw", 0.f), false, eye_y});
    }
  }
  out.push_back({"the freezer door open, from the warehouse", {0.f, 1.f, -11.f}, 0.f, true});
  out.push_back({"the freezer door open, from inside", {1.f, 1.f, 3.f}, 170.f, true});
  // Crouched in the duct, where a standing eye would be above its roof.
  out.push_back({"in the crouch duct, toward the secret room", {-24.f, 1.f, 25.f}, 0.f, true, 1.f + kCrouchedEye});
  out.push_back({"in the crouch duct, toward the freezer", {-24.f, 1.f, 29.f}, 180.f, true, 1.f + kCrouchedEye});
  return out;
}

TEST(RoomCullingWindow, EveryFixedViewIsThePictureWithoutIt) {
  test::WindowedGame game;
  engine::Engine& e = game.engine;
  e.random().reseed(1);
  try {
    game.open();
  } catch (const std::exception& err) {
    GTEST_SKIP() << "no GL 3.3 context for drawing tests (run under xvfb-run): " << err.what();
  }
  e.load_scene_now("scene_gamePC");
  auto& renderer = *e.service<engine::Renderer>();
  renderer.keep_frame = true;
  engine::GameObject* player = e.scene()->find_with_tag("Player");
  engine::GameObject* door = e.scene()->find("pintu_freezer");
  ASSERT_TRUE(player && door);
  auto* door_animator = door->get<engine::Animator>();
  ASSERT_TRUE(door_animator);
  int culled_somewhere = 0;
  bool open = false;
  for (const View& v : fixed_views()) {
    SCOPED_TRACE(v.name);
    if (v.door_open != open) {  // the door slides as the story moves it
      door_animator->set_int("aksi", v.door_open ? 1 : 2);
      for (int i = 0; i < 150; ++i) e.step(1.f / 60.f);
      open = v.door_open;
    }
    player->transform().set_position(v.at);
    player->transform().set_euler_angles({0.f, v.yaw, 0.f});
    for (int i = 0; i < 3; ++i) e.step(1.f / 60.f);  // the view follows the player
    if (v.eye_y > 0.f) {
      engine::GameObject* eye = e.scene()->find_with_tag("MainCamera");
      ASSERT_TRUE(eye);
      eye->transform().set_position({v.at.x, v.eye_y, v.at.z});
    }
    // The same frame drawn twice: what was left out cannot have shown.
    renderer.room_culling = true;
    renderer.render();
    const std::vector<uint8_t> culled = renderer.read_frame();
    const int culled_draws = renderer.stats().draw_calls;
    renderer.room_culling = false;
    renderer.render();
    const std::vector<uint8_t> whole = renderer.read_frame();
    ASSERT_EQ(culled.size(), whole.size());
    size_t differ = 0;
    for (size_t i = 0; i < culled.size(); ++i) differ += culled[i] != whole[i];
    EXPECT_EQ(differ, 0u) << "channels that differ";
    culled_somewhere += culled_draws < renderer.stats().draw_calls;
  }
  EXPECT_GT(culled_somewhere, 3) << "views where the rooms left something out";
}

}  // namespace
