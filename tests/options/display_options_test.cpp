// Brightness, and the comfort switch: with flashing and shaking effects turned off the colour
// shift and scan lines pass the image through, the glitch overlay is hidden
// and the camera does not shake.
#include <gtest/gtest.h>

#include "effects/RGBShiftEffect.h"
#include "effects/ScanlinesEffect.h"
#include "effects/sc_animasi_glitch_sendiri.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/camera_director.h"
#include "platform/render/image_effect.h"
#include "platform/render/material.h"
#include "platform/render/post_process.h"
#include "platform/render/render_assets.h"
#include "platform/settings/player_settings.h"
#include "platform/ui/image.h"
#include "platform/ui/register.h"
#include "platform/ui/sprite.h"

namespace {

// Keeps which material the effect drew the image through.
struct RecordingContext : engine::EffectContext {
  // Null has two meanings, no blit at all or a blit without a material; the written flag tells
  // them apart.
  const engine::Material* used = nullptr;
  // Draws nothing, but has to set written itself, because the tests read it to learn whether the
  // effect produced an image.
  void blit(const engine::Material* material) override {
    used = material;
    written = true;
  }
};

class DisplayOptions : public ::testing::Test {
 public:
  void SetUp() override {
    // The settings are registered before the scene exists, so components added by the tests find
    // them in place. Each test gets its own engine and therefore starts from the defaults.
    settings = &e.services().add(std::make_unique<engine::PlayerSettings>());
    scene = &e.load_empty_scene();
    cam = &scene->create_object("Main Camera");
    cam->add<engine::Camera>();
  }
  engine::Engine e;
  engine::PlayerSettings* settings = nullptr;
  engine::Scene* scene = nullptr;
  engine::GameObject* cam = nullptr;
  engine::Material material;
};

TEST_F(DisplayOptions, ColourShiftAndScanLinesPassTheImageThroughWhileReduced) {
  auto& shift = cam->add<game::RGBShiftEffect>();
  auto& lines = cam->add<game::ScanlinesEffect>();
  shift.material = lines.material = &material;
  shift.on = lines.on = true;
  // The closing "off" shows that the effects follow the setting both ways and get their material
  // back without being rebuilt.
  for (const char* reduced : {"off", "on", "off"}) {
    SCOPED_TRACE(reduced);
    ASSERT_EQ(settings->set("reduce_effects", reduced), std::nullopt);
    // While reduced, the image is expected to be blitted with no material, a plain copy.
    const engine::Material* expected = std::string(reduced) == "on" ? nullptr : &material;
    for (engine::ImageEffect* fx : std::initializer_list<engine::ImageEffect*>{&shift, &lines}) {
      // The two answers differ on purpose: a reduced effect reports that it has nothing to draw,
      // yet when render_image is called directly it must still write the image.
      EXPECT_EQ(fx->draws_image(), expected != nullptr) << "no pass at all while reduced";
      // A fresh context for each effect, so that a material or flag left by the previous one
      // cannot satisfy the checks.
      RecordingContext context;
      fx->render_image(context);
      EXPECT_TRUE(context.written);
      EXPECT_EQ(context.used, expected);
    }
  }
}

TEST_F(DisplayOptions, CameraShakesAreDroppedWhileReduced) {
  auto& director = scene->systems().add(std::make_unique<engine::CameraDirector>(*scene));
  ASSERT_EQ(settings->set("reduce_effects", "on"), std::nullopt);
  director.add_shake(1.f, 10.f, 1.f);
  e.step(1.f / 60);
  EXPECT_FALSE(director.shaking());
  ASSERT_EQ(settings->set("reduce_effects", "off"), std::nullopt);
  // The same shake as before, so only the option can account for the different outcome.
  director.add_shake(1.f, 10.f, 1.f);
  e.step(1.f / 60);
  EXPECT_TRUE(director.shaking());
}

TEST_F(DisplayOptions, TheGlitchOverlayIsHiddenWhileReducedAndKeepsItsTiming) {
  engine::register_ui_components(engine::component_registry());
  auto& overlay = scene->create_object("glitch");
  auto& image = overlay.add<engine::Image>();
  auto tex = std::make_shared<engine::Texture>();
  // One pixel is enough, as the test looks at whether the image is enabled and not at what it
  // shows.
  tex->width = tex->height = 1;
  auto glitch = std::make_unique<game::sc_animasi_glitch_sendiri>();
  // The image and the frame list are filled in before the component joins the object, so it never
  // runs without them. This form of add takes a finished component and its type, hence the cast
  // back to the concrete class.
  glitch->gambar_efek_glitch = &image;
  glitch->glithnya = {&e.assets().add(engine::Sprite::of_texture(tex, "glitch_0"))};
  auto& g = static_cast<game::sc_animasi_glitch_sendiri&>(
      overlay.add(std::move(glitch), typeid(game::sc_animasi_glitch_sendiri)));
  e.step(1.f / 60);
  EXPECT_TRUE(image.enabled());
  ASSERT_EQ(settings->set("reduce_effects", "on"), std::nullopt);
  // One second of frames with the overlay hidden, after which the animation's time must still be
  // above zero.
  for (int f = 0; f < 60; ++f) e.step(1.f / 60);
  EXPECT_FALSE(image.enabled());
  EXPECT_GT(g.durasi, 0.f) << "the animation goes on behind it";
  ASSERT_EQ(settings->set("reduce_effects", "off"), std::nullopt);
  // A single frame is enough to bring the overlay back.
  e.step(1.f / 60);
  EXPECT_TRUE(image.enabled());
}

// Brightness multiplies the scene's own exposure; at 1 over a neutral
// profile the pass is skipped, as before the option existed.
TEST_F(DisplayOptions, BrightnessScalesTheExposurePass) {
  e.assets().set_root(FD_SOURCE_DIR "/assets");
  engine::install_render_assets(e);
  auto& layer = cam->add<engine::PostProcessLayer>();
  auto& profile = e.assets().get<engine::PostProcessProfile>("PostProcessing Profile");
  layer.profile = &profile;
  struct Case {
    float scene;
    const char* brightness;
    float exposure;  // 0: no pass
  };
  // The expected value is the product of the two: 1 x 1.5 gives 1.5 and 0.5 x 1.2 gives 0.6. Only
  // a product of 1 skips the pass, so 0.5 at brightness 1 still draws.
  for (const Case c : {Case{1.f, "1", 0.f}, Case{1.f, "1.5", 1.5f}, Case{0.5f, "1.2", 0.6f}, Case{0.5f, "1", 0.5f}}) {
    SCOPED_TRACE(c.brightness);
    // Changes the loaded profile in place, so every case sets it again before drawing.
    profile.auto_exposure.compensation = c.scene;
    ASSERT_EQ(settings->set("brightness", c.brightness), std::nullopt);
    RecordingContext context;
    layer.render_image(context);
    EXPECT_EQ(context.written, c.exposure != 0.f);
    EXPECT_EQ(layer.draws_image(), c.exposure != 0.f);
    // Without a pass the context's material stays null, so the exposure is read only for cases
    // that expect one.
    if (c.exposure != 0.f) {
      EXPECT_FLOAT_EQ(context.used->get_float("_Exposure"), c.exposure);
    }
  }
}

}  // namespace
