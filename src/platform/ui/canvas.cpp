/*
 * Computes the canvas scale; a zero or negative size falls back to 1.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Canvas::scale_for(Vec2 screen) const {
  if (reference_resolution.x <= 0.f || reference_resolution.y <= 0.f || screen.x <= 0.f || screen.y <= 0.f)
    return 1.f;
  const float match = std::clamp(match_width_or_height, 0.f, 1.f);
  const float by_width = std::log2(screen.x / reference_resolution.x);
  const float by_height = std::log2(screen.y / reference_resolution.y);
  // A screen twice as wide but equally high gives 2^0.5, about 1.41, at match 0.5.
  return std::exp2(by_width + (by_height - by_width) * match);
}

}  // namespace engine
