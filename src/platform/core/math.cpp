/*
 * Converts between Euler degrees and quaternions, and turns one rotation toward another. The
 * turning functions treat q and -q as the same rotation.
 */
#include "platform/core/math.h"

#include <algorithm>
#include <cmath>

namespace engine {

Quat euler_degrees(Vec3 d) {
  const Vec3 r = glm::radians(d);
  return glm::angleAxis(r.y, kUp) * glm::angleAxis(r.x, kRight) * glm::angleAxis(r.z, kForward);
}

static float wrap360(float a) {
  a = std::fmod(a, 360.f);
  if (a < 0.f) a += 360.f;
  // A tiny negative angle plus 360 can round to exactly 360, which this turns into 0; -90 simply
  // becomes 270.
  if (a >= 360.f) a -= 360.f;
  return a;
}

Vec3 to_euler_degrees(Quat q) {
  // Decompose R = Ry * Rx * Rz; the matrix terms below follow from that product.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // glm is column-major: m[col][row].
  const float sx = std::clamp(-m[2][1], -1.f, 1.f);  // -R(1,2)
  float x = std::asin(sx), y, z;
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);  // R(0,2), R(2,2)
    z = std::atan2(m[0][1], m[1][1]);  // R(1,0), R(1,1)
  } else {  // gimbal lock: fold roll into yaw
    // Near a pitch of 90 or -90 degrees, yaw and roll turn about the same axis, so only their
    // combination can be recovered.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.f;
  }
  return {wrap360(glm::degrees(x)), wrap360(glm::degrees(y)), wrap360(glm::degrees(z))};
}

Quat look_rotation(Vec3 direction, Vec3 up) {
  const float len = glm::length(direction);
  if (len < 1e-6f) return Quat{1.f, 0.f, 0.f, 0.f};
  const Vec3 f = direction / len;
  Vec3 r = glm::cross(up, f);
  // When up is parallel to the direction the cross product vanishes; looking straight up, for
  // example, takes kForward instead.
  if (glm::length(r) < 1e-6f) r = glm::cross(std::abs(f.y) < 0.9f ? kUp : kForward, f);
  r = glm::normalize(r);
  const Vec3 u = glm::cross(f, r);
  glm::mat3 m;
  m[0] = r;
  m[1] = u;
  m[2] = f;
  return glm::normalize(glm::quat_cast(m));
}

Quat slerp_clamped(Quat from, Quat to, float t) {
  t = std::clamp(t, 0.f, 1.f);
  // Negating one end keeps its rotation but makes the blend take the shorter arc.
  if (glm::dot(from, to) < 0.f) to = -to;
  return glm::normalize(glm::slerp(from, to, t));
}

float angle_between(Quat a, Quat b) {
  const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.f);
  return glm::degrees(2.f * std::acos(d));
}

Quat rotate_towards(Quat from, Quat to, float max_degrees) {
  const float angle = angle_between(from, to);
  if (angle < 1e-4f) return to;
  // With 90 degrees to go and a limit of 30, t is 1/3; a limit beyond the angle lands on the
  // target.
  return slerp_clamped(from, to, std::min(1.f, max_degrees / angle));
}

}  // namespace engine
