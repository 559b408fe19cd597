/*
 * Steps a loading scene until a background load lets the game scene in, and records what the
 * progress label said on the way. A witness component copies the label's text late in each frame
 * into a list owned by the fixture, so the record survives the scene switch that removes the
 * label. The number of frames depends on the loading thread, so the tests check the sequence of
 * texts and not their timing.
 */
#include "frontend/LoadAsyncScene.h"

#include <chrono>
#include <thread>
#include <vector>

#include "frontend_fixture.h"
#include "platform/ui/label.h"

namespace {

using frontendtest::FrontendTest;

// Notes each new text of a label after the frame's sequences have run, so the
// text of the very frame the scene switches is seen too.
class LabelWitness : public engine::Component {
 public:
  engine::Label* label = nullptr;
  std::vector<std::string>* seen = nullptr;
  void late_update() override {
    // Only changes are noted, so a text that stays for many frames counts once, however long the
    // load takes.
    if (seen->empty() || seen->back() != label->text) seen->push_back(label->text);
  }
  // Offers no fields, since the test wires both pointers in code.
  template <class Table>
  static void describe(Table&) {}
};

class LoadAsyncSceneTest : public FrontendTest {
 protected:
  void SetUp() override {
    FrontendTest::SetUp();
    engine::component_registry().add<LabelWitness>("LabelWitness");
  }
  game::LoadAsyncScene& enter_loading_scene() {
    e.load_empty_scene("loading");
    auto& o = inactive_object("loader");
    auto& loader = o.add<game::LoadAsyncScene>();
    label = &e.scene()->create_object("m_Text").add<engine::Label>();
    loader.m_Text = label;
    // Both pointers are wired before the first frame; late_update uses them without a null check.
    auto& witness = e.scene()->create_object("witness").add<LabelWitness>();
    witness.label = label;
    witness.seen = &seen;
    // Activated last, so that the loader wakes with its label in place.
    o.set_active(true);
    return loader;
  }
  // The file is read on another thread: step frames until the switch, within reason.
  void run_until_switch() {
    // Real time, not engine time. If the load never finishes, the loop still ends and the caller's
    // own checks fail.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (scene_name() == "loading" && std::chrono::steady_clock::now() < deadline) {
      frame();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  }

  engine::Label* label = nullptr;
  std::vector<std::string> seen;
};

TEST_F(LoadAsyncSceneTest, LabelReachesNinetyBeforeTheGameSceneTakesOver) {
  enter_loading_scene();
  run_until_switch();
  ASSERT_EQ(scene_name(), "Scene_fps_fix");
  // No 100% appears: the scene switches once progress reaches 0.9.
  EXPECT_EQ(seen, (std::vector<std::string>{"Loading progress: 0%", "Loading progress: 90%"}));
  EXPECT_TRUE(logged("log", "Pro :0"));
}

TEST_F(LoadAsyncSceneTest, TheLabelIsFirstWrittenInTheFrameAfterCreation) {
  enter_loading_scene();
  // Activation alone writes nothing; the text and the log entry both come with the first frame.
  EXPECT_EQ(label->text, "");
  EXPECT_FALSE(logged("log", "Pro :0"));
  frame();
  EXPECT_EQ(label->text, "Loading progress: 0%");
  EXPECT_TRUE(logged("log", "Pro :0"));
}

TEST_F(LoadAsyncSceneTest, ContinueButtonChangesNothing) {
  auto& loader = enter_loading_scene();
  loader.fungsi_tombol_lanjut();
  EXPECT_TRUE(loader.sapi);
  run_until_switch();
  EXPECT_EQ(seen.back(), "Loading progress: 90%") << "only the 0.9 threshold lets the scene in";
}

}  // namespace
