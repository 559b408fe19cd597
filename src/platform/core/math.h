// Vector and rotation types shared by the whole engine.
//
// World axes: +x east, +y up, +z north. An object's forward is its local +z,
// right is +x and up is +y; Euler angles in scene data are degrees, applied
// as yaw (y), then pitch (x), then roll (z): rotation = Ry * Rx * Rz.
// Yaw 0 faces +z, yaw 90 faces +x, a positive pitch looks down.
#pragma once

#ifndef GLM_ENABLE_EXPERIMENTAL
#define GLM_ENABLE_EXPERIMENTAL
#endif
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using Color = glm::vec4;

inline constexpr Vec3 kForward{0.f, 0.f, 1.f};
inline constexpr Vec3 kRight{1.f, 0.f, 0.f};
inline constexpr Vec3 kUp{0.f, 1.f, 0.f};

// Rotation from Euler degrees (pitch x, yaw y, roll z) in the order above.
Quat euler_degrees(Vec3 degrees);
// Euler degrees of a rotation, each in [0, 360), the inverse of euler_degrees.
Vec3 to_euler_degrees(Quat q);
// Rotation that looks along `direction` with `up` as near to up as it can be.
// A zero direction gives the identity.
Quat look_rotation(Vec3 direction, Vec3 up = kUp);
// Spherical interpolation with t clamped to [0, 1].
Quat slerp_clamped(Quat from, Quat to, float t);
// Moves `from` toward `to` by at most `max_degrees`.
Quat rotate_towards(Quat from, Quat to, float max_degrees);
// Angle in degrees between two rotations.
float angle_between(Quat a, Quat b);

}  // namespace engine
