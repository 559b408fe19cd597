// Shadow maps: a known occluder lands in a known texel, and the floor under
// it goes dark from a spot light and from a point light, only while the
// light's switch is on and shadows are not off in the settings. A map is
// drawn again only when what it sees changes, and a skin in view (redrawn
// every frame) does not make every still caster a draw of its own again: their
// depth is kept apart and copied in.
// The maps hold as many layers as the lamps have needed, not room for all.

#include "platform/render/gpu_cache.h"
#include "platform/render/model.h"
#include "platform/render/model_instance.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/light.h"
#include "platform/render/render_settings.h"
#include "platform/render/shadow_maps.h"
#include "platform/render/skinned_draw.h"
#include "platform/settings/player_settings.h"
#include "render_fixture.h"
#include "support/fixture_arm_model.h"

namespace {

using engine::Color;
using engine::Vec3;
using test::RenderTest;

class ShadowTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    if (IsSkipped()) return;
    engine::RenderSettings::of(*scene)->ambient_light = Color(0.f, 0.f, 0.f, 1.f);
    grey = &test::make_material(e, "grey", Color(0.8f, 0.8f, 0.8f, 1.f));
    add_shape("box", Vec3(0.f, -0.5f, 0.f), *grey, Vec3(20.f, 1.f, 20.f));  // the floor, its top at y 0
    occluder = &add_shape("box", Vec3(0.f, 2.5f, 0.f), *grey, Vec3(1.f));
    // The camera looks straight down at the floor from above the light.
    camera->object().transform().set_position(Vec3(0.f, 8.f, 0.f));
    camera->object().transform().set_local_rotation(engine::euler_degrees(Vec3(90.f, 0.f, 0.f)));
  }
  engine::Light& light(engine::LightType type, Vec3 at) {
    auto& o = scene->create_object("lampu");
    o.transform().set_position(at);
    o.transform().set_local_rotation(engine::euler_degrees(Vec3(90.f, 0.f, 0.f)));  // pointing down
    auto& l = o.add<engine::Light>();
    l.type = type;
    l.range = 12.f;
    l.intensity = 3.f;
    l.spot_angle = 100.f;
    l.shadows = true;
    return l;
  }
  // The floor at (x, 0, 0) as the camera sees it (past the box's side, for x 4.2).
  test::Rgb floor_at(float x) {
    const engine::Vec4 clip = camera->projection(float(kWidth) / kHeight) * camera->view() * engine::Vec4(x, 0.f, 0.f, 1.f);
    const int px = int((clip.x / clip.w * 0.5f + 0.5f) * kWidth), py = int((0.5f - clip.y / clip.w * 0.5f) * kHeight);
    return at(px, py);
  }
  engine::Material* grey = nullptr;
  engine::MeshRenderer* occluder = nullptr;
};

TEST_F(ShadowTest, TheOccluderLandsInTheTexelStraightBelowTheLight) {
  auto& spot = light(engine::LightType::spot, Vec3(0.f, 5.f, 0.f));
  engine::GpuCache cache(e);
  engine::SkinnedDraw skinned(e);
  engine::ShadowMaps maps(e, cache, skinned);
  const std::vector<int> layers = maps.render(*scene, {&spot});
  ASSERT_EQ(layers, std::vector<int>{0});
  ASSERT_EQ(maps.matrices().size(), 1u);

  const int n = engine::kShadowMapSize;
  std::vector<float> depth(static_cast<size_t>(n) * n * engine::kMaxShadowLayers);
  glBindTexture(GL_TEXTURE_2D_ARRAY, maps.texture());
  glGetTexImage(GL_TEXTURE_2D_ARRAY, 0, GL_DEPTH_COMPONENT, GL_FLOAT, depth.data());
  auto depth_of = [&](Vec3 world) {
    const engine::Vec4 p = maps.matrices()[0] * engine::Vec4(world, 1.f);
    return p.z / p.w * 0.5f + 0.5f;
  };
  const float centre = depth[static_cast<size_t>(n / 2) * n + n / 2];
  const float edge = depth[static_cast<size_t>(n / 2) * n + n / 16];
  EXPECT_NEAR(centre, depth_of(Vec3(0.f, 3.f, 0.f)), 2e-3f) << "the box's top, 2 m below the lamp";
  EXPECT_GT(edge, depth_of(Vec3(0.f, 0.5f, 0.f))) << "off the box the map reaches the floor";
}

