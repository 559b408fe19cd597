/*
 * Turns a camera's pose and lens values into matrices, and maps between screen pixels and world
 * space. Projection and pixel mappings both take their angle from view_fov, so drawing and picking
 * follow the player's option together. Shake enters only through the arguments of view; the pixel
 * mappings use the plain transform and ignore it.
 */
#include "platform/render/camera.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/settings/player_settings.h"

namespace engine {

Camera* Camera::main(const Scene& scene) {
  for (GameObject* o : scene.find_all_with_tag("MainCamera"))
    if (auto* c = o->get<Camera>(); c && c->enabled() && !c->removed()) return c;
  return nullptr;
}

float Camera::view_fov() const {
  // A camera fov of 40 with the option at 90 gives 40 * 90 / 60 = 60 degrees.
  const auto* settings = engine().service<PlayerSettings>();
  if (!settings) return fov;
  // The player's field of view is given for a 60° view; each camera keeps its own proportion to it.
  return fov * static_cast<float>(settings->number("field_of_view")) / 60.f;
}

Mat4 Camera::projection(float aspect) const {
  return glm::perspective(glm::radians(view_fov()), aspect > 0.f ? aspect : 1.f, near_clip, far_clip);
}

Mat4 Camera::view(const Vec3& shake_position, const Quat& shake_rotation) const {
  const Quat r = transform().rotation() * shake_rotation;
  // The offset is turned by the already shaken rotation, so it runs along the eye's tilted axes.
  const Vec3 eye = transform().position() + r * shake_position;
  // Our forward is +z; GL looks down -z, so flip z after moving into the camera's frame.
  const Mat4 to_local = glm::mat4_cast(glm::inverse(r)) * glm::translate(Mat4(1.f), -eye);
  return glm::scale(Mat4(1.f), Vec3(1.f, 1.f, -1.f)) * to_local;
}

Vec3 Camera::screen_direction(Vec2 pixel, Vec2 screen) const {
  // Pixel 480 of 640 gives 480 / 640 * 2 - 1 = 0.5.
  const Vec2 ndc = pixel / glm::max(screen, Vec2(1.f)) * 2.f - 1.f;
  const float tan_half = std::tan(glm::radians(view_fov()) * 0.5f);
  const float aspect = screen.y > 0.f ? screen.x / screen.y : 1.f;
  const Vec3 local{ndc.x * tan_half * aspect, ndc.y * tan_half, 1.f};
  return glm::normalize(transform().rotation() * local);
}

Vec3 Camera::world_to_screen(Vec3 world, Vec2 screen) const {
  const Vec3 local = glm::inverse(transform().rotation()) * (world - transform().position());
  const float tan_half = std::tan(glm::radians(view_fov()) * 0.5f);
  const float aspect = screen.y > 0.f ? screen.x / screen.y : 1.f;
  // At or behind the eye the divide below would blow up or mirror the point, so callers must check
  // z before using x and y.
  if (local.z <= 1e-6f) return {-1.f, -1.f, local.z};
  const Vec2 ndc{local.x / (local.z * tan_half * aspect), local.y / (local.z * tan_half)};
  return {(ndc.x + 1.f) * 0.5f * screen.x, (ndc.y + 1.f) * 0.5f * screen.y, local.z};
}

}  // namespace engine
