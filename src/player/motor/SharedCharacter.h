// Base of the character motor library: ground tests by an overlap sphere under
// the body or by five rays straight down from its collider's bounds.
#pragma once

#include "platform/core/component.h"
#include "platform/core/forward.h"
#include "platform/core/sequence.h"

namespace game::Tellomark::Shared {

class Character : public engine::Component {
 public:
  // A sphere of `radius` at (own x, colliderMinY, own z) overlaps ground.
  bool IsGroundedSphere(float colliderMinY, float radius, int groundMask, bool debug);
  // The same at the lowest point of `collider`'s bounds.
  bool IsGroundedSphere(engine::Collider& collider, float radius, int groundMask, bool debug);
  // Rays from the bounds' centre and from ±radius along x and z, reaching
  // `groundDistance` below the bounds.
  bool IsGroundedRaycast(engine::Collider& collider, float radius, float groundDistance,
                         int groundMask, bool debug);
};

}  // namespace game::Tellomark::Shared