TEST_F(ShadowTest, FloorUnderTheBoxIsDarkFromASpotAndFromAPointLight) {
  for (engine::LightType type : {engine::LightType::spot, engine::LightType::point}) {
    SCOPED_TRACE(type == engine::LightType::spot ? "spot" : "point");
    auto& l = light(type, Vec3(0.f, 5.f, 0.f));
    occluder->object().transform().set_position(Vec3(1.5f, 2.5f, 0.f));  // its shadow spans x 1.7 to 5
    frame();
    const test::Rgb lit = floor_at(-2.5f), shaded = floor_at(4.2f);
    EXPECT_GT(lit.r, 60) << lit;
    EXPECT_LT(shaded.r, lit.r / 3) << "in the shadow: " << shaded << ", lit: " << lit;
    l.shadows = false;
    frame();
    EXPECT_GT(floor_at(4.2f).r, lit.r / 2) << "switched off, no shadow: " << floor_at(4.2f);
    scene->destroy(l.object());
    frame();
  }
}

TEST_F(ShadowTest, MapsAreKeptUntilACasterMovesAndFollowTheQualitySetting) {
  auto& settings = e.services().add(std::make_unique<engine::PlayerSettings>());
  auto& spot = light(engine::LightType::spot, Vec3(0.f, 5.f, 0.f));
  engine::GpuCache cache(e);
  engine::SkinnedDraw skinned(e);
  engine::ShadowMaps maps(e, cache, skinned);
  struct Case {
    const char* quality;
    int map_size;  // 0: no maps
  };
  for (const Case& c : {Case{"high", engine::kShadowMapSize}, Case{"low", engine::kShadowMapSize / 2}, Case{"off", 0}}) {
    SCOPED_TRACE(c.quality);
    ASSERT_FALSE(settings.set("shadow_quality", c.quality));
    occluder->object().transform().set_position(Vec3(1.5f, 2.5f, 0.f));
    const std::vector<int> first = maps.render(*scene, {&spot});
    EXPECT_EQ(first[0] >= 0, c.map_size > 0);
    if (c.map_size > 0) {
      EXPECT_EQ(maps.map_size(), c.map_size);
    }
    EXPECT_EQ(maps.render(*scene, {&spot}), first);
    EXPECT_EQ(maps.maps_drawn(), 0) << "nothing moved: the map is kept";
    frame();
    EXPECT_EQ(floor_at(4.2f).r < floor_at(-4.2f).r / 3, c.map_size > 0) << floor_at(4.2f) << floor_at(-4.2f);

    occluder->object().transform().set_position(Vec3(-1.5f, 2.5f, 0.f));  // the shadow goes to the other side
    maps.render(*scene, {&spot});
    EXPECT_EQ(maps.maps_drawn(), c.map_size > 0 ? 1 : 0);
    frame();
    EXPECT_EQ(floor_at(-4.2f).r < floor_at(4.2f).r / 3, c.map_size > 0) << floor_at(-4.2f) << floor_at(4.2f);
  }
}

TEST_F(ShadowTest, TheMapsHoldOnlyTheLayersTheLampsHaveNeededAndAreRedrawnWhenTheyGrow) {
  auto& spot = light(engine::LightType::spot, Vec3(0.f, 5.f, 0.f));
  occluder->object().transform().set_position(Vec3(1.5f, 2.5f, 0.f));
  engine::GpuCache cache(e);
  engine::SkinnedDraw skinned(e);
  engine::ShadowMaps maps(e, cache, skinned);
  EXPECT_EQ(maps.render(*scene, {&spot}), std::vector<int>{0});
  EXPECT_EQ(maps.layers(), 1) << "one spot light: one layer, not room for every lamp there could be";
  frame();  // the scene's own maps: one layer, drawn
  const test::Rgb lit = floor_at(-2.5f);
  ASSERT_LT(floor_at(4.2f).r, lit.r / 3) << floor_at(4.2f) << lit;

  // A point light at the same place shadows the same floor: the maps grow to
  // seven layers, and the spot's layer, lost with the old image, is drawn again.
  auto& point = light(engine::LightType::point, Vec3(0.f, 5.f, 0.f));
  EXPECT_EQ(maps.render(*scene, {&spot, &point}), (std::vector<int>{0, 1}));
  EXPECT_EQ(maps.layers(), 7);
  EXPECT_EQ(maps.maps_drawn(), 7) << "every layer afresh after the image grew";
  frame();
  EXPECT_LT(floor_at(4.2f).r, floor_at(-2.5f).r / 3) << floor_at(4.2f) << floor_at(-2.5f);

  scene->destroy(point.object());
  maps.render(*scene, {&spot});
  EXPECT_EQ(maps.layers(), 7) << "kept for when the lamp comes back into reach";
  EXPECT_EQ(maps.maps_drawn(), 0);
}

