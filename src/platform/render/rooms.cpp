#include "platform/render/rooms.h"

#include <cmath>

#include "platform/core/object.h"

namespace engine {

void Portal::awake() {
  if (leaf) leaf_rest_ = leaf->transform().world_matrix();
}

bool Portal::shut() const {
  if (!leaf || leaf->destroyed() || !leaf->active_in_hierarchy()) return false;
  // A millimetre of travel (or a twentieth of a degree of swing): a gap any
  // wider could show a cell of what lies beyond.
  constexpr float kTolerance = 1e-3f;
  const Mat4 now = leaf->transform().world_matrix();
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 3; ++r)
      if (std::abs(now[c][r] - leaf_rest_[c][r]) > kTolerance) return false;
  return true;
}

}  // namespace engine
