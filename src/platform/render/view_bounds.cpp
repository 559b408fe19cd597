/*
 * Places a mesh's local bounds in the world as a sphere or a box, and tests such shapes against a
 * light's ball or a view's planes.
 */
#include "platform/render/view_bounds.h"

#include <algorithm>

#include "platform/render/mesh.h"

namespace engine {

Sphere world_sphere(const Mesh& mesh, const Mat4& model) {
  const Bounds b = mesh.bounds();
  // The columns' lengths are the axis scales. A 2 x 2 x 1 box has diagonal 3, so a largest scale
  // of 2 gives radius 3.
  const float scale = std::max({glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2]))});
  return {Vec3(model * Vec4(b.center(), 1.f)), glm::length(b.size()) * 0.5f * scale};
}

Bounds world_box(const Mesh& mesh, const Mat4& model) {
  const Bounds b = mesh.bounds();
  const Vec3 first = Vec3(model * Vec4(b.min, 1.f));
  Bounds out{first, first};
  // The bits of `i` pick the corner: 5 is max x, min y, max z.
  for (int i = 1; i < 8; ++i) {
    const Vec3 corner((i & 1) ? b.max.x : b.min.x, (i & 2) ? b.max.y : b.min.y, (i & 4) ? b.max.z : b.min.z);
    const Vec3 w = Vec3(model * Vec4(corner, 1.f));
    out.min = glm::min(out.min, w);
    out.max = glm::max(out.max, w);
  }
  return out;
}

bool reaches(const Bounds& box, Vec3 at, float range) {
  // The clamp gives the box's nearest point; from inside, `d` is zero.
  const Vec3 d = at - glm::clamp(at, box.min, box.max);
  return glm::dot(d, d) <= range * range;
}

bool outside_view(const Mat4& view_proj, const Sphere& s) {
  const glm::mat4 m = glm::transpose(view_proj);  // rows of the matrix
  const Vec4 planes[6] = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
  for (const Vec4& p : planes) {
    // Dividing by the normal's length turns the plane value into a distance comparable with the
    // radius.
    const float len = glm::length(Vec3(p));
    if (len > 0.f && (glm::dot(Vec3(p), s.centre) + p.w) / len < -s.radius) return true;
  }
  return false;
}

}  // namespace engine
