// The bot's way round a monster: over known spots, keeping out of every
// region, and never through a shut door (the nav mesh leaves doors out).
#include <gtest/gtest.h>

#include <algorithm>

#include "app/steering.h"
#include "platform/core/engine.h"
#include "platform/core/type_registry.h"
#include "platform/input/input.h"
#include "platform/nav/nav_system.h"
#include "platform/nav/register.h"
#include "platform/physics/collider.h"
#include "platform/physics/register.h"
#include "platform/physics/rigidbody.h"
#include "platform/settings/player_settings.h"

namespace {

using engine::Vec3;

// A 20 x 20 floor, split by a wall along x = 0 with a gap at each end (z > 6 and z < -6).
class WayRound : public ::testing::Test {
 protected:
  WayRound() {
    engine::register_physics_components(engine::component_registry());
    engine::register_nav_components(engine::component_registry());
    engine::install_physics(e);
    engine::install_nav(e);
    scene = &e.load_empty_scene();
    box("floor", Vec3(0, -0.5f, 0), Vec3(20, 1, 20));
    box("wall", Vec3(0, 1.5f, 0), Vec3(0.5f, 3, 12));
  }
  engine::GameObject& box(const char* name, Vec3 pos, Vec3 size) {
    auto& o = scene->create_object(name);
    o.transform().set_position(pos);
    o.add<engine::BoxCollider>().size = size;
    return o;
  }
  // A sliding door leaf: it moves, so the nav mesh is built without it.
  void door(Vec3 pos) { box("pintu_geser", pos, Vec3(0.3f, 3, 4)).add<engine::Rigidbody>().is_kinematic = true; }
  static bool through_far_gap(const std::vector<Vec3>& path) {
    return std::any_of(path.begin(), path.end(), [](const Vec3& p) { return p.z < -6.f; });
  }
  // The whole way as the nav mesh walks it, from `from` through the points.
  std::vector<Vec3> walked(Vec3 from, const std::vector<Vec3>& points) {
    std::vector<Vec3> all{from};
    for (const Vec3& p : points) {
      const auto leg = engine::NavSystem::of(*scene).mesh().find_path(all.back(), p);
      all.insert(all.end(), leg.begin() + 1, leg.end());
    }
    return all;
  }

