// Bounding spheres of drawn meshes and the test that keeps what a view
// cannot see out of its draws.
#pragma once

#include "platform/core/math.h"

namespace engine {

class Mesh;
struct Bounds;

struct Sphere {
  Vec3 centre{0.f};
  float radius = 0.f;
};

// The sphere around a mesh's bounds placed by `model` (scaled by its largest axis).
Sphere world_sphere(const Mesh& mesh, const Mat4& model);

// The world-axis box around a mesh's bounds placed by `model`.
Bounds world_box(const Mesh& mesh, const Mat4& model);

// True when a light's reach (a ball of `range` around `at`) touches the box.
// A long floor or a merged batch has a sphere far larger than itself, which
// would hand its pixels lights that cannot reach any of them.
bool reaches(const Bounds& box, Vec3 at, float range);

// True when the sphere lies wholly outside one of the view's six planes.
bool outside_view(const Mat4& view_proj, const Sphere& s);

}  // namespace engine
