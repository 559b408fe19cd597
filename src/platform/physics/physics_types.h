// Small value types shared by the physics queries: rays, hits, boxes and the
// choice of whether trigger volumes take part in a query.
#pragma once

#include <cstdint>

#include "platform/core/forward.h"
#include "platform/core/math.h"

namespace engine {

// Every layer: the mask a query uses when it is not told otherwise.
inline constexpr uint32_t kAllLayers = 0xffffffffu;
// The mask of a single layer 0..31.
constexpr uint32_t layer_bit(int layer) { return 1u << (static_cast<unsigned>(layer) & 31u); }

// Whether trigger volumes are hit by a query.
enum class QueryTriggers { ignore, collide };

struct Ray {
  Vec3 origin{0.f};
  Vec3 direction{0.f, 0.f, 1.f};  // unit length
  Vec3 point(float distance) const { return origin + direction * distance; }
};

struct RaycastHit {
  Vec3 point{0.f};
  Vec3 normal{0.f};
  float distance = 0.f;
  Collider* collider = nullptr;  // none when nothing was hit
  explicit operator bool() const { return collider != nullptr; }
};

// An axis-aligned box in world space.
struct Aabb {
  Vec3 min{0.f}, max{0.f};
  Vec3 center() const { return (min + max) * 0.5f; }
  Vec3 size() const { return max - min; }
  Vec3 extents() const { return (max - min) * 0.5f; }
};

}  // namespace engine
