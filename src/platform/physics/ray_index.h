// Our own record of where the world's colliders stand, for fast ray casts.
//
// Bullet's ray path spends microseconds per ray on overhead, and the game
// casts dozens of rays a frame. The index copies each collider's shape and
// pose from its Bullet entry (so both always agree), keeps one tree over the
// level pieces that stay put and another over the few that move, and tests
// boxes, spheres and capsules exactly itself; triangle meshes, and shapes
// squashed flat by a zero scale, are still asked of Bullet one by one.
//
// The world marks a part stale whenever an entry of that part is placed,
// added or removed; the part is renewed at the next query (its tree only
// refitted when the same entries merely moved, as when a door swings).
#pragma once

#include <optional>
#include <vector>

#include "platform/physics/aabb_tree.h"
#include "platform/physics/physics_types.h"

class btCollisionObject;

namespace engine {

class RayIndex {
 public:
  // An entry changed among the level pieces (`fixed`) or the moving ones.
  void mark_stale(bool fixed) { (fixed ? fixed_ : moving_).stale = true; }
  // Renews the stale parts from the colliders now in the world.
  void refresh(const std::vector<Collider*>& colliders);

  // Nearest hit within `max_distance` on a collider the filter accepts.
  std::optional<RaycastHit> closest(const Ray& ray, float max_distance, uint32_t layer_mask,
                                    QueryTriggers triggers) const;
  // The hit on each accepted collider along the ray (a mesh's nearest
  // triangle), in no set order.
  std::vector<RaycastHit> all(const Ray& ray, float max_distance, uint32_t layer_mask,
                              QueryTriggers triggers) const;

 private:
  enum class Kind { box, sphere, capsule, bullet };
  struct Target {
    Kind kind = Kind::bullet;
    Vec3 size{0.f};  // box: half extents; sphere: radius; capsule: radius, half segment
    Vec3 position{0.f};
    glm::mat3 to_local{1.f};  // inverse of the entry's rotation (and any shear)
    btCollisionObject* object = nullptr;
  };
  struct Part {
    std::vector<Target> targets;
    AabbTree tree;
    bool stale = true;
  };

  static void renew(Part& part, const std::vector<Collider*>& colliders, bool fixed);
  static Target target_for(btCollisionObject& object);
  // The ray (of length max_distance) against one target, no farther than t_max.
  static bool hit(const Target& target, const Ray& ray, float max_distance, float t_max, RaycastHit& out);
  template <class OnHit>
  void cast(const Ray& ray, float max_distance, uint32_t layer_mask, QueryTriggers triggers,
            OnHit&& on_hit) const;

  Part fixed_, moving_;
};

}  // namespace engine
