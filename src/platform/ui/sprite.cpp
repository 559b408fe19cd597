#include "platform/ui/sprite.h"

#include <algorithm>

namespace engine {

namespace {

// Rows of a picture that hold any pixel with alpha, merged into bands across
// gaps of a few rows (each band is one more quad to draw), each band cut to
// the columns its pixels reach and a texel more on either side (what a
// filtered picture blends in at the edge). Nothing when the bands would cover
// most of the picture anyway.
std::vector<Sprite::Band> shown_bands_of(const Texture& t) {
  std::vector<Sprite::Band> bands;
  if (t.width <= 0 || t.height <= 0 || t.rgba.size() < static_cast<size_t>(t.width) * t.height * 4) return bands;
  constexpr int kGap = 4;
  int shown = 0, start = -1, last = -1, left = t.width, right = -1;
  auto close = [&] {
    if (start < 0) return;
    const int l = std::max(left - 1, 0), r = std::min(right + 2, t.width);
    bands.push_back({float(start) / float(t.height), float(last + 1) / float(t.height), float(l) / float(t.width),
                     float(r) / float(t.width)});
    shown += last + 1 - start;
    left = t.width, right = -1;
  };
  for (int y = 0; y < t.height; ++y) {
    const uint8_t* row = t.rgba.data() + static_cast<size_t>(y) * t.width * 4;
    int first = -1, end = -1;
    for (int x = 0; x < t.width; ++x)
      if (row[x * 4 + 3] != 0) {
        if (first < 0) first = x;
        end = x;
      }
    if (first < 0) continue;
    if (start < 0 || y - last > kGap) close(), start = y;
    last = y;
    left = std::min(left, first);
    right = std::max(right, end);
  }
  close();
  if (bands.empty()) bands.push_back({0.f, 0.f, 0.f, 0.f});  // wholly clear: a band of nothing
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
  sprite->shown_bands = shown_bands_of(*texture);
  sprite->texture = std::move(texture);
  return sprite;
}

std::unique_ptr<Sprite> load_sprite_file(const std::string& path, const std::string& name, bool size_only) {
  std::shared_ptr<Texture> texture = load_texture_file(path, size_only);  // throws AssetError naming the file
  texture->name = name;
  texture->repeat = false;
  texture->mipmaps = false;  // the UI draws sprites at about their own size
  return Sprite::of_texture(std::move(texture), name);
}

}  // namespace engine
