// A camera renders the scene from its object's pose. Every active, enabled
// camera renders each frame, lowest `depth` first, so the highest depth ends on
// top. The camera of the object tagged "MainCamera" is Camera::main().
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

enum class DepthTextureMode : int { none = 0, depth = 1 };
inline DepthTextureMode operator|(DepthTextureMode a, DepthTextureMode b) {
  return static_cast<DepthTextureMode>(static_cast<int>(a) | static_cast<int>(b));
}
inline bool has_flag(DepthTextureMode set, DepthTextureMode flag) {
  return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

enum class CameraClear : int { color = 0, depth_only = 1 };

class Camera : public Component {
 public:
  float fov = 60.f;  // vertical, degrees
  float near_clip = 0.1f;
  float far_clip = 200.f;
  Color clear_color{0.05f, 0.05f, 0.06f, 1.f};
  CameraClear clear = CameraClear::color;
  float depth = 0.f;
  DepthTextureMode depth_texture_mode = DepthTextureMode::none;

  // The camera on the first active object tagged "MainCamera", if enabled.
  static Camera* main(const Scene& scene);

  // `fov` widened or narrowed by the player's field-of-view option.
  float view_fov() const;
  Mat4 projection(float aspect) const;
  // World to view; `pose_offset` (camera shake) moves the eye in its own axes.
  Mat4 view(const Vec3& shake_position = Vec3(0.f), const Quat& shake_rotation = Quat(1, 0, 0, 0)) const;
  // World direction through a pixel (origin bottom-left) of a screen of that size.
  Vec3 screen_direction(Vec2 pixel, Vec2 screen) const;
  // Pixel (origin bottom-left) of a world point; z is the distance along the view.
  Vec3 world_to_screen(Vec3 world, Vec2 screen) const;

  template <class Table>
  static void describe(Table& t) {
    t.field("fov", &Camera::fov);
    t.field("near", &Camera::near_clip);
    t.field("far", &Camera::far_clip);
    t.field("clear_color", &Camera::clear_color);
    t.field("clear", &Camera::clear);
    t.field("depth", &Camera::depth);
    t.field("depth_texture_mode", &Camera::depth_texture_mode);
  }
};

}  // namespace engine
