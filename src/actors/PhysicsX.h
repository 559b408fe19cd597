// Ray casts with an optional red debug line (seen only in development views),
// for the vision cone and the character motor's ground test. Layer masks are
// 32-bit sets of layer numbers.
#pragma once

#include <utility>

#include "platform/core/forward.h"
#include "platform/core/math.h"

namespace engine {
struct RaycastHit;  // hit point, normal, distance and collider (none when nothing was hit)
struct Ray;         // origin and normalised direction
}

namespace game::Tellomark::Methods::PhysicsX {

engine::RaycastHit Raycast(engine::Vec3 origin, engine::Vec3 direction, int layerMask,
                           float maxDistance, bool debug);
// The ray from `cam` through the mouse pointer, cast and drawn as Raycast does.
std::pair<engine::RaycastHit, engine::Ray> MouseHit(engine::Camera& cam, int layerMask,
                                                    float maxDistance, bool debug);
// The same with the scene's main camera.
std::pair<engine::RaycastHit, engine::Ray> MouseHit(int layerMask, float maxDistance, bool debug);

}  // namespace game::Tellomark::Methods::PhysicsX
