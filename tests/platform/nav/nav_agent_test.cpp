#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/type_registry.h"
#include "platform/nav/nav_agent.h"
#include "platform/nav/nav_system.h"
#include "platform/nav/register.h"
#include "platform/physics/collider.h"
#include "platform/physics/register.h"

namespace {

using engine::Vec3;

// A 20 x 20 floor with a wall across the middle that leaves a gap at z > 5.
class Navigation : public ::testing::Test {
 protected:
  Navigation() {
    engine::register_physics_components(engine::component_registry());
    engine::register_nav_components(engine::component_registry());
    engine::install_physics(e);
    engine::install_nav(e);
    scene = &e.load_empty_scene();
    box("floor", Vec3(0, -0.5f, 0), Vec3(20, 1, 20));
    box("wall", Vec3(0, 1.5f, -2.5f), Vec3(0.5f, 3, 15));
  }
  void box(const char* name, Vec3 pos, Vec3 size) {
    auto& o = scene->create_object(name);
    o.transform().set_position(pos);
    o.add<engine::BoxCollider>().size = size;
  }
  engine::NavAgent& agent(Vec3 at) {
    auto& o = scene->create_object("agent");
    o.transform().set_position(at);
    auto& a = o.add<engine::NavAgent>();
    a.speed = 3.5f;
    return a;
  }
  void run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) e.step(1.f / 60.f);
  }
  engine::NavMesh& mesh() { return engine::NavSystem::of(*scene).mesh(); }

  engine::Engine e;
  engine::Scene* scene = nullptr;
};

TEST_F(Navigation, PathGoesRoundTheWall) {
  auto path = mesh().find_path(Vec3(-6, 0, -4), Vec3(6, 0, -4));
  ASSERT_GE(path.size(), 3u);
  bool through_gap = false;
  for (const Vec3& p : path) through_gap |= p.z > 5.f;
  EXPECT_TRUE(through_gap);
  EXPECT_NEAR(path.back().x, 6.f, 0.1f);
}

TEST_F(Navigation, AgentWalksRoundTheWallAndStopsShort) {
  auto& a = agent(Vec3(-6, 0, -4));
  a.stopping_distance = 1.f;
  run(0.1f);
  ASSERT_TRUE(a.set_destination(Vec3(6, 0, -4)));
  const float start = a.remaining_distance();
  EXPECT_GT(start, 20.f);  // round the wall, not through it
  float max_z = -10.f;
  float last = start;
  bool falling = true;
  for (int i = 0; i < 60 * 12; ++i) {
    e.step(1.f / 60.f);
    const float now = a.remaining_distance();
    falling &= now <= last + 0.02f;  // corners may round by a hair
    last = now;
    max_z = std::max(max_z, a.object().transform().position().z);
  }
  EXPECT_TRUE(falling);
  EXPECT_GT(max_z, 5.f);
  EXPECT_NEAR(a.remaining_distance(), 1.f, 0.1f);
  EXPECT_NEAR(glm::length(a.velocity()), 0.f, 0.05f);
  const Vec3 at = a.object().transform().position();
  EXPECT_NEAR(glm::length(Vec3(at.x - 6, 0, at.z + 4)), 1.f, 0.15f);
}

TEST_F(Navigation, DestinationOffTheMeshGoesToItsNearestPoint) {
  auto& a = agent(Vec3(5, 0, 0));
  ASSERT_TRUE(a.set_destination(Vec3(5, 0, 15)));
  EXPECT_LT(a.destination().z, 10.f);
  EXPECT_GT(a.destination().z, 9.f);
  run(5.f);
  EXPECT_NEAR(a.object().transform().position().z, a.destination().z, 0.1f);
}

