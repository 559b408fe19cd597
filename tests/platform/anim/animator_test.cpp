/*
 * Plays small inline controllers on scene objects and checks the state, pose and events that come
 * out. A test builds the objects, attaches an animator, sets parameters and then runs the engine
 * in steps of 0.01 s; parameters take effect only as those steps run. Expected poses come from the
 * key times, so run lengths and track durations have to be changed together.
 */
#include <gtest/gtest.h>

#include "anim_fixture.h"
#include "platform/anim/animated_property.h"

namespace {

using animtest::AnimTest;
using animtest::EventProbe;

// A door on a hinge child: aksi 1 opens (event when open), aksi 2 closes.
const char* kDoor = R"({
  "parameters": {"aksi": {"type": "int"}},
  "states": [
    {"name": "closed"},
    {"name": "open", "duration": 1,
     "tracks": [{"path": "engsel", "property": "rotation", "keys": [[0, [0, 0, 0]], [1, [0, 90, 0]]]}],
     "events": [{"time": 1, "method": "invoke_pintu_terbuka"}]},
    {"name": "close", "duration": 0.5,
     "tracks": [{"path": "engsel", "property": "rotation", "keys": [[0, [0, 90, 0]], [0.5, [0, 0, 0]]]}]}
  ],
  "transitions": [
    {"from": "any", "to": "open", "when": [{"parameter": "aksi", "op": "equals", "value": 1}]},
    {"from": "any", "to": "close", "when": [{"parameter": "aksi", "op": "equals", "value": 2}]}
  ]})";

// Local yaw, so a turn of the parent object would not count.
float yaw_of(engine::GameObject& o) { return o.transform().local_euler_angles().y; }

TEST_F(AnimTest, AksiValuesChooseStatesAndTheLastPoseHolds) {
  struct Case {
    int aksi;
    float after;
    const char* state;
    float yaw;
  };
  // Opening takes 1 s from 0 to 90, so 0.5 s gives 45; closing takes 0.5 s from 90 to 0, so 0.25 s
  // gives 45. The 3 s and 2 s cases run past the end of their state and must keep its last key.
  const Case cases[] = {
      {0, 0.5f, "closed", 0.f}, {1, 0.5f, "open", 45.f}, {1, 3.f, "open", 90.f}, {2, 0.25f, "close", 45.f}, {2, 2.f, "close", 0.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "aksi " << c.aksi << " after " << c.after);
    // The scene is shared by all the cases, so doors of the same name pile up in it; each animator
    // must move the hinge below its own door.
    auto& door = scene->create_object("pintu");
    auto& hinge = scene->create_object("engsel", &door);
    // Starts the closing door at the angle where its track begins.
    if (c.aksi == 2) hinge.transform().set_local_euler_angles({0.f, 90.f, 0.f});
    auto& a = animator_on(door, kDoor);
    a.set_int("aksi", c.aksi);
    run(c.after);
    EXPECT_EQ(a.state_name(), c.state);
    // The tolerance is less than one frame of opening, which is 0.9 degrees, so a state that
    // starts a frame late fails.
    EXPECT_NEAR(yaw_of(hinge), c.yaw, 0.6f);
  }
}

TEST_F(AnimTest, EventsFireOnceInAHeldStateAndEachCycleInALoop) {
  auto& door = scene->create_object("pintu");
  scene->create_object("engsel", &door);
  auto& probe = door.add<EventProbe>();
  auto& a = animator_on(door, kDoor);
  a.set_int("aksi", 1);
  // The event sits at the very end of the 1 s state, which is then held for 2 s more. aksi stays 1
  // all that time, so the transition from any keeps matching; it must not restart the state it is
  // already in.
  run(3.f);
  EXPECT_EQ(probe.heard, std::vector<std::string>{"invoke_pintu_terbuka"});

  auto& radio = scene->create_object("radio");
  auto& heard = radio.add<EventProbe>();
  animator_on(radio, R"({"states": [{"name": "hum", "duration": 1, "loop": true,
                          "events": [{"time": 0.5, "method": "bunyi", "arg": 7}]}]})");
  // With a cycle of 1 s the event falls at 0.5, 1.5 and 2.5 s, so 2.6 s holds three. The arg from
  // the controller arrives as the method's int.
  run(2.6f);
  EXPECT_EQ(heard.heard, (std::vector<std::string>{"bunyi 7", "bunyi 7", "bunyi 7"}));
}

