/*
 * Mirrors a scene's colliders into a Bullet world, steps it and answers spatial queries. `sync`
 * compares each collider with what its ColliderBody recorded last time and rebuilds, re-adds or
 * moves only what differs. `fixed_step` syncs, simulates, writes dynamic poses back to the scene
 * and then updates trigger events. Queries sync at most once per frame unless a collider was added
 * since. Rays are answered by `rays_`, which must be told through `mark_stale` of every change to
 * a body, while overlap tests ask Bullet directly.
 */
#include "platform/physics/physics_world.h"

#include <algorithm>
#include <atomic>

#include "platform/core/class_wide.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider_body.h"
#include "platform/physics/query_filters.h"
#include "platform/physics/rigidbody.h"

namespace engine {

namespace {
// Bullet's default pools hold 4,096 contact manifolds and as many pair
// algorithms (megabytes, cleared for every scene); our scenes touch a few
// dozen pairs at once, and a pool that runs out takes from the heap.
btDefaultCollisionConstructionInfo pool_sizes() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 512;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
  return info;
}
}  // namespace

// Member order matters: the world points to all the parts above it, so it is built last and
// destroyed first.
struct BulletParts {
  btDefaultCollisionConfiguration config{pool_sizes()};
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
};

namespace {
// Returns a reference to the pointer, so the constructor and destructor can assign it as well as
// read it.
PhysicsWorld*& made_last(Engine& engine) {
  struct Shared {
    PhysicsWorld* world = nullptr;
  };
  return class_wide<Shared>(engine).world;
}
}  // namespace

PhysicsWorld::PhysicsWorld(Scene& scene) : scene_(scene), bullet_(std::make_unique<BulletParts>()) {
  bullet_->world.setGravity(to_bt(gravity_));
  // Level pieces rarely move; the ones that do are refreshed one by one.
  bullet_->world.setForceUpdateAllAabbs(false);
  made_last(scene.engine()) = this;
}

PhysicsWorld::~PhysicsWorld() {
  // The bodies belong to the colliders, so they are only detached here, and `added` is cleared to
  // keep `in_world` truthful.
  for (Collider* c : colliders_)
    if (ColliderBody* b = c->body(); b && b->added) {
      bullet_->world.removeRigidBody(b->object.get());
      b->added = false;
    }
  // A newer world may have taken the slot; only this world's own entry is cleared.
  if (PhysicsWorld*& last = made_last(scene_.engine()); last == this) last = nullptr;
}

PhysicsWorld& PhysicsWorld::of(Scene& scene) {
  if (auto* w = scene.system<PhysicsWorld>()) return *w;
  return scene.systems().add(std::make_unique<PhysicsWorld>(scene));
}

PhysicsWorld* PhysicsWorld::current(Engine& engine) { return made_last(engine); }

btDiscreteDynamicsWorld& PhysicsWorld::bullet() const { return bullet_->world; }

void PhysicsWorld::set_gravity(Vec3 g) {
  gravity_ = g;
  bullet_->world.setGravity(to_bt(g));
}

void PhysicsWorld::add(Collider& collider) {
  if (std::find(colliders_.begin(), colliders_.end(), &collider) != colliders_.end()) return;
  colliders_.push_back(&collider);
  structure_changed();
  // No frame has this number, so the next query syncs even if this frame was already synced.
  synced_frame_ = ~uint64_t{0};
}

void PhysicsWorld::remove(Collider& collider) {
  // Done at once instead of at the next sync, because the collider may be gone by then. The flag
  // passed to `mark_stale` tells whether a fixed body was affected.
  if (ColliderBody* b = collider.body(); b && b->added) {
    bullet_->world.removeRigidBody(b->object.get());
    b->added = false;
    rays_.mark_stale(b->mode == BodyMode::fixed);
  }
  std::erase(colliders_, &collider);
  structure_changed();
}

// ---- keeping Bullet in step with the scene -------------------------------------

