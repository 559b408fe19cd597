// The screen effects' own behaviour, headless: which material values they
// feed and when, Fog's material and depth request, and the brightness rule.
#include <gtest/gtest.h>

#include "effects/Brightness.h"
#include "effects/Fog.h"
#include "effects/RGBShiftEffect.h"
#include "effects/ScanlinesEffect.h"
#include "effects/sc_psx_shader.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/effect_pass.h"
#include "platform/render/material.h"
#include "platform/render/post_process.h"
#include "platform/render/render_assets.h"
#include "platform/render/shader.h"

namespace {

// Each test gets a new engine with the source tree's assets and an empty scene holding one camera
// object, so an effect added in one test never reaches the next.
class EffectsTest : public ::testing::Test {
 public:
  void SetUp() override {
    e.assets().set_root(FD_SOURCE_DIR "/assets");
    engine::install_render_assets(e);
    scene = &e.load_empty_scene();
    cam = &scene->create_object("Main Camera");
    cam->add<engine::Camera>();
  }
  // The engine's assets take ownership, which lets an effect hold a plain pointer for the rest of
  // the test. The material has no shader and no properties yet, so whatever a test finds in it
  // later was put there by the effect.
  engine::Material& fresh(const std::string& name) {
    auto m = std::make_unique<engine::Material>();
    m->name = name;
    return e.assets().add(std::move(m));
  }
  engine::Engine e;
  // Borrowed pointers: the engine owns the scene, and the scene owns the camera object.
  engine::Scene* scene = nullptr;
  engine::GameObject* cam = nullptr;
};

TEST_F(EffectsTest, RgbShiftFeedsItsMaterialOnlyWhileOn) {
  auto& m = fresh("shift");
  auto& fx = cam->add<game::RGBShiftEffect>();
  fx.material = &m;
  fx.amount = 0.2f;
  fx.speed = 3.f;
  // Amount and speed are already set, so a missing property shows that nothing was fed, not that
  // there was nothing to feed.
  e.step(1.f / 60);
  EXPECT_FALSE(m.has_property("_Amount"));
  EXPECT_FALSE(m.has_property("_Speed"));
  fx.on = true;
  e.step(1.f / 60);
  EXPECT_FLOAT_EQ(m.get_float("_Amount"), 0.2f);
  EXPECT_FLOAT_EQ(m.get_float("_Speed"), 3.f);
  fx.on = false;
  // The new amount comes with the switch-off. If the effect still fed its material, 0.9 would
  // arrive in this step; the 0.2 of the last frame with the effect on has to remain.
  fx.amount = 0.9f;
  e.step(1.f / 60);
  EXPECT_FLOAT_EQ(m.get_float("_Amount"), 0.2f) << "stops updating when off";
}

TEST_F(EffectsTest, ScanlinesFeedIntegersAndFloatsOnlyWhileOn) {
  auto& m = fresh("lines");
  auto& fx = cam->add<game::ScanlinesEffect>();
  fx.material = &m;
  e.step(1.f / 60);
  EXPECT_FALSE(m.has_property("_Grayscale"));
  fx.on = true;
  // Grayscale is the only value set here. The 800, 0.9, 0.4 and 5 expected below are the
  // component's own defaults, so changing a default means changing this test.
  fx.grayscale = 1;
  e.step(1.f / 60);
  EXPECT_EQ(m.get_int("_Grayscale"), 1);
  EXPECT_EQ(m.get_int("_Amount"), 800);
  EXPECT_FLOAT_EQ(m.get_float("_Strength"), 0.9f);
  EXPECT_FLOAT_EQ(m.get_float("_Noise"), 0.4f);
  EXPECT_FLOAT_EQ(m.get_float("_Speed"), 5.f);
}

TEST_F(EffectsTest, FogMakesItsMaterialFromTheShaderAndAsksForDepth) {
  auto& camera = *cam->get<engine::Camera>();
  camera.depth_texture_mode = engine::DepthTextureMode::depth;  // flags already set stay
  auto& fx = cam->add<game::Fog>();
  fx.fogShader = &e.assets().get<engine::Shader>("fog");
  // Called by hand because the shader is wired only after add has returned.
  fx.awake();
  // An assertion, since the next line dereferences the material.
  ASSERT_NE(fx.fogMat, nullptr);
  EXPECT_EQ(fx.fogMat->shader, fx.fogShader);
  EXPECT_TRUE(engine::has_flag(camera.depth_texture_mode, engine::DepthTextureMode::depth));
  EXPECT_THROW(e.assets().get<engine::Material>(fx.fogMat->name), engine::AssetError)
      << "the made material is not one of the shared assets";
}

TEST_F(EffectsTest, FogWithAnEditorMaterialIgnoresItsShader) {
  auto& mine = fresh("my_fog");
  auto& fx = cam->add<game::Fog>();
  fx.fogMat = &mine;
  // A different shader on purpose: had the fog used it, the material's shader would no longer be
  // null.
  fx.fogShader = &e.assets().get<engine::Shader>("scanlines");
  fx.awake();
  EXPECT_EQ(fx.fogMat, &mine);
  EXPECT_EQ(mine.shader, nullptr);
  EXPECT_TRUE(engine::has_flag(cam->get<engine::Camera>()->depth_texture_mode, engine::DepthTextureMode::depth));
}

TEST_F(EffectsTest, BrightnessZeroMeansHalfAndOtherValuesPassThrough) {
  auto& profile = e.assets().get<engine::PostProcessProfile>("PostProcessing Profile");
  auto& b = cam->add<game::Brightness>();
  b.brightness = &profile;
  b.awake();
  // The component holds the address of the profile's own exposure block, so adjusting it changes
  // the profile, which is where the loop reads the result.
  ASSERT_EQ(b.exposure, &profile.auto_exposure);
  // Only 0 is replaced. The -1 case shows that negatives are not clamped, and 0.25 shows that 0.5
  // is not a lower limit.
  const std::pair<float, float> cases[] = {{0.f, 0.5f}, {1.5f, 1.5f}, {-1.f, -1.f}, {0.25f, 0.25f}};
  for (auto [value, expected] : cases) {
    b.adjust_brigtness(value);
    EXPECT_FLOAT_EQ(profile.auto_exposure.compensation, expected) << "slider " << value;
  }
}

// Which effects get a pass of their own: a fog right before the pixelation
// is done by the pixelation's pass; anywhere else it keeps its own.
TEST_F(EffectsTest, FogFoldsOnlyIntoAPixelationRightAfterIt) {
  struct Case {
    const char* chain;     // f: fog, s: rgb shift (on), p: pixelation, o: fog switched off
    const char* passes;    // the passes drawn, in order
    const char* folded;    // per pass: 'f' when it does the fog too, '-' otherwise
  };
  // In "ffp" the first fog is followed by another fog and keeps its pass, while the second goes
  // into the pixelation: passes "fp", folded "-f". In "fsp" the shift stands between them, so
  // nothing folds. In "op" the disabled fog gets neither a pass nor a fold.
  const Case cases[] = {
      {"fp", "p", "f"},   {"fsp", "fsp", "---"}, {"pf", "pf", "--"}, {"f", "f", "-"},
      {"op", "p", "-"},   {"ffp", "fp", "-f"},   {"sfp", "sp", "-f"}, {"fpf", "pf", "f-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chain);
    // One camera per row, so that effects of earlier rows don't enter this row's plan.
    engine::GameObject& o = scene->create_object(std::string("camera ") + c.chain);
    o.add<engine::Camera>();
    for (const char* k = c.chain; *k; ++k) {
      if (*k == 'f' || *k == 'o') {
        auto& fog = o.add<game::Fog>();
        fog.fogShader = &e.assets().get<engine::Shader>("fog");
        fog.awake();
        // Switched off only after waking, so an 'o' fog is as complete as an 'f' one and is left
        // out for being disabled alone.
        fog.set_enabled(*k == 'f');
      } else if (*k == 's') {
        auto& shift = o.add<game::RGBShiftEffect>();
        shift.material = &fresh(std::string("shift ") + c.chain);
        shift.on = true;
      } else {
        o.add<game::sc_psx_shader>().material = &fresh(std::string("psx ") + c.chain);
      }
    }
    const engine::EffectPlan plan = engine::EffectPlan::of(*o.get<engine::Camera>());
    std::string passes, folded;
    for (size_t i = 0; i < plan.passes.size(); ++i) {
      const engine::ImageEffect* p = plan.passes[i];
      passes += dynamic_cast<const game::Fog*>(p) ? 'f' : dynamic_cast<const game::sc_psx_shader*>(p) ? 'p' : 's';
      // A pass that folds nothing may hold null here; dynamic_cast turns null into null, which
      // gives '-'.
      folded += dynamic_cast<const game::Fog*>(plan.folded[i]) ? 'f' : '-';
    }
    EXPECT_EQ(passes, c.passes);
    EXPECT_EQ(folded, c.folded);
    // Without a pixelation, find returns npos, which becomes -1 as an int, so the plan must report
    // -1 for "f". For "sfp" the passes are "sp" and the index is 1.
    EXPECT_EQ(plan.pixelation, static_cast<int>(passes.find('p')));
  }
}

}  // namespace