TEST_F(AnimTest, BlendCrossFadesFromThePoseTheStateWasLeftIn) {
  auto& hand = scene->create_object("tangan");
  auto& a = animator_on(hand, R"({
    "states": [{"name": "down", "tracks": [{"property": "position", "keys": [[0, [0, 0, 0]]]}]},
               {"name": "up", "tracks": [{"property": "position", "keys": [[0, [0, 1, 0]]]}]}],
    "transitions": [{"from": "down", "to": "up", "when": [{"parameter": "naik", "op": "true"}], "blend": 0.5}]})");
  run(0.1f);
  // This controller declares no parameters, so naik exists only through being set here.
  a.set_bool("naik", true);
  run(0.25f);
  EXPECT_TRUE(a.in_transition());
  // 0.25 s is half of the 0.5 s blend, so y is half way from 0 to 1. One frame moves it by 0.02,
  // which the tolerance allows for.
  EXPECT_NEAR(hand.transform().local_position().y, 0.5f, 0.03f);
  run(0.5f);
  EXPECT_FALSE(a.in_transition());
  EXPECT_FLOAT_EQ(hand.transform().local_position().y, 1.f);
}

TEST_F(AnimTest, ConditionsTriggersAndExitTimesGateTransitions) {
  auto& o = scene->create_object("tuas");
  auto& a = animator_on(o, R"({
    "parameters": {"tarik": {"type": "trigger"}, "MoveY": {"type": "float"}},
    "states": [{"name": "idle"}, {"name": "pulled", "duration": 1}, {"name": "back"}, {"name": "moving"}],
    "transitions": [
      {"from": "idle", "to": "pulled", "when": [{"parameter": "tarik", "op": "trigger"}]},
      {"from": "pulled", "to": "back", "exit_time": 0.5},
      {"from": "back", "to": "moving", "when": [{"parameter": "MoveY", "op": "greater", "value": 0.1}]},
      {"from": "moving", "to": "idle", "when": [{"parameter": "MoveY", "op": "less", "value": 0.1}]}]})");
  run(0.05f);
  EXPECT_EQ(a.state_name(), "idle");
  a.set_trigger("tarik");
  run(0.05f);
  EXPECT_EQ(a.state_name(), "pulled");
  // About 0.35 s into pulled here, short of its exit time of 0.5; the next 0.3 s passes it. That
  // transition has no condition, so time alone moves it on.
  run(0.3f);
  EXPECT_EQ(a.state_name(), "pulled");  // exit time not yet reached
  run(0.3f);
  EXPECT_EQ(a.state_name(), "back");
  // 0.5 is above the 0.1 limit that back waits for, and the 0 set later is below the limit that
  // leads moving to idle.
  a.set_float("MoveY", 0.5f);
  run(0.05f);
  EXPECT_EQ(a.state_name(), "moving");
  a.set_float("MoveY", 0.f);
  run(0.05f);
  EXPECT_EQ(a.state_name(), "idle");
  run(0.1f);
  EXPECT_EQ(a.state_name(), "idle");  // the trigger was used up
}

TEST_F(AnimTest, PausedGameFreezesAnimation) {
  auto& door = scene->create_object("pintu");
  auto& hinge = scene->create_object("engsel", &door);
  auto& a = animator_on(door, kDoor);
  a.set_int("aksi", 1);
  run(0.5f);
  e.set_time_scale(0.f);
  // At normal speed this second would carry the hinge on to 90.
  run(1.f);
  EXPECT_NEAR(yaw_of(hinge), 45.f, 0.6f);
}

