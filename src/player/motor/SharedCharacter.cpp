/*
 * Offers two ways to ask whether a character stands on something: a sphere overlap at the
 * collider's lowest point, or five downward rays from its centre. Both work from the collider's
 * world bounds and a layer mask, and neither stores anything, so they can be called at any time.
 * The sphere version filters out the character's own parts itself.
 */
#include "player/motor/SharedCharacter.h"

#include <algorithm>
#include <array>

#include "actors/PhysicsX.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"

namespace game::Tellomark::Shared {

namespace {

// Walks up through the parents, so colliders on child objects count as the body's own.
bool part_of(const engine::GameObject& object, const engine::GameObject& body) {
  for (const engine::GameObject* o = &object; o; o = o->parent())
    if (o == &body) return true;
  return false;
}

}  // namespace

// The sphere sits at the object's x and z but at the given height, so half of it reaches below the
// feet. Without a physics world the answer is false.
bool Character::IsGroundedSphere(float colliderMinY, float radius, int groundMask, bool /*debug*/) {
  auto* world = scene().system<engine::PhysicsWorld>();
  if (!world) return false;
  const engine::Vec3 p = transform().position();
  // Ground is solid: trigger volumes and the character's own colliders do not count.
  const auto found = world->overlap_sphere({p.x, colliderMinY, p.z}, radius, static_cast<uint32_t>(groundMask),
                                           engine::QueryTriggers::ignore);
  return std::any_of(found.begin(), found.end(),
                     [&](const engine::Collider* c) { return !part_of(c->object(), object()); });
}

bool Character::IsGroundedSphere(engine::Collider& collider, float radius, int groundMask, bool /*debug*/) {
  return IsGroundedSphere(collider.bounds().min.y, radius, groundMask, false);
}

bool Character::IsGroundedRaycast(engine::Collider& collider, float radius, float groundDistance, int groundMask,
                                  bool debug) {
  const engine::Aabb bounds = collider.bounds();
  const engine::Vec3 c = bounds.center();
  // Measured from the centre: a box 1.8 high with groundDistance 0.1 gives rays of 0.9 + 0.1 =
  // 1.0, ending 0.1 below its underside.
  const float length = (c.y - bounds.min.y) + groundDistance;
  // The four outer rays still find ground when the centre hangs over an edge.
  const std::array<engine::Vec3, 5> origins = {c, c - engine::Vec3(radius, 0.f, 0.f), c + engine::Vec3(radius, 0.f, 0.f),
                                               c - engine::Vec3(0.f, 0.f, radius), c + engine::Vec3(0.f, 0.f, radius)};
  // One hit is enough, but the loop goes on, so all five rays are cast with the debug flag.
  bool hit = false;
  for (const engine::Vec3& origin : origins)
    if (Methods::PhysicsX::Raycast(engine(), origin, -engine::kUp, groundMask, length, debug)) hit = true;
  return hit;
}

}  // namespace game::Tellomark::Shared