// Callers test arrival with remaining_distance() <= stopping_distance; it must
// pass once the agent comes to rest, also where the destination is out of
// reach (inside the wall) and the path ends at the nearest reachable point.
TEST_F(Navigation, AgentAtRestHasArrivedEvenShortOfAnUnreachableDestination) {
  struct Case {
    Vec3 destination;
    float stopping_distance;
  };
  const Case cases[] = {
      {Vec3(6, 0, -4), 0.6f},      // open floor beyond the wall
      {Vec3(0, 0, -4), 0.6f},      // inside the wall
      {Vec3(0, 0, -4), 0.f},       // inside the wall, no stopping distance
      {Vec3(0.1f, 0, 2), 1.3f},    // inside the wall, from the other side of the gap
      {Vec3(-3, 0.05f, -6), 0.25f},  // a hair above the floor
  };
  for (const Case& c : cases) {
    auto& a = agent(Vec3(-6, 0, -4));
    a.stopping_distance = c.stopping_distance;
    run(0.1f);
    ASSERT_TRUE(a.set_destination(c.destination));
    run(12.f);
    EXPECT_LE(a.remaining_distance(), a.stopping_distance) << c.destination.x << "," << c.destination.z;
    EXPECT_NEAR(glm::length(a.velocity()), 0.f, 1e-3f);
    scene->destroy(a.object());
    e.step(1.f / 60.f);
  }
}

TEST_F(Navigation, StoppedOrSlowAgentsStayAndTurnTowardMotion) {
  auto& a = agent(Vec3(5, 0, 0));
  a.set_destination(Vec3(5, 0, -8));
  a.is_stopped = true;
  run(1.f);
  EXPECT_NEAR(a.object().transform().position().z, 0.f, 1e-3f);
  a.is_stopped = false;
  a.speed = 0.f;
  run(1.f);
  EXPECT_NEAR(a.object().transform().position().z, 0.f, 1e-3f);
  a.speed = 3.5f;
  run(1.f);
  EXPECT_LT(a.object().transform().position().z, -1.f);
  EXPECT_NEAR(a.object().transform().forward().z, -0.5f, 0.05f);  // 120 of the 180 degrees from +z
  run(0.6f);
  EXPECT_NEAR(a.object().transform().forward().z, -1.f, 0.01f);
}

// A person who sat down (agent off) and stands up again (agent on) walks to
// his new destination even if he had been stopped before sitting.
TEST_F(Navigation, SwitchedOffAndOnAnAgentStartsAfreshButDeactivationKeepsItsState) {
  auto& a = agent(Vec3(5, 0, 0));
  a.set_destination(Vec3(5, 0, -8));
  a.is_stopped = true;
  a.object().set_active(false);
  a.object().set_active(true);
  EXPECT_TRUE(a.is_stopped);
  EXPECT_TRUE(a.has_path());

  a.set_enabled(false);
  EXPECT_FALSE(a.has_path());
  a.set_enabled(true);
  a.set_destination(Vec3(5, 0, -8));
  run(1.f);
  EXPECT_LT(a.object().transform().position().z, -1.f);
}

TEST_F(Navigation, WarpPutsTheAgentOnTheMesh) {
  auto& a = agent(Vec3(0));
  ASSERT_TRUE(a.warp(Vec3(-5, 3, 3)));
  EXPECT_NEAR(a.object().transform().position().y, 0.f, 0.3f);
  EXPECT_FALSE(a.has_path());
  EXPECT_FLOAT_EQ(a.remaining_distance(), 0.f);
}

}  // namespace

namespace {

// The game scene is loaded again after every death: its nav mesh is built once a run.
TEST_F(Navigation, TheSameLevelLoadedAgainReusesItsMeshAndAChangedOneIsBuilt) {
  auto level = [&](float wall_z) {
    scene = &e.load_empty_scene();
    box("floor", Vec3(0, -0.5f, 0), Vec3(20, 1, 20));
    box("wall", Vec3(0, 1.5f, wall_z), Vec3(0.5f, 3, 15));
    mesh();
    return engine::NavSystem::of(*scene).reused();
  };
  level(-2.5f);
  EXPECT_TRUE(level(-2.5f)) << "same triangles, same mesh";
  EXPECT_FALSE(level(-3.5f)) << "a moved wall is a new level";
  EXPECT_EQ(mesh().find_path(Vec3(-6, 0, -4), Vec3(6, 0, -4)).empty(), false);
}

}  // namespace
