// Exact ray tests against the simple solid shapes, in the shape's own space.
//
// The ray is origin + t * direction (direction need not be unit length, so a
// ray brought into a scaled or sheared frame keeps its world parameter t).
// A ray that starts inside the shape does not hit it; otherwise the first
// point where it enters, with t in [0, t_max], is the hit.
#pragma once

#include "platform/core/math.h"

namespace engine {

struct ShapeHit {
  float t = 0.f;
  Vec3 normal{0.f};  // outward, in the shape's space, not normalized
};

// A box centred on the origin with half extents `half`.
bool ray_box(Vec3 origin, Vec3 direction, Vec3 half, float t_max, ShapeHit& hit);
// A ball of `radius` around the origin.
bool ray_sphere(Vec3 origin, Vec3 direction, float radius, float t_max, ShapeHit& hit);
// A capsule along y: a segment from -half_segment to +half_segment, swept by `radius`.
bool ray_capsule(Vec3 origin, Vec3 direction, float radius, float half_segment, float t_max, ShapeHit& hit);

}  // namespace engine