namespace {

// Caches the ancestor searches until the structure version changes. With a box and then a sphere
// beside one Rigidbody, the box drives the simulation and the sphere ends up kinematic, following
// the object's transform. Mesh colliders and character controllers are never chosen as the driver.
void refresh_ancestry(Collider& c, ColliderBody& b, uint32_t version) {
  b.structure_version = version;
  b.rigidbody = c.attached_rigidbody();
  b.moves = b.rigidbody || dynamic_cast<CharacterController*>(&c) ||
            c.object().get_in_parent<CharacterController>();
  b.drives_rigidbody = false;
  if (b.rigidbody && &b.rigidbody->object() == &c.object()) {
    // The first eligible collider on the body's object carries the simulation.
    for (const auto& comp : c.object().components()) {
      auto* other = dynamic_cast<Collider*>(comp.get());
      if (!other || other->removed() || dynamic_cast<CharacterController*>(other) ||
          dynamic_cast<MeshCollider*>(other))
        continue;
      b.drives_rigidbody = other == &c;
      break;
    }
    if (b.drives_rigidbody) b.rigidbody->body_collider = &c;
  }
}

BodyMode mode_for(const ColliderBody& b) {
  // Tested first, since a driving collider also has `moves` set and would otherwise come out
  // kinematic.
  if (b.drives_rigidbody) return b.rigidbody->is_kinematic ? BodyMode::kinematic : BodyMode::dynamic;
  if (b.moves || b.character) return BodyMode::kinematic;
  return BodyMode::fixed;
}

// A fixed body placed from the same transform chain, shape and switches as
// last time, still active: most of the level, on most frames, whatever else
// in the hierarchy changed.
bool fixed_and_unchanged(const Collider& c, const ColliderBody& b, uint32_t structure_version) {
  // An equal chain version means the transform, and so the stored scale, still holds, which lets
  // the key be checked without reading the matrix. `center` is compared separately because the key
  // leaves it out.
  return b.added && b.mode == BodyMode::fixed && b.structure_version == structure_version &&
         b.trigger == c.is_trigger && b.chain_version == c.object().transform().chain_version() &&
         c.active_and_enabled() && b.center == c.center &&
         b.key == c.shape_key(b.scale);
}

}  // namespace

