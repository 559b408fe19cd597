// Drawing: what the composed frame shows at chosen pixels.
#include <filesystem>

#include "platform/render/light.h"
#include "platform/render/outline.h"
#include "platform/render/overlay.h"
#include "platform/render/render_settings.h"
#include "platform/render/gl.h"
#include "platform/render/screenshot.h"
#include "platform/render/texture.h"
#include "render_fixture.h"

namespace test {
namespace {

using engine::Color;
using engine::Vec3;

TEST_F(RenderTest, ClearColourFillsAnEmptyView) {
  camera->clear_color = Color(0.f, 0.f, 1.f, 1.f);
  frame();
  EXPECT_TRUE(near(centre(), {0, 0, 255})) << centre();
}

TEST_F(RenderTest, SceneFogHidesFarObjectsOnlyWhenOn) {
  // The base colour is black and the white comes from emission, so the box shows without any light
  // in the scene.
  auto& white = make_material(e, "white_glow", Color(0.f, 0.f, 0.f, 1.f), Vec3(1.f));
  add_shape("box", {0, 0, 30}, white, Vec3(20.f, 20.f, 1.f));
  auto* fog = engine::RenderSettings::of(*scene);
  fog->fog_color = Color(1.f, 0.f, 0.f, 1.f);
  fog->fog_mode = engine::FogMode::exponential_squared;
  // At about 30 units the squared exponent is (0.1 * 30)^2 = 9, which leaves roughly 0.0001 of the
  // box's own colour.
  fog->fog_density = 0.1f;

  fog->fog = false;
  frame();
  EXPECT_TRUE(near(centre(), {255, 255, 255})) << "fog off: " << centre();
  fog->fog = true;
  frame();
  EXPECT_TRUE(near(centre(), {255, 0, 0})) << "fog on: " << centre();
}

TEST_F(RenderTest, LampLightsByEmissionAndLightsByPointLight) {
  // With ambient light at black, whatever brightness appears must come from the emission or from
  // the point light.
  engine::RenderSettings::of(*scene)->ambient_light = Color(0.f, 0.f, 0.f, 1.f);
  auto& lamp_off = make_material(e, "lamp_off", Color(0.5f, 0.5f, 0.5f, 1.f));
  auto& lamp_on = make_material(e, "lamp_on", Color(0.5f, 0.5f, 0.5f, 1.f), Vec3(1.f, 0.5f, 0.f));
  auto& box = add_shape("box", {0, 0, 3}, lamp_off);

  frame();
  EXPECT_TRUE(near(centre(), {0, 0, 0})) << "unlit lamp, no light: " << centre();
  box.set_material(0, &lamp_on);
  frame();
  const Rgb lit = centre();
  EXPECT_GT(lit.r, 240) << lit;
  // Half of 255 is about 128. Had the value been treated as linear and encoded to sRGB for
  // display, it would come out near 188.
  EXPECT_NEAR(lit.g, 128, 8) << "emission is an artist's colour and shows as picked: " << lit;
  EXPECT_LT(lit.b, 12) << lit;

  // The material without emission goes back on first, so the green measured below can come only
  // from the light.
  box.set_material(0, &lamp_off);
  auto& light_obj = scene->create_object("Point_Light_hijau");
  // The light sits between the camera and the box, about 1.5 units from its front face and well
  // inside the range of 5.
  light_obj.transform().set_position({0, 0, 1});
  auto& light = light_obj.add<engine::Light>();
  light.color = Color(0.f, 1.f, 0.f, 1.f);
  light.intensity = 2.f;
  light.range = 5.f;
  frame();
  const Rgb green = centre();
  EXPECT_GT(green.g, 100) << green;
  EXPECT_LT(green.r, 12) << green;
}

TEST_F(RenderTest, MoreThanEightPointLightsStillLightTheNearest) {
  engine::RenderSettings::of(*scene)->ambient_light = Color(0.f, 0.f, 0.f, 1.f);
  auto& grey = make_material(e, "grey", Color(1.f));
  add_shape("plane", {0, 0, 4}, grey, Vec3(2.f)).transform().set_euler_angles({-90, 0, 0});
  // These twelve are created before the near light and are at least 50 units away with a range of
  // 2. Taking lights in creation order would fill eight places with them and leave the plane dark.
  for (int i = 0; i < 12; ++i) {
    auto& o = scene->create_object("far_light");
    o.transform().set_position({0, 50.f + i, 0});
    o.add<engine::Light>().range = 2.f;
  }
  auto& near_light = scene->create_object("near_light");
  near_light.transform().set_position({0, 0, 3});
  near_light.add<engine::Light>().range = 3.f;
  frame();
  EXPECT_GT(centre().r, 100) << centre();
}

TEST_F(RenderTest, OutlineShowsAtWidthEightAndNotAtZero) {
  // Black box, green band and blue background: each sampled pixel tells which of the three it
  // belongs to.
  auto& dark = make_material(e, "dark", Color(0.f, 0.f, 0.f, 1.f));
  auto& box = add_shape("box", {0, 0, 5}, dark);
  auto& outline = box.object().add<engine::Outline>();
  outline.color = Color(0.f, 1.f, 0.f, 1.f);
  camera->clear_color = Color(0.f, 0.f, 1.f, 1.f);
  // Find the box's right edge on the centre row, then look 3 pixels past it.
  outline.width = 0.f;
  frame();
  // The walk starts inside the box and stops at the first background pixel. It runs at width 0 so
  // that the band cannot be mistaken for the box, and the edge found is reused for the second
  // frame, where the box has not moved.
  int edge = kWidth / 2;
  while (edge < kWidth - 1 && !near(at(edge, kHeight / 2), {0, 0, 255})) ++edge;
  ASSERT_LT(edge, kWidth - 10) << "box fills the view";
  EXPECT_TRUE(near(at(edge + 3, kHeight / 2), {0, 0, 255})) << "width 0: " << at(edge + 3, kHeight / 2);

  outline.width = 8.f;
  frame();
  EXPECT_TRUE(near(at(edge + 3, kHeight / 2), {0, 255, 0})) << "width 8: " << at(edge + 3, kHeight / 2);
  EXPECT_TRUE(near(at(kWidth / 2, kHeight / 2), {0, 0, 0})) << "the object itself is not covered";
  EXPECT_TRUE(near(at(edge + 14, kHeight / 2), {0, 0, 255})) << "the band is about 8 pixels wide";
}

TEST_F(RenderTest, SwappingOneMaterialSlotChangesWhatIsDrawn) {
  auto& red = make_material(e, "red", Color(0.f), Vec3(1.f, 0.f, 0.f));
  auto& blue = make_material(e, "blue", Color(0.f), Vec3(0.f, 0.f, 1.f));
  auto& box = add_shape("box", {0, 0, 3}, red);
  frame();
  EXPECT_TRUE(near(centre(), {255, 0, 0})) << centre();
  // The same renderer is drawn again with only its slot changed, so a material remembered from the
  // first frame would still show red.
  box.set_material(0, &blue);
  frame();
  EXPECT_TRUE(near(centre(), {0, 0, 255})) << centre();
}

// Being added to the engine's services is all it takes for the overlay to be drawn; the tests make
// no other registration.
class QuadSource : public engine::Service, public engine::OverlaySource {
 public:
  void draw_overlay(engine::OverlayList& list) override {
    engine::OverlayQuad q;
    q.min = {0, 0};
    q.max = {20, 20};
    q.color = Color(1.f, 1.f, 0.f, 1.f);
    list.quads.push_back(q);
  }
};

TEST_F(RenderTest, OverlayIsDrawnFromTheBottomLeft) {
  e.services().add(std::make_unique<QuadSource>());
  frame();
  // at() counts rows from the top, so kHeight - 5 is row 115, inside the 20-pixel quad at the
  // bottom. Row 5 would be covered only if the overlay's origin were at the top.
  EXPECT_TRUE(near(at(5, kHeight - 5), {255, 255, 0})) << at(5, kHeight - 5);
  EXPECT_TRUE(near(at(5, 5), {0, 0, 0})) << "top-left stays clear: " << at(5, 5);
}

class FaintQuadSource : public engine::Service, public engine::OverlaySource {
 public:
  // Changed by the test between frames and read again at each draw.
  float alpha = 0.f;
  void draw_overlay(engine::OverlayList& list) override {
    engine::OverlayQuad q;
    q.min = {0, 0};
    q.max = {20, 20};
    q.color = Color(1.f, 1.f, 1.f, alpha);
    list.quads.push_back(q);
  }
};

// A nearly clear quad is left out only when it could not move a pixel by a level.
TEST_F(RenderTest, AFaintOverlayQuadStillShowsWhileItCanChangeAPixel) {
  auto& source = e.services().add(std::make_unique<FaintQuadSource>());
  struct Case {
    float alpha;
    bool shows;  // white over the black clear colour
  };
  // White over black gives 255 * alpha levels: 0.001 gives 0.26, which rounds to nothing, 1/255
  // gives exactly 1, and 0.01 gives about 2.5.
  for (const Case& c : {Case{0.001f, false}, Case{1.f / 255.f, true}, Case{0.01f, true}, Case{0.5f, true}}) {
    SCOPED_TRACE(c.alpha);
    source.alpha = c.alpha;
    frame();
    // near() would not do here, since its tolerance of 12 hides a difference of one level.
    EXPECT_EQ(at(5, kHeight - 5).r > 0, c.shows) << at(5, kHeight - 5);
  }
}

TEST_F(RenderTest, ScreenshotWritesTheComposedFrame) {
  camera->clear_color = Color(0.f, 1.f, 0.f, 1.f);
  e.services().add(std::make_unique<QuadSource>());
  const std::string path = (std::filesystem::temp_directory_path() / "fd_render_shot.png").string();
  // A file left by an earlier run could otherwise pass for this run's screenshot.
  std::filesystem::remove(path);
  // The request must come before the frame it is to capture; the file is read only after that
  // frame.
  renderer->request_screenshot(path);
  frame();
  auto shot = engine::load_texture_file(path);
  ASSERT_EQ(shot->width, kWidth);
  ASSERT_EQ(shot->height, kHeight);
  auto px = [&](int x, int y) {
    const size_t i = (static_cast<size_t>(y) * kWidth + x) * 4;
    return Rgb{shot->rgba[i], shot->rgba[i + 1], shot->rgba[i + 2]};
  };
  EXPECT_TRUE(near(px(80, 60), {0, 255, 0})) << px(80, 60);
  EXPECT_TRUE(near(px(5, kHeight - 5), {255, 255, 0})) << "overlay in the shot: " << px(5, kHeight - 5);
  std::filesystem::remove(path);
}

TEST_F(RenderTest, TexturedMaterialTilesItsTexture) {
  auto checker = std::make_unique<engine::Texture>();
  checker->name = "checker";
  checker->width = 2;
  checker->height = 1;
  checker->rgba = {255, 255, 255, 255, 0, 0, 0, 255};
  // Without smoothing the border between the two texels stays sharp, so samples 10 pixels either
  // side of it are plainly white or black.
  checker->smooth = false;
  auto& tex = e.assets().add(std::move(checker));
  auto& m = make_material(e, "checkered", Color(1.f), Vec3(0.f), "unlit");
  m.texture = &tex;
  auto& quad = add_shape("quad", {0, 0, 1}, m, Vec3(4.f, 4.f, 1.f));
  (void)quad;
  frame();
  // One tile: left half white, right half black.
  EXPECT_GT(at(kWidth / 2 - 10, kHeight / 2).r, 200);
  EXPECT_LT(at(kWidth / 2 + 10, kHeight / 2).r, 50);
  m.tiling = {2.f, 1.f};
  frame();
  // Two tiles make four stripes across the quad: white, black, white, black. The stripe just left
  // of the centre is now the first tile's black half.
  EXPECT_LT(at(kWidth / 2 - 10, kHeight / 2).r, 50) << "the second tile starts at the centre";
}

// A picture read from a file keeps no pixels on the CPU once it is on the
// GPU, and is read again when a new GL context needs it; one made in code
// keeps its pixels (nothing else has them).
TEST_F(RenderTest, PicturesFromFilesLetGoOfTheirPixelsOnceUploaded) {
  const std::string path = (std::filesystem::temp_directory_path() / "fd_render_halves.png").string();
  // The file holds the same two pixels as the texture made in code below, so both cases expect the
  // same picture.
  engine::write_png(path, 2, 1, {255, 255, 255, 255, 0, 0, 0, 255});
  auto from_file = engine::load_texture_file(path);
  auto in_code = std::make_unique<engine::Texture>();
  in_code->width = 2;
  in_code->height = 1;
  in_code->rgba = {255, 255, 255, 255, 0, 0, 0, 255};
  struct Case {
    std::unique_ptr<engine::Texture> texture;
    bool keeps_pixels;
  };
  // A plain array, because a vector's initializer list would have to copy its elements and a
  // unique_ptr cannot be copied.
  Case cases[] = {{std::move(from_file), false}, {std::move(in_code), true}};
  for (Case& c : cases) {
    SCOPED_TRACE(c.keeps_pixels ? "made in code" : "read from a file");
    c.texture->name = c.keeps_pixels ? "halves_code" : "halves_file";
    c.texture->smooth = false;
    // The move leaves c.texture null, so its name and smoothing are set above and everything later
    // goes through tex.
    auto& tex = e.assets().add(std::move(c.texture));
    auto& m = make_material(e, tex.name + "_material", Color(1.f), Vec3(0.f), "unlit");
    m.texture = &tex;
    auto& quad = add_shape("quad", {0, 0, 1}, m, Vec3(4.f, 4.f, 1.f));
    for (int context = 0; context < 2; ++context) {
      SCOPED_TRACE(context == 0 ? "first upload" : "a new context");
      frame();
      EXPECT_GT(at(kWidth / 2 - 10, kHeight / 2).r, 200);
      EXPECT_LT(at(kWidth / 2 + 10, kHeight / 2).r, 50);
      // Two pixels of four bytes are 8. The second pass shows that a picture read again from its
      // file drops its pixels again too.
      EXPECT_EQ(tex.rgba.size(), c.keeps_pixels ? 8u : 0u);
      glDeleteTextures(1, &tex.gpu_handle);  // as a new context starts without it
      // A zero handle marks the texture as not uploaded, so the next frame has to upload it again.
      tex.gpu_handle = 0;
    }
    // The next case puts its quad in the same place, and this one would overlap it.
    scene->destroy(quad.object());
  }
  // Only removed now, because the file case reads it a second time inside the loop.
  std::filesystem::remove(path);
}

// A picture loaded for its size alone is read when first drawn; if its file
// has gone by then, the error names the file and the picture is drawn white.
TEST_F(RenderTest, APictureReadWhenFirstDrawnSaysWhichFileIsMissing) {
  const std::string path = (std::filesystem::temp_directory_path() / "fd_render_gone.png").string();
  // Both pixels are black, so a white result cannot have come from the file.
  engine::write_png(path, 2, 1, {0, 0, 0, 255, 0, 0, 0, 255});
  auto gone = engine::load_texture_file(path, true);
  EXPECT_TRUE(gone->rgba.empty()) << "nothing read but the size";
  std::filesystem::remove(path);
  std::vector<std::string> logged;
  e.transcript().add_sink([&](const engine::TranscriptEvent& ev) {
    // Other kinds of event are ignored, so the count below covers log lines only.
    if (ev.kind == "log") logged.push_back(ev.text);
  });
  gone->name = "gone";
  auto& tex = e.assets().add(std::move(gone));
  auto& m = make_material(e, "gone_material", Color(1.f), Vec3(0.f), "unlit");
  m.texture = &tex;
  add_shape("quad", {0, 0, 1}, m, Vec3(4.f, 4.f, 1.f));
  frame();
  // The second frame would log the error again if the failed read were retried or reported on each
  // draw.
  frame();
  EXPECT_GT(at(kWidth / 2 + 10, kHeight / 2).r, 200) << "white, not the black of the file";
  ASSERT_EQ(logged.size(), 1u) << "said once";
  EXPECT_NE(logged[0].find(path), std::string::npos) << logged[0];
}

}  // namespace
}  // namespace test
