// The camera's effect chain, drawn: each effect changes the frame when on and
// leaves it exactly as it was when off.
#include <functional>

#include "effects/Brightness.h"
#include "effects/Fog.h"
#include "effects/RGBShiftEffect.h"
#include "effects/ScanlinesEffect.h"
#include "effects/sc_psx_shader.h"
#include "platform/render/post_process.h"
#include "render_fixture.h"

namespace test {
namespace {

using engine::Color;
using engine::Vec3;

class EffectChainTest : public RenderTest {
 public:
  void SetUp() override {
    RenderTest::SetUp();
    if (IsSkipped()) return;
    // Left half red, right half a grey-blue, far away: edges, colour and depth to work on.
    auto& red = make_material(e, "red", Color(0.f), Vec3(0.8f, 0.1f, 0.1f));
    auto& blue = make_material(e, "bluegrey", Color(0.f), Vec3(0.3f, 0.4f, 0.6f));
    add_shape("box", {-5, 0, 20}, red, Vec3(10.f, 30.f, 1.f));
    add_shape("box", {5, 0, 20}, blue, Vec3(10.f, 30.f, 1.f));
    frame();
    plain = pixels;
  }
  int changed_pixels() const {
    int n = 0;
    for (size_t i = 0; i < pixels.size(); i += 4)
      if (std::abs(pixels[i] - plain[i]) + std::abs(pixels[i + 1] - plain[i + 1]) + std::abs(pixels[i + 2] - plain[i + 2]) > 6) ++n;
    return n;
  }
  engine::Material& effect_material(const std::string& name) { return e.assets().get<engine::Material>(name); }
  // A fog of the stock shader on the fixture's camera.
  game::Fog& add_fog(Color color, float density) {
    auto& fog = camera->object().add<game::Fog>();
    fog.fogShader = &e.assets().get<engine::Shader>("fog");
    fog.awake();
    fog.fogColor = color;
    fog.fogDensity = density;
    return fog;
  }
  std::vector<uint8_t> plain;
};

struct Case {
  const char* name;
  // Adds the effect to the camera object; the returned function switches it on or off.
  std::function<std::function<void(bool)>(EffectChainTest&, engine::GameObject&)> add;
};

TEST_F(EffectChainTest, EachEffectChangesTheImageOnlyWhenOn) {
  const Case cases[] = {
      {"RGBShiftEffect",
       [](EffectChainTest& t, engine::GameObject& cam) -> std::function<void(bool)> {
         auto& fx = cam.add<game::RGBShiftEffect>();
         fx.material = &t.effect_material("rgb_shift");
         fx.amount = 0.3f;
         return [&fx](bool on) { fx.on = on; };
       }},
      {"ScanlinesEffect",
       [](EffectChainTest& t, engine::GameObject& cam) -> std::function<void(bool)> {
         auto& fx = cam.add<game::ScanlinesEffect>();
         fx.material = &t.effect_material("scanlines");
         fx.amount = 30;
         return [&fx](bool on) { fx.on = on; };
       }},
      {"ScanlinesEffect grey",
       [](EffectChainTest& t, engine::GameObject& cam) -> std::function<void(bool)> {
         auto& fx = cam.add<game::ScanlinesEffect>();
         fx.material = &t.effect_material("scanlines");
         fx.grayscale = 1;
         fx.strength = 0.f;
         fx.noise = 0.f;
         return [&fx](bool on) { fx.on = on; };
       }},
      {"Fog",
       [](EffectChainTest& t, engine::GameObject& cam) -> std::function<void(bool)> {
         auto& fx = cam.add<game::Fog>();
         fx.fogShader = &t.e.assets().get<engine::Shader>("fog");
         fx.awake();
         fx.fogColor = Color(0.f, 1.f, 0.f, 1.f);
         return [&fx](bool on) { fx.fogDensity = on ? 0.5f : 0.f; };
       }},
      {"sc_psx_shader",
       [](EffectChainTest& t, engine::GameObject& cam) -> std::function<void(bool)> {
         auto& fx = cam.add<game::sc_psx_shader>();
         auto& m = t.effect_material("psx");
         m.set_float("_Resolution", 12.f);
         m.set_float("_ColorDepth", 4.f);
         fx.material = &m;
         return [&fx](bool on) { fx.set_enabled(on); };
       }},
      {"Brightness",
       [](EffectChainTest& t, engine::GameObject& cam) -> std::function<void(bool)> {
         auto& layer = cam.add<engine::PostProcessLayer>();
         layer.profile = &t.e.assets().get<engine::PostProcessProfile>("profile");
         auto& b = cam.add<game::Brightness>();
         b.brightness = layer.profile;
         b.awake();
         return [&b](bool on) { b.adjust_brigtness(on ? 2.f : 1.f); };
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& cam = scene->create_object(std::string("camera_") + c.name);
    cam.add<engine::Camera>().clear_color = Color(0, 0, 0, 1);
    camera->set_enabled(false);
    auto toggle = c.add(*this, cam);
    toggle(false);
    frame();
    EXPECT_EQ(changed_pixels(), 0) << "off leaves the image untouched";
    toggle(true);
    frame();
    EXPECT_GT(changed_pixels(), kWidth * kHeight / 20) << "on changes the image";
    cam.set_active(false);
  }
}

TEST_F(EffectChainTest, FogEffectReachesItsColourWithDistance) {
  add_fog(Color(0.f, 1.f, 0.f, 1.f), 2.f);
  frame();
  EXPECT_TRUE(near(centre(), {0, 255, 0})) << centre();
}

// Near the far plane a surface fades into the camera's clear colour before
// the fog, so it looks as what lies past the far plane does (nothing drawn):
// the view has no seam there and nothing pops as it crosses it. Far from the
// far plane the walls, 19.5 units away, show through the thin fog.
TEST_F(EffectChainTest, FogMeetsTheFarPlaneWithoutASeam) {
  add_fog(Color(0.f, 0.6f, 0.f, 1.f), 0.01f);
  camera->clear_color = Color(0.f, 0.f, 0.5f, 1.f);
  const struct {
    float far;
    bool seamless;
  } cases[] = {{60.f, false}, {20.f, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.far);
    camera->far_clip = c.far;
    frame();
    const Rgb walls = centre();
    for (engine::MeshRenderer* r : scene->find_components<engine::MeshRenderer>()) r->set_enabled(false);
    frame();
    const Rgb past_the_far_plane = centre();
    for (engine::MeshRenderer* r : scene->find_components<engine::MeshRenderer>()) r->set_enabled(true);
    EXPECT_EQ(near(walls, past_the_far_plane), c.seamless) << walls << " against " << past_the_far_plane;
  }
}

TEST_F(EffectChainTest, EffectsRunInComponentOrder) {
  // Grey first, then fog to pure green: the result is green. The other way round it is grey.
  auto& grey = camera->object().add<game::ScanlinesEffect>();
  grey.material = &effect_material("scanlines");
  grey.on = true;
  grey.grayscale = 1;
  grey.strength = 0.f;
  grey.noise = 0.f;
  add_fog(Color(0.f, 1.f, 0.f, 1.f), 2.f);
  frame();
  EXPECT_TRUE(near(centre(), {0, 255, 0})) << centre();
}

}  // namespace
}  // namespace test

namespace test {
namespace {

TEST_F(EffectChainTest, EffectsThatAreOffMakeNoPass) {
  auto& shift = camera->object().add<game::RGBShiftEffect>();
  shift.material = &effect_material("rgb_shift");
  auto& lines = camera->object().add<game::ScanlinesEffect>();
  lines.material = &effect_material("scanlines");
  auto& layer = camera->object().add<engine::PostProcessLayer>();
  layer.profile = &e.assets().get<engine::PostProcessProfile>("neutral");
  frame();
  EXPECT_EQ(renderer->stats().effects, 0) << "all three are off";
  shift.on = true;
  lines.on = true;
  layer.profile->auto_exposure.compensation = 1.5f;
  frame();
  EXPECT_EQ(renderer->stats().effects, 3);
}

}  // namespace
}  // namespace test

namespace test {
namespace {

// A fog that always draws its own pass, as before the pixelation took it in.
class OwnPassFog : public game::Fog {
 public:
  bool folds_forward() const override { return false; }
};

TEST_F(EffectChainTest, FogFoldedIntoThePixelationLooksAsItsOwnPass) {
  auto add_fog = [&](game::Fog& fog) {
    fog.fogShader = &e.assets().get<engine::Shader>("fog");
    fog.awake();
    fog.fogColor = Color(0.1f, 0.7f, 0.3f, 1.f);
    fog.fogDensity = 0.05f;
    fog.fogOffset = 2.f;
  };
  auto& folded = camera->object().add<game::Fog>();
  add_fog(folded);
  auto& own = camera->object().add<OwnPassFog>();
  add_fog(own);
  auto& psx = camera->object().add<game::sc_psx_shader>();
  auto& m = effect_material("psx");
  m.set_float("_Resolution", 40.f);
  m.set_float("_ColorDepth", 32.f);
  psx.material = &m;

  own.set_enabled(false);
  frame();
  EXPECT_EQ(renderer->stats().effects, 1) << "the fog is done in the pixelation's pass";
  const std::vector<uint8_t> in_one = pixels;
  folded.set_enabled(false);
  own.set_enabled(true);
  frame();
  EXPECT_EQ(renderer->stats().effects, 2);
  // The fog's own pass stores its picture in 8 bits before the colours are
  // cut to 32 levels, so a cell may land one level (8 of 255) apart.
  int worst = 0;
  for (size_t i = 0; i < pixels.size(); ++i)
    if (i % 4 != 3) worst = std::max(worst, std::abs(pixels[i] - in_one[i]));
  EXPECT_LE(worst, 9);
  // And the fog is there: without it the boxes keep their own colours.
  own.set_enabled(false);
  frame();
  const std::vector<uint8_t> clear_air = pixels;
  int apart = 0;
  for (size_t i = 0; i < pixels.size(); ++i) apart = std::max(apart, std::abs(clear_air[i] - in_one[i]));
  EXPECT_GT(apart, 60);
}

}  // namespace
}  // namespace test
