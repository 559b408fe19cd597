// Animator states that play a model's clips on its bones: clip poses at
// chosen times, cross-fades, events at clip times, state changes when a clip
// ends, and a head-aim constraint on a bone.
#include <unistd.h>

#include <filesystem>

#include "anim_fixture.h"
#include "platform/anim/head_aim.h"
#include "platform/core/scene.h"
#include "platform/render/model_instance.h"
#include "platform/render/register.h"
#include "platform/render/render_assets.h"
#include "support/gltf_fixture.h"

namespace {

namespace fs = std::filesystem;
using engine::Vec3;

// wave: lower turns 0 -> 90 degrees about (our) -z over 1 s, upper steps up to y 2 at 0.5 s;
// grow: upper scales 1 -> 2 over 2 s.
constexpr const char* kArmController = R"({
  "parameters": {"aksi": {"type": "int"}},
  "default_state": "wave",
  "states": [
    {"name": "wave", "clip": "arm/wave", "events": [{"time": 0.75, "method": "bunyi", "arg": 7}]},
    {"name": "rest", "clip": "arm/grow", "loop": true, "events": [{"time": 0, "method": "invoke_pintu_terbuka"}]}
  ],
  "transitions": [
    {"from": "wave", "to": "rest", "exit_time": 1.0, "blend": 0.5},
    {"from": "any", "to": "wave", "when": [{"parameter": "aksi", "op": "equals", "value": 1}]}
  ]
})";

class ClipStateTest : public animtest::AnimTest {
 protected:
  void SetUp() override {
    AnimTest::SetUp();
    root = fs::temp_directory_path() / ("fd-clip-test-" + std::to_string(::getpid()));
    fs::create_directories(root / "models");
    ASSERT_TRUE(test::fixture_arm().write((root / "models" / "arm.glb").string()));
    engine::register_render_components(engine::component_registry());
    e.assets().set_root(root.string());
    engine::install_render_assets(e);
    arm = &scene->create_object("arm");
    arm->add<engine::ModelInstance>().model = &e.assets().get<engine::Model>("arm");
    arm->get<engine::ModelInstance>()->build_children();
    probe = &arm->add<animtest::EventProbe>();
    lower = arm->get<engine::ModelInstance>()->find_node("lower");
    upper = arm->get<engine::ModelInstance>()->find_node("upper");
  }
  void TearDown() override { fs::remove_all(root); }

  engine::AnimatorController& clip_controller(const std::string& text) {
    auto c = engine::parse_controller(nlohmann::json::parse(text), "arm.json", &e.assets());
    c->name = "arm_controller";
    return e.assets().add(std::move(c));
  }
  float lower_turn() const { return glm::degrees(glm::angle(lower->transform().local_rotation())); }

  fs::path root;
  engine::GameObject* arm = nullptr;
  engine::GameObject* lower = nullptr;
  engine::GameObject* upper = nullptr;
  animtest::EventProbe* probe = nullptr;
};

TEST_F(ClipStateTest, ClipPosesBonesEventsFireAndTheEndOfTheClipChangesState) {
  auto& a = arm->add<engine::Animator>();
  a.controller = &clip_controller(kArmController);
  EXPECT_FLOAT_EQ(a.controller->states[0].duration, 1.f);  // the clip's length

  run(0.55f);
  EXPECT_EQ(a.state_name(), "wave");
  EXPECT_NEAR(lower_turn(), 49.5f, 1.f);
  EXPECT_NEAR(lower->transform().position().y, 3.f, 1e-4f);  // upper stepped up, lower rides along
  EXPECT_TRUE(probe->heard.empty());

  run(0.25f);
  EXPECT_EQ(probe->heard, std::vector<std::string>{"bunyi 7"});

  // The clip ends at 1 s and the state moves on by itself, firing the new state's event.
  run(0.25f);
  EXPECT_EQ(a.state_name(), "rest");
  EXPECT_TRUE(a.in_transition());
  EXPECT_EQ(probe->heard, (std::vector<std::string>{"bunyi 7", "invoke_pintu_terbuka"}));
  // Mid cross-fade the scale lies between wave's 1 and grow's pose.
  const float mid = upper->transform().local_scale().x;
  EXPECT_GT(mid, 1.f);
  EXPECT_LT(mid, 1.1f);
  run(1.f);
  EXPECT_FALSE(a.in_transition());
  EXPECT_NEAR(upper->transform().local_scale().x, 1.f + (a.state_time() / 2.f), 0.02f);
  // grow does not key lower, so it keeps wave's last pose.
  EXPECT_NEAR(lower_turn(), 90.f, 1.f);
}

TEST_F(ClipStateTest, CrossFadeStartsFromTheCurrentPose) {
  auto& a = arm->add<engine::Animator>();
  a.controller = &clip_controller(R"({
    "parameters": {"aksi": {"type": "int"}},
    "states": [{"name": "still"}, {"name": "wave", "clip": "arm/wave"}],
    "transitions": [{"from": "still", "to": "wave", "when": [{"parameter": "aksi", "op": "equals", "value": 1}], "blend": 0.4}]
  })");
  run(0.1f);
  a.set_int("aksi", 1);
  run(0.2f);  // halfway through the fade, 0.2 s into the clip (18 degrees)
  EXPECT_NEAR(lower_turn(), 9.f, 1.5f);
  run(0.4f);
  EXPECT_NEAR(lower_turn(), 54.f, 1.5f);
}

TEST_F(ClipStateTest, AMissingClipIsAnErrorNamingTheState) {
  try {
    clip_controller(R"({"states": [{"name": "run", "clip": "arm/run"}]})");
    FAIL() << "a controller with a missing clip loaded";
  } catch (const engine::AssetError& err) {
    const std::string what = err.what();
    EXPECT_NE(what.find("arm.json"), std::string::npos) << what;
    EXPECT_NE(what.find("state 'run'"), std::string::npos) << what;
    EXPECT_NE(what.find("no animation named 'run'"), std::string::npos) << what;
  }
}

TEST_F(ClipStateTest, HeadAimTurnsABoneOnTopOfItsClip) {
  auto& a = arm->add<engine::Animator>();
  a.controller = &clip_controller(kArmController);
  auto& target = scene->create_object("target");
  target.transform().set_position(Vec3(-1.f, 1.f, 5.f));  // straight ahead of lower, along +z
  auto& aim = arm->add<engine::HeadAim>();
  aim.constrained = lower;
  aim.target = &target;
  run(0.5f);
  EXPECT_GT(glm::dot(lower->transform().forward(), glm::normalize(target.transform().position() - lower->transform().position())),
            0.999f);
  aim.weight = 0.f;
  run(0.01f);
  EXPECT_NEAR(lower_turn(), 45.f, 1.5f);  // the clip's own pose again
}

}  // namespace
