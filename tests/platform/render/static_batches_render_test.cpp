// Still pieces merged by material: the picture is the one each piece drawn on
// its own gives, with fewer draws, and stays so when a piece changes after
// it was merged.
#include <functional>

#include "platform/core/object.h"
#include "platform/render/light.h"
#include "platform/render/render_settings.h"
#include "render_fixture.h"

namespace test {
namespace {

using engine::Color;
using engine::Vec3;

// Two rows of boxes (two materials, turned and scaled unevenly) under a
// point light, batched at "load" as a scene's pieces are.
class StaticBatchTest : public RenderTest {
 public:
  void build() {
    engine::RenderSettings::of(*scene)->ambient_light = Color(0.1f, 0.1f, 0.1f, 1.f);
    auto& grey = make_material(e, "grey", Color(0.6f, 0.6f, 0.6f, 1.f));
    auto& green = make_material(e, "green", Color(0.2f, 0.8f, 0.3f, 1.f));
    for (int i = 0; i < 5; ++i) {
      const float x = -2.f + static_cast<float>(i);
      auto& a = add_shape("box", {x, -0.6f, 5.f}, grey, Vec3(0.8f, 0.5f, 1.5f));
      a.object().transform().set_euler_angles({0.f, 20.f * static_cast<float>(i), 10.f});
      pieces.push_back(&a);
      pieces.push_back(&add_shape("sphere", {x, 0.7f, 5.f}, green, Vec3(0.7f)));
    }
    auto& lamp = scene->create_object("lamp");
    lamp.transform().set_position({0.5f, 1.5f, 3.f});
    auto& light = lamp.add<engine::Light>();
    light.range = 6.f;
    light.intensity = 2.f;
    renderer->preload(*scene);
  }

  // The frame with batching on and with it off, and their draw counts.
  void draw_both_ways() {
    renderer->batching = true;
    frame();
    batched = pixels;
    batched_draws = renderer->stats().draw_calls;
    renderer->batching = false;
    frame();
    alone_draws = renderer->stats().draw_calls;
    renderer->batching = true;
  }

  int worst_difference() const {
    int worst = 0;
    for (size_t i = 0; i < pixels.size(); ++i) worst = std::max(worst, std::abs(pixels[i] - batched[i]));
    return worst;
  }

