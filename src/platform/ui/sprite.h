// A picture for Image widgets: a texture and the pixel rectangle of it to show.
// Sprites load by name from <assets>/sprites/<name>.png; the game tells items
// apart by the sprite's name ("item_kosong", "item_korek").
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/texture.h"

namespace engine {

class Sprite : public Asset {
 public:
  std::shared_ptr<Texture> texture;
  Vec2 rect_min{0.f};  // pixels, from the texture's top-left
  Vec2 rect_max{0.f};
  // For a mostly empty picture (a few lines of glitch on a clear sheet): the
  // bands of rows that hold any visible pixel, as fractions of the sprite's
  // height from its top. Images draw just these, so the empty rows cost no
  // blending. Empty: draw the whole rectangle.
  std::vector<std::pair<float, float>> shown_rows;

  Vec2 size() const { return rect_max - rect_min; }
  Vec2 uv_min() const;
  Vec2 uv_max() const;

  // The whole texture as one sprite (its shown rows found from its pixels).
  static std::unique_ptr<Sprite> of_texture(std::shared_ptr<Texture> texture, std::string name);
};

// Reads a PNG file as a sprite (with `size_only`, its size and no pixels);
// throws AssetError naming the file.
std::unique_ptr<Sprite> load_sprite_file(const std::string& path, const std::string& name, bool size_only = false);

}  // namespace engine
