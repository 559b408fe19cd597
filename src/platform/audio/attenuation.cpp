/*
 * Turns a distance into a gain from 0 to 1 after forcing the range into order.
 */
#include "platform/audio/attenuation.h"

#include <algorithm>

namespace engine {

float attenuation(Rolloff rolloff, float min_distance, float max_distance, float distance) {
  // Keeps the divisions below away from zero.
  min_distance = std::max(min_distance, 1e-4f);
  max_distance = std::max(max_distance, min_distance);
  const float d = std::clamp(distance, min_distance, max_distance);
  if (rolloff == Rolloff::linear) {
    if (max_distance <= min_distance) return 1.f;
    return 1.f - (d - min_distance) / (max_distance - min_distance);
  }
  // With min_distance 2 and distance 4 this gives 0.25, where inverse gives 0.5.
  if (rolloff == Rolloff::exponential) return (min_distance / d) * (min_distance / d);
  return min_distance / d;
}

}  // namespace engine
