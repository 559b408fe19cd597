#include "platform/physics/ray_shapes.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

using DVec3 = glm::dvec3;

// Entry into a ball around `center`, for an origin known to be outside it.
bool enter_ball(DVec3 o, DVec3 d, DVec3 center, double radius, double& t) {
  const DVec3 m = o - center;
  const double a = glm::dot(d, d);
  const double b = glm::dot(m, d);
  const double c = glm::dot(m, m) - radius * radius;
  if (a <= 0.0 || b > 0.0) return false;  // standing still, or going away
  const double disc = b * b - a * c;
  if (disc < 0.0) return false;
  t = std::max(0.0, (-b - std::sqrt(disc)) / a);
  return true;
}

}  // namespace

bool ray_box(Vec3 origin, Vec3 direction, Vec3 half, float t_max, ShapeHit& hit) {
  double t_near = -INFINITY, t_far = INFINITY;
  int axis = -1;
  for (int i = 0; i < 3; ++i) {
    const double o = origin[i], d = direction[i], h = half[i];
    if (d == 0.0) {
      if (o < -h || o > h) return false;
      continue;
    }
    double t0 = (-h - o) / d, t1 = (h - o) / d;
    if (t0 > t1) std::swap(t0, t1);
    if (t0 > t_near) {
      t_near = t0;
      axis = i;
    }
    t_far = std::min(t_far, t1);
    if (t_near > t_far) return false;
  }
  // Starting inside (or on the far side of the box) is no hit.
  if (axis < 0 || t_near < 0.0 || t_near > t_max) return false;
  hit.t = static_cast<float>(t_near);
  hit.normal = Vec3(0.f);
  hit.normal[axis] = direction[axis] > 0.f ? -1.f : 1.f;
  return true;
}

bool ray_sphere(Vec3 origin, Vec3 direction, float radius, float t_max, ShapeHit& hit) {
  const DVec3 o(origin), d(direction);
  const double r = radius;
  if (glm::dot(o, o) < r * r) return false;
  double t;
  if (!enter_ball(o, d, DVec3(0.0), r, t) || t > t_max) return false;
  hit.t = static_cast<float>(t);
  hit.normal = Vec3(o + d * t);
  return true;
}

bool ray_capsule(Vec3 origin, Vec3 direction, float radius, float half_segment, float t_max, ShapeHit& hit) {
  const DVec3 o(origin), d(direction);
  const double r = radius, h = half_segment;
  const DVec3 nearest_on_axis(0.0, std::clamp(o.y, -h, h), 0.0);
  if (glm::dot(o - nearest_on_axis, o - nearest_on_axis) < r * r) return false;

  // The capsule is its round side and two end balls; the first of them met
  // is where the ray enters (the flat ends of the side lie inside the balls).
  double best = INFINITY;
  DVec3 normal(0.0);
  const double a = d.x * d.x + d.z * d.z;
  if (a > 0.0) {
    const double b = o.x * d.x + o.z * d.z;
    const double c = o.x * o.x + o.z * o.z - r * r;
    const double disc = b * b - a * c;
    if (disc < 0.0) return false;  // misses the infinite cylinder, so everything
    const double t = std::max(0.0, (-b - std::sqrt(disc)) / a);
    const DVec3 p = o + d * t;
    if (b <= 0.0 && std::abs(p.y) <= h) {
      best = t;
      normal = DVec3(p.x, 0.0, p.z);
    }
  }
  for (double end : {-h, h}) {
    double t;
    const DVec3 center(0.0, end, 0.0);
    if (enter_ball(o, d, center, r, t) && t < best) {
      best = t;
      normal = o + d * t - center;
    }
  }
  if (!(best <= t_max)) return false;
  hit.t = static_cast<float>(best);
  hit.normal = Vec3(normal);
  return true;
}

}  // namespace engine