TEST_F(AnimTest, TracksSetActiveFlagsRegisteredPropertiesAndComponentFields) {
  // A single key number arrives in v.x. The factor of 100 shows that the value went through this
  // handler: the last key 1 must read 100, while the plain field track below must read its key 0.5
  // unchanged.
  engine::register_animated_property("Test.glow", [](engine::GameObject& o, const engine::Vec4& v, int) {
    o.get<EventProbe>()->brightness = v.x * 100.f;
  });
  auto& panel = scene->create_object("panel");
  auto& overlay = scene->create_object("overlay", &panel);
  // The animator has to find this child by its path although it is inactive.
  overlay.set_active(false);
  auto& lamp = scene->create_object("lampu", &panel);
  auto& probe = lamp.add<EventProbe>();
  auto& shade = scene->create_object("shade", &panel);
  auto& shade_probe = shade.add<EventProbe>();
  animator_on(panel, R"({"states": [{"name": "show", "duration": 1, "tracks": [
      {"path": "overlay", "property": "active", "keys": [[0, 1]]},
      {"path": "lampu", "property": "Test.glow", "keys": [[0, 0], [1, 1]]},
      {"path": "shade", "property": "EventProbe.brightness", "keys": [[0, 0], [1, 0.5]]}]}]})");
  run(2.f);
  EXPECT_TRUE(overlay.active_self());
  EXPECT_FLOAT_EQ(probe.brightness, 100.f);
  EXPECT_FLOAT_EQ(shade_probe.brightness, 0.5f);
}

TEST_F(AnimTest, MissingChildrenAndPropertiesAreLoggedOnceNotThrown) {
  auto& o = scene->create_object("pintu");
  animator_on(o, R"({"states": [{"name": "s", "tracks": [
      {"path": "tidak_ada", "property": "position", "keys": [[0, [1, 1, 1]]]},
      {"property": "Nothing.here", "keys": [[0, 1]]}]}]})");
  // Both tracks fail to resolve in each of about 50 frames, yet only one line per track may be
  // logged.
  run(0.5f);
  int lines = 0;
  for (const auto& ev : e.transcript().events())
    if (ev.text.find("animator on 'pintu'") != std::string::npos) ++lines;
  EXPECT_EQ(lines, 2);
}

TEST_F(AnimTest, WalkSwingsLimbsOnlyWhileTheSpeedParameterMoves) {
  auto& body = scene->create_object("temen");
  auto& leg = scene->create_object("kaki_kiri", &body);
  auto& a = animator_on(body, R"({
    "parameters": {"aksi": {"type": "int"}, "speed": {"type": "float", "default": 0}},
    "states": [{"name": "idle"},
               {"name": "walk", "type": "walk", "speed_parameter": "speed", "cycles_per_second": 1,
                "limbs": [{"path": "kaki_kiri", "axis": [1, 0, 0], "amplitude": 30}]}],
    "transitions": [{"from": "any", "to": "walk", "when": [{"parameter": "aksi", "op": "equals", "value": 1}]},
                    {"from": "any", "to": "idle", "when": [{"parameter": "aksi", "op": "equals", "value": 0}]}]})");
  a.set_int("aksi", 1);
  // The state is already walk here, but at speed 0 the leg has to stay at its rest rotation, the
  // identity.
  run(0.5f);
  EXPECT_LT(engine::angle_between(leg.transform().local_rotation(), engine::Quat(1, 0, 0, 0)), 0.01f);
  a.set_float("speed", 1.f);
  run(0.25f);  // a quarter cycle: full swing
  EXPECT_NEAR(engine::angle_between(leg.transform().local_rotation(), engine::Quat(1, 0, 0, 0)), 30.f, 2.f);
  // idle has no tracks, so the leg can only get back to rest if leaving walk undoes the swing.
  a.set_int("aksi", 0);
  run(0.05f);
  EXPECT_LT(engine::angle_between(leg.transform().local_rotation(), engine::Quat(1, 0, 0, 0)), 0.01f);  // back at rest
}

TEST_F(AnimTest, ControllersComeFromSceneFilesByName) {
  e.assets().set_root(std::string(FD_SOURCE_DIR) + "/assets");
  auto& door = scene->create_object("pintu");
  auto& a = door.add<engine::Animator>();
  // The controller is loaded by name from the shipped assets. It turns the animated object itself,
  // not a child, and its open pose is 95 degrees.
  a.controller = &e.assets().get<engine::AnimatorController>("door_hinge");
  a.set_int("aksi", 1);
  run(2.f);
  EXPECT_EQ(a.state_name(), "open");
  EXPECT_NEAR(yaw_of(door), 95.f, 0.5f);
}

}  // namespace