TEST_F(ShadowTest, AMapUnderAPosedSkinDrawsItsStillCastersAsOne) {
  auto& spot = light(engine::LightType::spot, Vec3(0.f, 5.f, 0.f));
  for (float x : {-3.f, -1.5f, 3.f}) add_shape("box", Vec3(x, 0.5f, 3.f), *grey, Vec3(0.5f));
  engine::GameObject* placed = test::place_fixture_arm(e, *scene, Vec3(-3.f, 1.f, -2.f));
  ASSERT_TRUE(placed);
  engine::GameObject& holder = *placed;
  ASSERT_NE(holder.find_child("body")->get<engine::SkinnedMeshRenderer>(), nullptr);

  engine::GpuCache cache(e);
  engine::SkinnedDraw skinned(e);
  engine::ShadowMaps maps(e, cache, skinned);
  occluder->object().transform().set_position(Vec3(1.5f, 2.5f, 0.f));
  const int n = engine::kShadowMapSize;
  auto map_depth = [&] {
    std::vector<float> depth(static_cast<size_t>(n) * n * engine::kMaxShadowLayers);
    glBindTexture(GL_TEXTURE_2D_ARRAY, maps.texture());
    glGetTexImage(GL_TEXTURE_2D_ARRAY, 0, GL_DEPTH_COMPONENT, GL_FLOAT, depth.data());
    depth.resize(static_cast<size_t>(n) * n);  // the spot light's layer
    return depth;
  };
  std::vector<float> first;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    e.step(1.f / 60.f);  // a new frame: the skin's pose counts as moved
    maps.render(*scene, {&spot});
    EXPECT_EQ(maps.maps_drawn(), 1);
    EXPECT_EQ(maps.kept_still_depths(), 1);
    if (i == 0) {
      EXPECT_EQ(maps.draw_calls(), 2) << "the floor and four boxes in one draw, the skin in another";
      first = map_depth();
    } else {
      EXPECT_EQ(maps.draw_calls(), 1) << "the still casters' depth is copied in, only the skin is drawn";
      EXPECT_EQ(map_depth(), first) << "the copied depth is the depth drawn";
    }
  }
  // The skin walks off and back: where it stood is the floor's again, not a trail.
  holder.transform().set_position(Vec3(3.f, 1.f, -2.f));
  maps.render(*scene, {&spot});
  EXPECT_NE(map_depth(), first);
  holder.transform().set_position(Vec3(-3.f, 1.f, -2.f));
  maps.render(*scene, {&spot});
  EXPECT_EQ(maps.draw_calls(), 1);
  EXPECT_EQ(map_depth(), first);
  // A still caster moves under the skin: its kept depth is drawn again.
  occluder->object().transform().set_position(Vec3(-1.5f, 2.5f, 0.f));
  e.step(1.f / 60.f);
  maps.render(*scene, {&spot});
  EXPECT_EQ(maps.draw_calls(), 2);
  EXPECT_NE(map_depth(), first);
  frame();
  EXPECT_LT(floor_at(-4.2f).r, floor_at(4.2f).r / 3) << floor_at(-4.2f) << floor_at(4.2f);
  frame();  // the renderer's own maps copy the kept depth now
  EXPECT_LT(floor_at(-4.2f).r, floor_at(4.2f).r / 3) << floor_at(-4.2f) << floor_at(4.2f);
}

}  // namespace