  engine::Engine e;
  engine::Scene* scene = nullptr;
  const Vec3 from{-6, 0, 7}, to{6, 0, 7};
  const std::vector<Vec3> spots{{-6, 0, -8}, {6, 0, -8}, {-8, 0, 0}};
};

TEST_F(WayRound, AMonsterInTheNearGapSendsTheWayThroughTheFarOne) {
  const app::Steering steering(e);
  const app::KeepClear monster{Vec3(0, 0, 8), 3.f};
  const auto way = steering.way_round(from, to, {monster}, spots);
  ASSERT_FALSE(way.empty());
  EXPECT_NEAR(way.back().x, to.x, 1e-3f);
  EXPECT_NEAR(way.back().z, to.z, 1e-3f);
  const auto path = walked(from, way);
  EXPECT_GE(app::Steering::closest_approach(path, monster.centre), monster.radius);
  EXPECT_TRUE(through_far_gap(path));
}

// Where the door leaf stands decides whether the near gap is a way.
struct DoorCase {
  const char* what;
  Vec3 leaf;
  bool near_gap_open;
};

class DoorInTheNearGap : public WayRound, public ::testing::WithParamInterface<DoorCase> {};

TEST_P(DoorInTheNearGap, WaysGoThroughItOnlyWhenItIsOpen) {
  door(GetParam().leaf);
  const app::Steering steering(e);
  EXPECT_EQ(!steering.open_path(from, to).empty(), GetParam().near_gap_open);
  const auto way = steering.way_round(from, to, {}, spots);
  ASSERT_FALSE(way.empty());
  EXPECT_EQ(through_far_gap(walked(from, way)), !GetParam().near_gap_open);
}

INSTANTIATE_TEST_SUITE_P(Leaves, DoorInTheNearGap,
                         ::testing::Values(DoorCase{"shut across the gap", Vec3(0, 1.5f, 8), false},
                                           DoorCase{"slid into the wall", Vec3(0, 1.5f, 3), true}),
                         [](const ::testing::TestParamInfo<DoorCase>& leaf) {
                           return leaf.param.near_gap_open ? std::string("SlidOpen") : std::string("Shut");
                         });

TEST_F(WayRound, AWalkGoesRoundEveryRegionItsPathEnters) {
  auto& player = scene->create_object("player");
  player.set_tag("Player");
  player.transform().set_position(from);
  app::Steering steering(e);
  const std::vector<app::KeepClear> regions{{Vec3(-3, 0, 7), 1.5f}, {Vec3(3, 0, 7), 1.5f}};
  steering.keep_clear_of(regions);
  ASSERT_FALSE(steering.walk_to(to));
  const auto path = steering.path_ahead();
  ASSERT_GE(path.size(), 2u);
  EXPECT_NEAR(path.back().x, to.x, 1e-3f);
  for (const auto& r : regions) EXPECT_GE(app::Steering::closest_approach(path, r.centre), r.radius);
}

TEST_F(WayRound, NoWayWhenEveryGapIsHeld) {
  const app::Steering steering(e);
  EXPECT_TRUE(steering.way_round(from, to, {{Vec3(0, 0, 8), 3.f}, {Vec3(0, 0, -8), 3.f}}, spots).empty());
}

TEST_F(WayRound, AClearWayNeedsNoDetour) {
  const app::Steering steering(e);
  const auto way = steering.way_round(from, to, {{Vec3(0, 0, -8), 3.f}}, spots);
  ASSERT_EQ(way.size(), 1u);  // straight to the goal
  EXPECT_NEAR(way.back().x, to.x, 1e-3f);
}

// The controls the steering works: the keyboard and mouse as the player set
// them up, or the controller's sticks alone.
struct HandsCase {
  const char* name;
  bool pad;
  std::vector<std::pair<const char*, const char*>> options;
  const char* walk_key;  // held to walk forward; none on the pad
  float down_sign;       // the sign of the mouse's or the right stick's y that looks down
};

class Hands : public WayRound, public ::testing::WithParamInterface<HandsCase> {};

TEST_P(Hands, TurnAndWalkWithTheControlsInUse) {
  const HandsCase& c = GetParam();
  auto& settings = e.services().add(std::make_unique<engine::PlayerSettings>());
  for (const auto& [name, value] : c.options) ASSERT_FALSE(settings.set(name, value)) << name;
  auto& input = e.services().add(std::make_unique<engine::Input>());
  auto& player = scene->create_object("player");
  player.set_tag("Player");
  player.transform().set_position(from);
  auto& eye = scene->create_object("eye");
  eye.set_tag("MainCamera");
  eye.transform().set_position(from + Vec3(0, 1.6f, 0));
  eye.transform().look_at(from + Vec3(0, 1.6f, -7));
  app::Steering steering(e);
  steering.use_pad(c.pad);
  const auto& stick = input.gamepad();

  // Something ahead, to the right and below.
  const Vec3 at = eye.transform().position();
  ASSERT_FALSE(steering.look_at(at + eye.transform().forward() * 5.f + eye.transform().right() * 2.f - Vec3(0, 1, 0)));
  EXPECT_FALSE(steering.step());
  input.begin_frame();
  const engine::Vec2 mouse = input.mouse_delta();
  if (c.pad) {
    EXPECT_EQ(mouse, engine::Vec2(0.f));
    EXPECT_GT(stick.axis("rightx"), 0.f);
    EXPECT_GT(stick.axis("righty") * c.down_sign, 0.f);
  } else {
    EXPECT_FALSE(stick.connected());
    EXPECT_GT(mouse.x, 0.f);
    EXPECT_GT(mouse.y * c.down_sign, 0.f);
  }

  // A walk straight ahead.
  ASSERT_FALSE(steering.walk_to(from + Vec3(0, 0, -6)));
  EXPECT_FALSE(steering.step());
  input.begin_frame();
  EXPECT_FLOAT_EQ(stick.axis("lefty"), c.pad ? -1.f : 0.f);  // the stick pushed all the way forward
  for (const char* key : {"w", "i"}) EXPECT_EQ(input.key(key), std::string(c.walk_key) == key) << key;
  steering.stop();
  input.begin_frame();
  EXPECT_FALSE(input.key(c.walk_key));
  EXPECT_EQ(stick.axis("lefty"), 0.f);
  EXPECT_EQ(stick.axis("rightx"), 0.f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Hands,
    ::testing::Values(HandsCase{"KeyboardAndMouse", false, {}, "w", -1.f},
                      HandsCase{"ReboundAndInverted", false, {{"key_forward", "i"}, {"invert_y", "on"}}, "i", 1.f},
                      HandsCase{"Pad", true, {{"key_forward", "i"}}, "", 1.f},
                      HandsCase{"PadInverted", true, {{"stick_invert_y", "on"}}, "", -1.f}),
    [](const ::testing::TestParamInfo<HandsCase>& p) { return std::string(p.param.name); });

}  // namespace
