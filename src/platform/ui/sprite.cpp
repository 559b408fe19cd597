#include "platform/ui/sprite.h"

namespace engine {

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
