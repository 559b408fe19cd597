// The turning rule shared by the characters: a body turns about the vertical
// axis toward a point, by spherical interpolation with a fraction of the way
// (frame time x a rate) each frame.
#pragma once

#include "platform/core/math.h"

namespace engine {
class Transform;
}

namespace game {

// The level orientation (world up) that looks along the horizontal offset from
// `from` to `point`; `fallback` when the point is straight above or below.
engine::Quat flat_look_rotation(engine::Vec3 from, engine::Vec3 point, engine::Quat fallback);

// Moves `body`'s world rotation toward the level look at `point` by `fraction`
// (clamped to 0..1).
void turn_flat_towards(engine::Transform& body, engine::Vec3 point, float fraction);

}  // namespace game
