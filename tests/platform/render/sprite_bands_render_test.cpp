// A mostly clear sprite drawn as its bands of rows puts the same pixels on
// screen as the whole picture drawn in one quad.
#include <memory>
#include <vector>

#include "platform/render/overlay.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "render_fixture.h"

namespace {

using test::RenderTest;

// Draws one image as an overlay in two ways, as a single quad or as quads for its bands of rows,
// and compares the frames pixel by pixel. The source is handed to the engine's services, and the
// test flips its bands flag between frames through a raw pointer. It refers to the image without
// owning it, so the image and its sprite must outlive both frames.
class ImageSource : public engine::Service, public engine::OverlaySource {
 public:
  explicit ImageSource(const engine::Image& image) : image_(image) {}
  bool bands = false;
  void draw_overlay(engine::OverlayList& list) override {
    const engine::Rect screen{{10, 5}, {150, 115}};  // stretched, not 1:1
    engine::OverlayQuad q;
    if (bands) image_.add_quads(screen, 1.f, list.quads);
    else if (image_.make_quad(screen, 1.f, q)) list.quads.push_back(q);
  }

 private:
  const engine::Image& image_;
};

TEST_F(RenderTest, ASpriteDrawnAsItsBandsLooksLikeTheWholePicture) {
  auto sheet = std::make_shared<engine::Texture>();
  sheet->width = 16;
  sheet->height = 64;
  sheet->smooth = false;
  sheet->repeat = false;
  sheet->mipmaps = false;
  sheet->rgba.assign(16 * 64 * 4, 0);
  // Fills columns 2 to 13 of one row, leaving clear margins at the sides. Row 3 starts at byte (3
  // * 16 + 2) * 4 = 200.
  auto paint = [&](int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    for (int x = 2; x < 14; ++x) {
      uint8_t* p = &sheet->rgba[(static_cast<size_t>(y) * 16 + x) * 4];
      p[0] = r, p[1] = g, p[2] = b, p[3] = a;
    }
  };
  paint(3, 255, 0, 0, 255);
  // Partly clear rows matter: if two bands overlapped here, the row would blend twice and differ
  // from the whole picture.
  paint(4, 255, 128, 0, 160);
  paint(30, 0, 255, 0, 255);
  paint(61, 0, 128, 255, 96);
  auto sprite = engine::Sprite::of_texture(sheet, "sheet");
  // With no shown rows recorded, the comparison would not be testing bands.
  ASSERT_FALSE(sprite->shown_rows.empty()) << "the sheet is mostly clear";
  engine::Image image;
  image.sprite = sprite.get();
  auto source = std::make_unique<ImageSource>(image);
  // Taken before the move below, which leaves source empty.
  ImageSource* drawn = source.get();
  e.services().add(std::move(source));

  frame();
  // A copy, as the next frame replaces pixels.
  const std::vector<uint8_t> whole = pixels;
  drawn->bands = true;
  frame();
  int lit = 0, differ = 0;
  for (size_t i = 0; i + 3 < whole.size(); i += 4) {
    lit += whole[i] + whole[i + 1] + whole[i + 2] > 0;
    differ += whole[i] != pixels[i] || whole[i + 1] != pixels[i + 1] || whole[i + 2] != pixels[i + 2];
  }
  // Guards against two blank frames, which would match without proving anything.
  EXPECT_GT(lit, 100) << "the lines are on screen";
  EXPECT_EQ(differ, 0) << "pixels that differ between the bands and the whole picture";
}

}  // namespace