  std::vector<engine::MeshRenderer*> pieces;
  std::vector<uint8_t> batched;
  int batched_draws = 0, alone_draws = 0;
};

TEST_F(StaticBatchTest, MergedPiecesLookAsDrawnAloneWhateverChangesAfterTheMerge) {
  const std::vector<std::pair<const char*, std::function<void(StaticBatchTest&)>>> cases = {
      {"nothing changes", [](StaticBatchTest&) {}},
      {"a piece moves", [](StaticBatchTest& t) { t.pieces[2]->object().transform().set_position({-1.f, 1.8f, 4.f}); }},
      {"a piece is hidden", [](StaticBatchTest& t) { t.pieces[4]->object().set_active(false); }},
      {"a piece is removed",  // at the end of the frame it was removed in
       [](StaticBatchTest& t) {
         t.pieces[6]->object().remove(*t.pieces[6]);
         t.frame();
       }},
      {"a piece changes material", [](StaticBatchTest& t) { t.pieces[1]->set_material(0, t.pieces[0]->material()); }},
  };
  build();
  draw_both_ways();
  EXPECT_LT(batched_draws, alone_draws - 5) << "ten pieces, two materials";
  for (const auto& [what, change] : cases) {
    SCOPED_TRACE(what);
    const std::vector<uint8_t> before = batched;
    change(*this);
    draw_both_ways();
    EXPECT_LE(worst_difference(), 2);
    if (std::string(what) != "nothing changes") {
      EXPECT_NE(before, batched) << "the change shows";
    }
  }
}

// A merged mesh lives only on the GPU once drawn; when nothing drew it for
// long enough that the GPU copy was dropped (no camera for a while), it is
// merged again from its pieces and looks as before.
TEST_F(StaticBatchTest, AMergedMeshDroppedFromTheGpuIsMergedAgainFromItsPieces) {
  build();
  draw_both_ways();
  const std::vector<uint8_t> before = batched;
  const int draws = batched_draws;
  camera->set_enabled(false);
  for (int i = 0; i < 320; ++i) e.step(1.f / 60.f);  // past the GPU cache's 300 unused frames
  camera->set_enabled(true);
  frame();
  EXPECT_EQ(renderer->stats().draw_calls, draws);
  int worst = 0;
  for (size_t i = 0; i < pixels.size(); ++i) worst = std::max(worst, std::abs(pixels[i] - before[i]));
  EXPECT_LE(worst, 2);
}

// A wall laid as panels every 8 m along a room, as the level's long walls
// are: the room's panels are one draw and look as drawn one by one.
TEST_F(StaticBatchTest, PanelsAlongARoomAreOneDraw) {
  auto& wall = make_material(e, "wall", Color(0.5f, 0.6f, 0.7f, 1.f));
  for (int i = 0; i < 4; ++i)
    add_shape("box", {-1.5f, 0.f, 4.f + 8.f * static_cast<float>(i)}, wall, Vec3(0.2f, 2.f, 7.5f));
  renderer->preload(*scene);
  draw_both_ways();
  EXPECT_EQ(alone_draws, 4);
  EXPECT_EQ(batched_draws, 1);
  EXPECT_LE(worst_difference(), 2);
}

// The wall runs on behind the eye and past the far plane: the merged draw
// leaves out at least the panels the view leaves out when they are drawn one
// by one, stays one draw, and looks the same.
TEST_F(StaticBatchTest, PanelsOutOfViewAreLeftOutOfTheMergedDraw) {
  auto& wall = make_material(e, "wall", Color(0.5f, 0.6f, 0.7f, 1.f));
  constexpr int kPanels = 11;
  for (int i = 0; i < kPanels; ++i)
    add_shape("box", {-1.5f, 0.f, -20.f + 8.f * static_cast<float>(i)}, wall, Vec3(0.2f, 2.f, 7.5f));
  camera->far_clip = 30.f;
  renderer->preload(*scene);
  renderer->batching = true;
  frame();
  const long long merged_indices = renderer->stats().indices;
  renderer->batching = false;
  frame();
  const long long alone_indices = renderer->stats().indices;
  draw_both_ways();
  EXPECT_EQ(batched_draws, 1);
  EXPECT_LT(alone_draws, kPanels - 4);
  EXPECT_LE(merged_indices, alone_indices) << "each panel's own box, tighter than its mesh's sphere";
  EXPECT_LE(worst_difference(), 2);
}

// The same wall with a lamp at each end, each reaching only its own panels,
// and a panel beyond both: the panels are merged by the lamps that reach
// them, one draw per lamp's end (the dark panel joins one of them rather than
// being drawn alone), still looking as drawn one by one.
TEST_F(StaticBatchTest, PanelsAreMergedWithThePanelsTheSameLampsReach) {
  auto& wall = make_material(e, "wall", Color(0.5f, 0.6f, 0.7f, 1.f));
  for (int i = 0; i < 5; ++i)
    add_shape("box", {-1.5f, 0.f, 4.f + 4.f * static_cast<float>(i)}, wall, Vec3(0.2f, 2.f, 3.5f));
  for (const float z : {5.f, 13.f}) {
    auto& lamp = scene->create_object("lamp");
    lamp.transform().set_position({0.f, 1.f, z});
    auto& light = lamp.add<engine::Light>();
    light.range = 3.2f;
    light.intensity = 2.f;
  }
  renderer->preload(*scene);
  draw_both_ways();
  EXPECT_EQ(alone_draws, 5);
  EXPECT_EQ(batched_draws, 2) << "panels 0-1 and panels 2-3, the unlit panel 4 with one of them";
  EXPECT_LE(worst_difference(), 2);
}

// Pieces of two slots, a housing and its lamp, beside plain housings: the
// housings merge and each lamp, its material alone, is still drawn.
TEST_F(StaticBatchTest, ASlotLeftOutOfEveryMergeIsStillDrawn) {
  engine::RenderSettings::of(*scene)->ambient_light = Color(0.3f, 0.3f, 0.3f, 1.f);
  auto& grey = make_material(e, "grey", Color(0.6f, 0.6f, 0.6f, 1.f));
  auto& red = make_material(e, "red", Color(0.9f, 0.1f, 0.1f, 1.f));
  auto& blue = make_material(e, "blue", Color(0.1f, 0.2f, 0.9f, 1.f));
  add_shape("box", {-1.2f, 0.f, 5.f}, grey, Vec3(0.8f));
  add_shape("box_row_2", {0.f, 0.f, 5.f}, grey, Vec3(1.2f, 0.6f, 0.6f)).materials = {&grey, &red};
  add_shape("box_row_3", {1.4f, 0.f, 5.f}, grey, Vec3(1.2f, 0.4f, 0.4f)).materials = {&grey, &blue, &grey};
  renderer->preload(*scene);
  draw_both_ways();
  EXPECT_LT(batched_draws, alone_draws);
  EXPECT_LE(worst_difference(), 2);
}

}  // namespace
}  // namespace test