void PhysicsWorld::sync_one(Collider& c) {
  btDiscreteDynamicsWorld& world = bullet_->world;
  ColliderBody* b = c.body();
  if (b && fixed_and_unchanged(c, *b, structure_version_)) return;
  if (!c.active_and_enabled()) {
    if (b && b->added) {
      // Only the Bullet world lets go of the body. The entry and its shape are kept, and the
      // cleared `added` makes a later activation add it again.
      world.removeRigidBody(b->object.get());
      b->added = false;
      rays_.mark_stale(b->mode == BodyMode::fixed);
    }
    return;
  }
  if (!b) {
    c.set_body(std::make_unique<ColliderBody>());
    b = c.body();
    b->character = dynamic_cast<const CharacterController*>(&c) != nullptr;
  }
  if (b->structure_version != structure_version_) refresh_ancestry(c, *b, structure_version_);

  const Mat4 pose = c.object().transform().world_matrix();
  b->chain_version = c.object().transform().chain_version();
  const bool moved = !b->has_pose || pose != b->pose || c.center != b->center;
  Vec3 scale(glm::length(Vec3(pose[0])), glm::length(Vec3(pose[1])), glm::length(Vec3(pose[2])));
  const Collider::ShapeKey key = c.shape_key(scale);
  const BodyMode mode = mode_for(*b);
  const bool trigger = c.is_trigger;

  const bool reshape = !b->shape || key != b->key;
  // Bullet sorts a body into static or moving groups when it is added, so a change of mode or
  // trigger state takes it out and puts it back, as does a new shape.
  const bool readd = reshape || mode != b->mode || trigger != b->trigger || !b->added;
  // Both the old and the new mode count: a body that turns from fixed to kinematic changes the
  // fixed set too.
  if (readd || moved) rays_.mark_stale(mode == BodyMode::fixed || b->mode == BodyMode::fixed);
  if (readd && b->added) {
    world.removeRigidBody(b->object.get());
    b->added = false;
  }
  if (reshape) {
    // Frees the old shape while the Bullet object still points to it. That holds only because the
    // body has left the world above and gets the new shape before it returns.
    b->shape = c.make_shape(scale);
    static std::atomic<uint64_t> shapes_built{0};
    // Counts from 1 across all worlds, so a built shape never matches the 0 that `tested_shape`
    // starts with.
    b->shape_serial = ++shapes_built;
    b->key = key;
    if (!b->object) {
      // Starts massless and without a motion state; the real mass is set below, as a new entry
      // always goes through `readd`.
      btRigidBody::btRigidBodyConstructionInfo info(0.f, nullptr, b->shape.get());
      b->object = std::make_unique<btRigidBody>(info);
      b->object->setUserPointer(&c);
    } else {
      b->object->setCollisionShape(b->shape.get());
    }
  }
  btRigidBody& body = *b->object;
  if (readd) {
    b->mode = mode;
    b->trigger = trigger;
    // Clears the three managed flags first so that none survives from an earlier mode; other flags
    // stay.
    int flags = body.getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (mode == BodyMode::fixed) flags |= btCollisionObject::CF_STATIC_OBJECT;
    if (mode == BodyMode::kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    body.setCollisionFlags(flags);
    if (mode == BodyMode::dynamic) {
      // Bullet treats zero mass as static, so a dynamic body gets at least a tiny one.
      const float mass = std::max(1e-3f, b->rigidbody->mass);
      btVector3 inertia(0, 0, 0);
      b->shape->calculateLocalInertia(mass, inertia);
      body.setMassProps(mass, inertia);
      body.forceActivationState(ACTIVE_TAG);
    } else {
      // Zero mass stops Bullet from simulating the body, and clearing the velocities drops any
      // speed left from a time as a dynamic one.
      body.setMassProps(0.f, btVector3(0, 0, 0));
      body.setLinearVelocity(btVector3(0, 0, 0));
      body.setAngularVelocity(btVector3(0, 0, 0));
      // The forcing call is needed because the ordinary setter refuses to leave
      // DISABLE_DEACTIVATION, which a formerly kinematic body would have.
      body.forceActivationState(mode == BodyMode::kinematic ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    }
    body.updateInertiaTensor();
  }
  if (moved || readd) {
    Mat4 frame(1.f);
    // Builds the same frame as `Collider::collider_frame`; the two must stay in agreement, or
    // `bounds` would differ from the placed body.
    for (int i = 0; i < 3; ++i) frame[i] = scale[i] > 1e-12f ? pose[i] / scale[i] : Vec4(0.f);
    frame[3] = pose * Vec4(c.center, 1.f);
    body.setWorldTransform(to_bt_transform(frame));
    // Bullet derives a kinematic body's velocity from the gap between these two transforms, so
    // placing it this way gives it none.
    body.setInterpolationWorldTransform(body.getWorldTransform());
    b->pose = pose;
    b->has_pose = true;
    b->scale = scale;
    b->center = c.center;
    // Updating all boxes on each step is switched off in the constructor, so a body moved while in
    // the world refreshes its own. One being added gets its box from `addRigidBody`.
    if (b->added) world.updateSingleAabb(&body);
    // A sleeping body that the scene has moved must wake, or it could hang in the air.
    if (mode == BodyMode::dynamic) body.activate(true);
  }
  if (readd) {
    // Comes after flags, mass and pose are set, because Bullet reads them to choose the group and
    // compute the box.
    world.addRigidBody(&body);
    b->added = true;
  }
  if (mode == BodyMode::dynamic) {
    Rigidbody& rb = *b->rigidbody;
    // Must follow `addRigidBody`, which gives the body the world's gravity. Repeating it on each
    // sync lets changes to gravity, `use_gravity` and drag take effect without re-adding.
    body.setGravity(rb.use_gravity ? to_bt(gravity_) : btVector3(0, 0, 0));
    body.setDamping(std::clamp(rb.drag, 0.f, 1.f), std::clamp(rb.angular_drag, 0.f, 1.f));
    // A requested velocity is applied once and then cleared, so later syncs do not override what
    // the simulation makes of it.
    if (rb.has_pending_velocity) {
      body.setLinearVelocity(to_bt(rb.pending_velocity));
      body.activate(true);
      rb.has_pending_velocity = false;
    }
  }
}

void PhysicsWorld::sync() {
  // A handler may add colliders while we go; new ones are picked up next time.
  const size_t n = colliders_.size();
  // The second bound covers handlers that remove colliders and shorten the list.
  for (size_t i = 0; i < n && i < colliders_.size(); ++i) sync_one(*colliders_[i]);
  const int count = bullet_->world.getNumCollisionObjects();
  // With a mark of 80 the tree is rebuilt once the count passes 90. Below 8 the division gives 0,
  // so any growth rebuilds it.
  if (count > optimized_count_ + optimized_count_ / 8) {
    // Many pieces added one by one leave a lopsided tree; rebalance it for
    // queries. A few more, or fewer, keep it near enough to balanced (taking
    // a leaf out lets its sibling take its parent's place).
    bullet_->broadphase.optimize();
    optimized_count_ = count;
  }
  // Lowers the mark after removals, so regrowth is measured from the smaller count: after a drop
  // to 40, 46 objects trigger a rebuild.
  optimized_count_ = std::min(optimized_count_, count);
  synced_frame_ = scene_.engine().time().frame;
}

void PhysicsWorld::sync_if_stale() {
  if (synced_frame_ != scene_.engine().time().frame) sync();
}

void PhysicsWorld::write_back_dynamic_bodies() {
  for (Collider* c : colliders_) {
    ColliderBody* b = c->body();
    if (!b || !b->added || b->mode != BodyMode::dynamic) continue;
    const btTransform& t = b->object->getWorldTransform();
    const Quat rotation = to_quat(t.getRotation());
    // Scale comes from the last placed pose, as the simulation changes only rotation and position.
    const Vec3 scale(glm::length(Vec3(b->pose[0])), glm::length(Vec3(b->pose[1])), glm::length(Vec3(b->pose[2])));
    Transform& tr = c->object().transform();
    tr.set_rotation(rotation);
    // Undoes the `center` offset. With center (0, 1, 0), scale 2 and no rotation, a body at y = 5
    // puts the object at y = 3.
    tr.set_position(to_vec(t.getOrigin()) - rotation * (scale * c->center));
    // Records the result as already placed; otherwise the next sync would see a move, reposition
    // the body and wake it every time.
    b->pose = tr.world_matrix();
  }
}

void PhysicsWorld::fixed_step(float dt) {
  // Scene changes must reach Bullet before it steps, and triggers are tested last so that they see
  // where bodies ended up.
  sync();
  bool any_dynamic = false;
  for (Collider* c : colliders_)
    if (ColliderBody* b = c->body(); b && b->added && b->mode == BodyMode::dynamic) any_dynamic = true;
  if (any_dynamic && dt > 0.f) {
    // Runs whole substeps of 1/60 s and carries the rest over: 0.04 s gives two substeps and
    // leaves about 0.007 s. At most eight run per call, and time beyond them is dropped.
    bullet_->world.stepSimulation(dt, 8, 1.f / 60.f);
    write_back_dynamic_bodies();
    // Only dynamic bodies moved, so nothing fixed is reported as changed.
    rays_.mark_stale(false);
  }
  trigger_events_.update(colliders_, bullet_->world);
}

// ---- queries ------------------------------------------------------------------

std::optional<RaycastHit> PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float max_distance,
                                                uint32_t layer_mask, QueryTriggers triggers) {
  const float len = glm::length(direction);
  // The negated comparison also turns away NaN distances. A direction of any other length is
  // normalised below, so distances come out in world units.
  if (len < 1e-12f || !(max_distance > 0.f)) return std::nullopt;
  // Syncing comes first because it is what marks the ray data stale for `refresh`.
  sync_if_stale();
  rays_.refresh(colliders_);
  return rays_.closest(Ray{origin, direction / len}, max_distance, layer_mask, triggers);
}

std::vector<RaycastHit> PhysicsWorld::raycast_all(Vec3 origin, Vec3 direction, float max_distance,
                                                  uint32_t layer_mask, QueryTriggers triggers) {
  const float len = glm::length(direction);
  if (len < 1e-12f || !(max_distance > 0.f)) return {};
  sync_if_stale();
  rays_.refresh(colliders_);
  std::vector<RaycastHit> hits = rays_.all(Ray{origin, direction / len}, max_distance, layer_mask, triggers);
  // Nearest first; hits at equal distance have no set order.
  std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

namespace {

// Stops at the first accepted entry whose bounding box comes within the radius.
struct NearbyFinder : btBroadphaseAabbCallback {
  NearbyFinder(Vec3 c, float r, QueryFilter f) : center(c), radius(r), filter(f) {}
  bool process(const btBroadphaseProxy* proxy) override {
    // The broadphase may keep calling after a hit, and without this check a later, farther box
    // would reset `found` to false.
    if (found || !filter.accepts(proxy)) return !found;
    const Vec3 lo = to_vec(proxy->m_aabbMin), hi = to_vec(proxy->m_aabbMax);
    // Per-axis distance from the centre to the box, zero where the centre lies within its span. A
    // gap of (3, 4, 0) is 5 away, so radius 5 still counts.
    const Vec3 gap = glm::max(glm::max(lo - center, center - hi), Vec3(0.f));
    found = glm::dot(gap, gap) <= radius * radius;
    return !found;
  }
  Vec3 center;
  float radius;
  QueryFilter filter;
  bool found = false;
};

}  // namespace

// Tests bounding boxes only, so true means something may be in reach, while false rules it out.
// Radius 0 is accepted and tests a single point.
bool PhysicsWorld::may_reach(Vec3 center, float radius, uint32_t layer_mask, QueryTriggers triggers) {
  if (!(radius >= 0.f)) return false;
  sync_if_stale();
  NearbyFinder finder(center, radius, QueryFilter{layer_mask, triggers});
  // The tree is searched with a cube around the sphere; the finder then rejects boxes that touch
  // only the cube's corners.
  bullet_->broadphase.aabbTest(to_bt(center - Vec3(radius)), to_bt(center + Vec3(radius)), finder);
  return finder.found;
}

std::vector<Collider*> PhysicsWorld::overlap_sphere(Vec3 center, float radius, uint32_t layer_mask,
                                                    QueryTriggers triggers) {
  std::vector<Collider*> out;
  if (!(radius > 0.f)) return out;
  sync_if_stale();
  btSphereShape sphere(radius);
  // The probe lives on the stack and never joins the world; Bullet tests it against the actual
  // shapes, which makes this stricter than `may_reach`.
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), to_bt(center)));
  OverlapCollector cb(&probe, QueryFilter{layer_mask, triggers});
  bullet_->world.contactTest(&probe, cb);
  // A member is not moved by a plain return, so `std::move` avoids copying the list.
  return std::move(cb.found);
}

}  // namespace engine
