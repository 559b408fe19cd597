#include "platform/ui/sprite.h"

namespace engine {

namespace {

// Rows of a picture that hold any pixel with alpha, merged into bands across
// gaps of a few rows (each band is one more quad to draw). Nothing when the
// bands would cover most of the picture anyway.
std::vector<std::pair<float, float>> shown_rows_of(const Texture& t) {
  std::vector<std::pair<float, float>> bands;
  if (t.width <= 0 || t.height <= 0 || t.rgba.size() < static_cast<size_t>(t.width) * t.height * 4) return bands;
  constexpr int kGap = 4;
  int shown = 0, start = -1, last = -1;
  auto close = [&] {
    if (start >= 0) bands.emplace_back(float(start) / float(t.height), float(last + 1) / float(t.height));
    shown += start >= 0 ? last + 1 - start : 0;
  };
  for (int y = 0; y < t.height; ++y) {
    const uint8_t* row = t.rgba.data() + static_cast<size_t>(y) * t.width * 4;
    bool any = false;
    for (int x = 0; x < t.width && !any; ++x) any = row[x * 4 + 3] != 0;
    if (!any) continue;
    if (start < 0 || y - last > kGap) close(), start = y;
    last = y;
  }
  close();
  if (bands.empty()) bands.emplace_back(0.f, 0.f);  // wholly clear: a band of nothing
  if (shown * 2 > t.height) bands.clear();
  return bands;
}

}  // namespace

Vec2 Sprite::uv_min() const {
  if (!texture || texture->width == 0 || texture->height == 0) return Vec2(0.f);
  return rect_min / Vec2(texture->width, texture->height);
}

Vec2 Sprite::uv_max() const {
  if (!texture || texture->width == 0 || texture->height == 0) return Vec2(1.f);
  return rect_max / Vec2(texture->width, texture->height);
}

std::unique_ptr<Sprite> Sprite::of_texture(std::shared_ptr<Texture> texture, std::string name) {
  auto sprite = std::make_unique<Sprite>();
  sprite->name = std::move(name);
  sprite->rect_max = Vec2(texture->width, texture->height);
  sprite->shown_rows = shown_rows_of(*texture);
  sprite->texture = std::move(texture);
  return sprite;
}

std::unique_ptr<Sprite> load_sprite_file(const std::string& path, const std::string& name, bool size_only) {
  std::shared_ptr<Texture> texture = load_texture_file(path, size_only);  // throws AssetError naming the file
  texture->name = name;
  texture->repeat = false;
  texture->mipmaps = false;  // the UI draws sprites at about their own size
  auto sprite = Sprite::of_texture(texture, name);
  // Its rows are known now; the pixels are read again when it is first drawn,
  // so a scene's pictures that wait for their moment hold no memory till then.
  texture->release_pixels();
  return sprite;
}

}  // namespace engine
