// How loud a 3D sound is at a distance from the listener.
//
// inverse: full volume up to min_distance, then min_distance / distance, and
//          no further fall-off beyond max_distance (a far sound stays faint).
// linear:  full volume up to min_distance, falling in a straight line to
//          silence at max_distance.
// exponential: full volume up to min_distance, then (min_distance / distance)²
//          up to max_distance: small sounds that die out within a room.
#pragma once

namespace engine {

enum class Rolloff { inverse = 0, linear = 1, exponential = 2 };

float attenuation(Rolloff rolloff, float min_distance, float max_distance, float distance);

}  // namespace engine
