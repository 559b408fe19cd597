// The physics of one scene: a Bullet world holding the scene's colliders, the
// queries the game asks of it, and the once-per-step work (rigid bodies,
// trigger events).
//
// At every fixed_step the world brings each collider up to date with its
// object (in or out of the world, shape, trigger flag, transform), steps the
// rigid bodies, writes their poses back to their objects and then reports
// trigger events. Queries see the colliders as they stood at the first query
// of the frame or the last physics step, whichever came later.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/service.h"
#include "platform/physics/physics_types.h"
#include "platform/physics/ray_index.h"
#include "platform/physics/trigger_events.h"

class btDiscreteDynamicsWorld;

namespace engine {

struct BulletParts;

class PhysicsWorld : public Service {
 public:
  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld() override;

  // The scene's world, added to its systems when it has none yet.
  static PhysicsWorld& of(Scene& scene);
  // The world of the scene this Engine made last and still alive (for the
  // game's ray helpers, which are not told a scene).
  static PhysicsWorld* current(Engine& engine);

  Scene& scene() const { return scene_; }
  Vec3 gravity() const { return gravity_; }
  void set_gravity(Vec3 g);

  void fixed_step(float dt) override;

  // Nearest collider along the ray within `max_distance`, on a layer of
  // `layer_mask`. A ray that starts inside a collider does not hit it. A zero
  // direction hits nothing.
  std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction, float max_distance,
                                    uint32_t layer_mask = kAllLayers,
                                    QueryTriggers triggers = QueryTriggers::collide);
  // Every collider along the ray, nearest first.
  std::vector<RaycastHit> raycast_all(Vec3 origin, Vec3 direction, float max_distance,
                                      uint32_t layer_mask = kAllLayers,
                                      QueryTriggers triggers = QueryTriggers::collide);
  // Whether some collider on a layer of `layer_mask` may come within `radius`
  // of `center`: false means no ray from there that long can meet one. A
  // cheap, generous test on bounding boxes, to skip rays that cannot matter.
  bool may_reach(Vec3 center, float radius, uint32_t layer_mask, QueryTriggers triggers = QueryTriggers::collide);
  // Colliders that overlap the sphere, each once, in no set order.
  std::vector<Collider*> overlap_sphere(Vec3 center, float radius, uint32_t layer_mask = kAllLayers,
                                        QueryTriggers triggers = QueryTriggers::collide);

  // Brings every collider up to date with its object now.
  void sync();
  // Syncs unless that already happened in this frame.
  void sync_if_stale();

  // Every collider that has woken in this scene and not been removed.
  const std::vector<Collider*>& colliders() const { return colliders_; }
  btDiscreteDynamicsWorld& bullet() const;

  // ---- used by colliders and rigid bodies ----
  void add(Collider& collider);
  void remove(Collider& collider);
  // A rigid body or character controller came or went: who moves may change.
  void structure_changed() { ++structure_version_; }
  // Puts one collider's world entry right at once (after a controller moved it).
  void sync_one(Collider& collider);

 private:
  void write_back_dynamic_bodies();

  Scene& scene_;
  std::unique_ptr<BulletParts> bullet_;
  std::vector<Collider*> colliders_;
  TriggerEvents trigger_events_;
  RayIndex rays_;
  Vec3 gravity_{0.f, -9.81f, 0.f};
  uint64_t synced_frame_ = ~uint64_t{0};
  uint32_t structure_version_ = 1;
  int optimized_count_ = 0;
};

}  // namespace engine
