/*
 * Converts between angles in degrees and unit directions, working in radians through sine, cosine
 * and atan2.
 */
#include "actors/MathfX.h"

#include <cmath>

namespace game::Tellomark::MathfX {

namespace {
engine::Vec3 normalised(engine::Vec3 v) {
  const float len = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  // A vector no longer than 1e-5 becomes zero rather than being divided by almost nothing; its
  // angle is then 0.
  return len > 1e-5f ? v / len : engine::Vec3(0.f);
}
}  // namespace

engine::Vec3 AngleToVector2D(float angleDeg) {
  const float a = angleDeg * kDegToRad;
  return {std::cos(a), std::sin(a), 0.f};
}

engine::Vec3 AngleToVector3D(float angleDeg) {
  const float a = angleDeg * kDegToRad;
  return {std::cos(a), 0.f, std::sin(a)};
}

float VectorToAngle2D(engine::Vec3 vector) {
  const engine::Vec3 v = normalised(vector);
  float angle = std::atan2(v.y, v.x) * kRadToDeg;
  // atan2 reaches below zero: direction (0, -1) gives -90, which becomes 270.
  if (angle < 0.f) angle += 360.f;
  return angle;
}

float VectorToAngle3D(engine::Vec3 vector) {
  const engine::Vec3 v = normalised(vector);
  return std::atan2(v.z, v.x) * kRadToDeg;
}

}  // namespace game::Tellomark::MathfX
