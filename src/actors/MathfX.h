// Angle and direction conversions in the horizontal plane seen from above:
// angle 0 points along +x and grows toward +z (3D forms) or +y (2D forms).
// Angles are in degrees. Used by the vision cone.
#pragma once

#include "platform/core/math.h"

namespace game::Tellomark::MathfX {

inline constexpr float kDegToRad = 0.017453292f;
inline constexpr float kRadToDeg = 57.29578f;

engine::Vec3 AngleToVector2D(float angleDeg);  // (cos a, sin a, 0)
engine::Vec3 AngleToVector3D(float angleDeg);  // (cos a, 0, sin a)
float VectorToAngle2D(engine::Vec3 vector);    // [0, 360)
float VectorToAngle3D(engine::Vec3 vector);    // (-180, 180]; a zero vector gives 0

}  // namespace game::Tellomark::MathfX
