// Ray casts with an optional red debug line (seen only in development views),
// for the vision cone and the character motor's ground test. Layer masks are
// 32-bit sets of layer numbers. Rays are cast in the world of the scene the
// engine runs now and count trigger volumes, as every ray of the game does.
#pragma once

#include <utility>

#include "platform/core/forward.h"
#include "platform/core/math.h"
#include "platform/physics/physics_types.h"  // RaycastHit (no collider when nothing was hit), Ray

namespace game::Tellomark::Methods::PhysicsX {

engine::RaycastHit Raycast(engine::Engine& engine, engine::Vec3 origin, engine::Vec3 direction, int layerMask,
                           float maxDistance, bool debug);
// The ray from `cam` through the mouse pointer, cast and drawn as Raycast does.
std::pair<engine::RaycastHit, engine::Ray> MouseHit(engine::Camera& cam, int layerMask,
                                                    float maxDistance, bool debug);
// The same with the scene's main camera.
std::pair<engine::RaycastHit, engine::Ray> MouseHit(engine::Engine& engine, int layerMask, float maxDistance,
                                                    bool debug);

}  // namespace game::Tellomark::Methods::PhysicsX
