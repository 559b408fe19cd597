#include <functional>

#include "physics_fixture.h"

namespace physics_test {
namespace {

class TriggerEvents : public PhysicsTest {
 protected:
  // A zone at x = 5 and a player capsule walked along x one unit per step.
  void SetUp() override {
    floor();
    zone = &box("zone", Vec3(5, 1, 0), Vec3(2, 2, 2), 0, true);
    zone_log = &zone->object().add<EventLog>();
    player = &controller("player", Vec3(0, 0, 0));
    player_log = &player->object().add<EventLog>();
  }
  void walk_to(float x) {
    player->object().transform().set_position(Vec3(x, 0, 0));
    step();
  }

  engine::BoxCollider* zone = nullptr;
  EventLog* zone_log = nullptr;
  engine::CharacterController* player = nullptr;
  EventLog* player_log = nullptr;
};

TEST_F(TriggerEvents, WalkingThroughSendsEnterStayExitToBothSides) {
  for (float x : {0.f, 5.f, 5.2f, 5.4f, 9.f, 9.f}) walk_to(x);
  const std::vector<std::string> player_expected{"enter:zone", "stay:zone", "stay:zone", "exit:zone"};
  const std::vector<std::string> zone_expected{"enter:player", "stay:player", "stay:player", "exit:player"};
  EXPECT_EQ(player_log->events, player_expected);
  EXPECT_EQ(zone_log->events, zone_expected);
}

struct MidContact {
  const char* what;
  std::function<void(engine::BoxCollider&)> change;
  int player_exits;  // exits the player hears
  int zone_exits;    // exits the zone's own object hears
};

TEST_F(TriggerEvents, LeavingTheWorldWhileTouchingSendsOneExit) {
  const MidContact cases[] = {
      {"deactivated", [](engine::BoxCollider& z) { z.object().set_active(false); }, 1, 0},
      {"disabled", [](engine::BoxCollider& z) { z.set_enabled(false); }, 1, 1},
      {"made solid", [](engine::BoxCollider& z) { z.set_trigger(false); }, 1, 1},
      {"removed", [](engine::BoxCollider& z) { z.object().remove(z); }, 1, 1},
      {"destroyed", [](engine::BoxCollider& z) { z.scene().destroy(z.object()); }, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto& z = box(std::string("zone_") + c.what, Vec3(20, 1, 0), Vec3(2), 0, true);
    auto& log = z.object().add<EventLog>();
    player_log->events.clear();
    walk_to(20.f);
    walk_to(20.f);
    c.change(z);
    walk_to(20.f);
    walk_to(20.f);
    const std::string name = z.object().name();
    EXPECT_EQ(player_log->count("enter:" + name), 1);
    EXPECT_EQ(player_log->count("exit:" + name), c.player_exits);
    EXPECT_EQ(log.count("exit:player"), c.zone_exits);
    walk_to(0.f);
  }
}

// A player standing still hears the zone come and go as the zone itself
// changes: only a pair where neither side changed may keep its last answer.
// Each change leaves the zone's bounding box over the player, so only the
// shapes themselves tell.
TEST_F(TriggerEvents, StandingStillSeesTheVolumeChange) {
  struct Case {
    const char* what;
    std::function<void(engine::SphereCollider&)> change;
    const char* heard;  // what the player hears at the step after the change
  };
  const Case cases[] = {
      {"nothing", [](engine::SphereCollider&) {}, "stay"},
      {"moved", [](engine::SphereCollider& z) { z.object().transform().set_position(Vec3(22, 1, 2)); }, "exit"},
      {"shrunk", [](engine::SphereCollider& z) { z.radius = 1.f; }, "exit"},
      {"centre moved", [](engine::SphereCollider& z) { z.center = Vec3(0.75f, 0, 0.75f); }, "exit"},
      {"given a parent elsewhere",
       [](engine::SphereCollider& z) {
         auto& away = z.scene().create_object("away");
         away.transform().set_position(Vec3(0.75f, 0, 0.75f));
         z.object().set_parent(&away, false);
       },
       "exit"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The player's capsule at x = 20 reaches into the sphere's side.
    auto& o = scene->create_object(std::string("zone_") + c.what);
    o.transform().set_position(Vec3(21.25f, 1, 1.25f));
    auto& z = o.add<engine::SphereCollider>();
    z.radius = 2.f;
    z.is_trigger = true;
    walk_to(20.f);
    walk_to(20.f);
    player_log->events.clear();
    c.change(z);
    step();
    const std::string name = o.name();
    EXPECT_EQ(player_log->count(std::string(c.heard) + ":" + name), 1) << testing::PrintToString(player_log->events);
    walk_to(0.f);
    scene->destroy(o);
    step();
  }
}

// A volume taken away and another put in the same place at once is a new
// pair: the old one ends, the new one begins.
TEST_F(TriggerEvents, VolumeReplacedInPlaceIsANewPair) {
  auto* first = &box("first", Vec3(20, 1, 0), Vec3(2), 0, true);
  walk_to(20.f);
  walk_to(20.f);
  scene->destroy(first->object());
  box("second", Vec3(20, 1, 0), Vec3(2), 0, true);
  walk_to(20.f);
  walk_to(20.f);
  EXPECT_EQ(player_log->count("exit:first"), 1);
  EXPECT_EQ(player_log->count("enter:second"), 1);
  EXPECT_EQ(player_log->count("stay:second"), 1);
}

TEST_F(TriggerEvents, RenamedVolumeReportsItsNewName) {
  walk_to(5.f);
  zone->object().set_name("TTTTTTTT");
  walk_to(5.f);
  walk_to(9.f);
  const std::vector<std::string> expected{"enter:zone", "stay:TTTTTTTT", "exit:TTTTTTTT"};
  EXPECT_EQ(player_log->events, expected);
}

// The contact pools hold a few hundred pairs; a crowd beyond them still hears every enter.
TEST_F(TriggerEvents, MorePairsThanThePoolsHoldAllReport) {
  constexpr int kZones = 700;
  std::vector<EventLog*> logs;
  for (int i = 0; i < kZones; ++i) {
    auto& z = box("crowd_" + std::to_string(i), Vec3(40, 1, 0), Vec3(2), 0, true);
    logs.push_back(&z.object().add<EventLog>());
  }
  walk_to(40.f);
  walk_to(40.f);
  int entered = 0;
  for (const EventLog* log : logs) entered += log->count("enter:player");
  EXPECT_EQ(entered, kZones);
  EXPECT_EQ(player_log->count("enter:crowd_0") + player_log->count("enter:crowd_699"), 2);
}

TEST_F(TriggerEvents, StaticCollidersNeverReport) {
  box("crate", Vec3(5, 1, 0), Vec3(1));  // a level piece inside the zone
  step(3);
  EXPECT_TRUE(zone_log->events.empty());
}

TEST_F(TriggerEvents, RigidBodiesCountAndDisabledReceiversHearNothing) {
  auto& ball = scene->create_object("ball");
  ball.transform().set_position(Vec3(5, 1, 0));
  ball.add<engine::SphereCollider>().radius = 0.3f;
  ball.add<engine::Rigidbody>().is_kinematic = true;
  zone_log->set_enabled(false);
  step();
  auto* ball_log = &ball.add<EventLog>();
  step();
  EXPECT_EQ(ball_log->count("stay:zone"), 1);
  EXPECT_TRUE(zone_log->events.empty());
}

}  // namespace
}  // namespace physics_test
