/*
 * Checks how an Image becomes overlay quads and how sprites and fonts behave when loaded by name.
 * The quad tests build textures in memory and call Image directly, with no engine running,
 * comparing screen rectangles and texture coordinates with tables of worked values. Screen y runs
 * up while uv y runs down, so the bottom of the screen goes with the high end of uv y. The later
 * tests use the shared UI fixture, because asset loading, settings and the log need an engine.
 */
#include "platform/ui/sprite.h"
#include "ui_test_support.h"

namespace {

using engine::Image;
using engine::OverlayQuad;
using engine::Rect;
using engine::Vec2;

// Fills every byte with 255, so the picture starts opaque white and a test clears only the alpha
// it wants gone. The cast makes the whole size product a size_t instead of an int.
std::shared_ptr<engine::Texture> texture(int w, int h) {
  auto t = std::make_shared<engine::Texture>();
  t->width = w;
  t->height = h;
  t->rgba.assign(static_cast<size_t>(w) * h * 4, 255);
  return t;
}

TEST(ImageQuad, FillAndAspectShapeTheQuad) {
  auto wide = engine::Sprite::of_texture(texture(200, 100), "wide");
  const Rect box{{0, 0}, {100, 100}};
  struct Case {
    const char* what;
    engine::ImageType type;
    engine::FillMethod method;
    engine::FillOrigin origin;
    float fill;
    bool aspect;
    Rect quad;
    Vec2 uv_min, uv_max;
  };
  using engine::FillMethod;
  using engine::FillOrigin;
  using engine::ImageType;
  // The sprite is 200x100 and the box 100x100. Keeping the aspect gives a quad 100 wide and 50
  // high, centred at y 25 to 75. The plain row has a fill of 0.3 to show that a simple image
  // ignores it. A quarter bar from the right cuts both ranges alike: x 75 to 100 and u 0.75 to 1,
  // so the picture is cropped, not squeezed. The bottom half takes v 0.5 to 1.
  const Case cases[] = {
      {"plain", ImageType::simple, FillMethod::horizontal, FillOrigin::start, 0.3f, false, box, {0, 0}, {1, 1}},
      {"aspect", ImageType::simple, FillMethod::horizontal, FillOrigin::start, 1, true, {{0, 25}, {100, 75}}, {0, 0}, {1, 1}},
      {"bar from left", ImageType::filled, FillMethod::horizontal, FillOrigin::start, 0.25f, false, {{0, 0}, {25, 100}}, {0, 0}, {0.25f, 1}},
      {"bar from right", ImageType::filled, FillMethod::horizontal, FillOrigin::end, 0.25f, false, {{75, 0}, {100, 100}}, {0.75f, 0}, {1, 1}},
      {"bar from bottom", ImageType::filled, FillMethod::vertical, FillOrigin::start, 0.5f, false, {{0, 0}, {100, 50}}, {0, 0.5f}, {1, 1}},
  };
  for (const auto& c : cases) {
    Image image;
    image.sprite = wide.get();
    image.type = c.type;
    image.fill_method = c.method;
    image.fill_origin = c.origin;
    image.fill_amount = c.fill;
    image.preserve_aspect = c.aspect;
    OverlayQuad q;
    ASSERT_TRUE(image.make_quad(box, 1.f, q)) << c.what;
    EXPECT_EQ(q.min, c.quad.min) << c.what;
    EXPECT_EQ(q.max, c.quad.max) << c.what;
    EXPECT_EQ(q.uv_min, c.uv_min) << c.what;
    EXPECT_EQ(q.uv_max, c.uv_max) << c.what;
    EXPECT_EQ(q.texture, wide->texture.get()) << c.what;
  }
  // No sprite is set here, so the refusal comes from the fill amount of 0.
  Image empty_bar;
  empty_bar.type = ImageType::filled;
  empty_bar.fill_amount = 0.f;
  OverlayQuad q;
  EXPECT_FALSE(empty_bar.make_quad(box, 1.f, q)) << "an empty bar draws nothing";
  // The colour keeps an alpha of 0.5; the opacity argument of 0 is what makes the quad vanish.
  Image faded;
  faded.color.a = 0.5f;
  EXPECT_FALSE(faded.make_quad(box, 0.f, q)) << "a fully faded panel draws nothing";
}

// A clear sheet with a few lines on it (a glitch picture) is drawn as the
// bands of rows that hold them, each at the screen rows and picture rows it
// had in the whole quad; a picture mostly covered stays one quad.
TEST(ImageQuad, AMostlyClearSpriteDrawsOnlyItsBandsOfRows) {
  // Returns a sprite 8 pixels wide and 100 high that is clear except for the given rows, whose
  // alpha is 200. The pixels are set before of_texture is called, so the sprite is made from the
  // finished picture.
  auto sheet = [](std::initializer_list<int> rows) {
    auto t = texture(8, 100);
    // Byte 3 is the alpha of the first pixel, and steps of 4 visit the alpha of the others.
    for (size_t i = 3; i < t->rgba.size(); i += 4) t->rgba[i] = 0;
    for (int y : rows)
      for (int x = 0; x < 8; ++x) t->rgba[(static_cast<size_t>(y) * 8 + x) * 4 + 3] = 200;
    return engine::Sprite::of_texture(t, "sheet");
  };
  const Rect box{{0, 0}, {80, 1000}};  // 10 screen units per picture row
  struct Case {
    const char* what;
    std::unique_ptr<engine::Sprite> sprite;
    std::vector<std::pair<float, float>> screen_y;  // min.y, max.y of each quad
  };
  std::vector<Case> cases;
  // Row 10 starts 100 units below the top at 1000, so rows 10 and 11 cover y 880 to 900 and row 80
  // covers 190 to 200. The quads are expected from the top of the picture down.
  cases.push_back({"two lines far apart", sheet({10, 11, 80}), {{880, 900}, {190, 200}}});
  // The clear rows 11 and 12 are drawn along with their neighbours: four rows from 10 to 13 give y
  // 860 to 900.
  cases.push_back({"lines a few rows apart are one band", sheet({10, 13}), {{860, 900}}});
  cases.push_back({"wholly clear draws nothing", sheet({}), {}});
  auto mostly = texture(8, 100);
  // Clears the lower 40 of 100 rows. The sprite still comes out as one full quad, clear part
  // included.
  for (int y = 60; y < 100; ++y)
    for (int x = 0; x < 8; ++x) mostly->rgba[(static_cast<size_t>(y) * 8 + x) * 4 + 3] = 0;
  cases.push_back({"mostly covered is one quad", engine::Sprite::of_texture(mostly, "mostly"), {{0, 1000}}});
  for (const auto& c : cases) {
    Image image;
    image.sprite = c.sprite.get();
    std::vector<OverlayQuad> quads;
    image.add_quads(box, 1.f, quads);
    // Stops the test on a wrong count, since the loop below indexes the expected bands by quad.
    ASSERT_EQ(quads.size(), c.screen_y.size()) << c.what;
    for (size_t i = 0; i < quads.size(); ++i) {
      EXPECT_FLOAT_EQ(quads[i].min.y, c.screen_y[i].first) << c.what;
      EXPECT_FLOAT_EQ(quads[i].max.y, c.screen_y[i].second) << c.what;
      // The picture rows under the band are the ones on screen: uv y runs down from the top.
      EXPECT_FLOAT_EQ(quads[i].uv_min.y, 1.f - quads[i].max.y / 1000.f) << c.what;
      // For the band at y 880 to 900, uv y runs from 0.10 to 0.12, which is rows 10 and 11 of 100.
      EXPECT_FLOAT_EQ(quads[i].uv_max.y, 1.f - quads[i].min.y / 1000.f) << c.what;
      EXPECT_EQ(quads[i].min.x, 0.f) << c.what;
      EXPECT_EQ(quads[i].max.x, 80.f) << c.what;
    }
  }
}

class SpriteAssets : public uitest::UiTest {};

TEST_F(SpriteAssets, SpritesLoadByNameFromTheSpriteFolder) {
  e.assets().set_root(std::string(FD_SOURCE_DIR) + "/assets");
  auto& s = e.assets().get<engine::Sprite>("item_kosong");
  EXPECT_EQ(s.name, "item_kosong") << "the game reads slots by sprite name";
  ASSERT_TRUE(s.texture);
  EXPECT_GT(s.size().x, 0.f);
  // Held only once it is drawn: the pixels are read from the file again then.
  EXPECT_TRUE(s.texture->rgba.empty());
  // The texture keeps its width and height without its pixels, and ensure_pixels fills rgba again
  // at four bytes a pixel.
  ASSERT_TRUE(s.texture->ensure_pixels());
  EXPECT_EQ(s.texture->rgba.size(), static_cast<size_t>(s.texture->width * s.texture->height * 4));
  EXPECT_THROW(e.assets().get<engine::Sprite>("no_such_sprite"), engine::AssetError);
  // A glitch sheet's bands of lines are found while its pixels are read at load.
  const auto& glitch = e.assets().get<engine::Sprite>("glitch_0");
  // The bands must outlive the pixels: shown_rows is filled although rgba is already empty.
  EXPECT_FALSE(glitch.shown_rows.empty());
  EXPECT_TRUE(glitch.texture->rgba.empty());
}

TEST_F(SpriteAssets, FontFolderComesFromTheSettings) {
  // Set before the scene is loaded, because load also runs a frame.
  e.settings().set("font_dir", "/nowhere");
  load(R"({"objects": [{"name": "c", "components": [{"type": "Canvas"}], "children": [
    {"name": "t", "components": [{"type": "UiRect"}, {"type": "Label", "text": "hi"}]}]}]})");
  engine::OverlayList list;
  ui().draw_overlay(list);
  EXPECT_TRUE(list.quads.empty()) << "without a font labels stay blank";
  // Counts the log events that name the folder. It reads the whole transcript anew, so a message
  // repeated by the second draw would raise the count to 2.
  auto font_logs = [&] {
    int n = 0;
    for (const auto& ev : e.transcript().events()) n += ev.kind == "log" && ev.text.find("/nowhere") != std::string::npos;
    return n;
  };
  EXPECT_EQ(font_logs(), 1) << "said in the log, naming the folder tried";
  ui().draw_overlay(list);
  EXPECT_EQ(font_logs(), 1) << "and not again every frame";
}

}  // namespace
