/*
 * Moves a character's capsule by sweeping it through the Bullet world and sliding along what it
 * hits. CharacterController::move() runs a Mover through one attempt: push out of overlaps, lift
 * by the step offset, go sideways, then come down by the lift plus the requested vertical motion.
 * If that ends higher on ground too steep to stand on, the attempt is repeated from the same start
 * without the lift. The resulting displacement goes to the object's transform, and the body is
 * synced before and after. The sweep, ray and contact callbacks share one rule for what can block
 * the capsule.
 */
#include "platform/physics/character_controller.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/physics/collider_body.h"
#include "platform/physics/physics_world.h"

namespace engine {

namespace {

bool is_within(const GameObject& o, const GameObject& root) {
  for (const GameObject* p = &o; p; p = p->parent())
    if (p == &root) return true;
  return false;
}

// Whether the controller's capsule is stopped by this object.
bool blocks(const CharacterController& self, const btCollisionObject* o) {
  const Collider* c = collider_of(o);
  if (!c || c == &self) return false;
  if (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) return false;
  // Colliders on the controller's own object or its descendants never block it; one on a parent
  // object still can.
  return !is_within(c->object(), self.object());
}

// needsCollision() replaces Bullet's group and mask test, so blocks() alone decides. The two ends
// must differ, as a zero direction cannot be normalized; slide() stops before motions that short.
struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
  SweepCallback(const CharacterController& s, const btVector3& from, const btVector3& to)
      : ClosestConvexResultCallback(from, to), self(s), dir((to - from).normalized()) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return blocks(self, static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normal_in_world) override {
    const btVector3 n = normal_in_world ? r.m_hitNormalLocal
                                        : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // Surfaces we slide along or move away from do not stop us.
    if (n.dot(dir) >= -1e-4f) return 1.f;
    return ClosestConvexResultCallback::addSingleResult(r, normal_in_world);
  }
  const CharacterController& self;
  btVector3 dir;
};

struct ProbeRay : btCollisionWorld::ClosestRayResultCallback {
  ProbeRay(const CharacterController& s, const btVector3& from, const btVector3& to)
      : ClosestRayResultCallback(from, to), self(s) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return blocks(self, static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  const CharacterController& self;
};

struct PenetrationCallback : btCollisionWorld::ContactResultCallback {
  PenetrationCallback(const CharacterController& s, const btCollisionObject* me) : self(s), mine(me) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return blocks(self, static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    const float depth = -cp.getDistance();
    // Only the deepest contact sets the push, and overlaps up to 0.0001 are ignored.
    if (depth <= deepest) return 0;
    deepest = depth;
    // The normal points from the second object toward the first.
    const Vec3 n = to_vec(cp.m_normalWorldOnB);
    // Bullet may pass our body as either object of the pair, so the sign is chosen to push the
    // capsule out in both cases.
    push = a->getCollisionObject() == mine ? n * depth : -n * depth;
    return 0;
  }
  const CharacterController& self;
  const btCollisionObject* mine;
  float deepest = 1e-4f;
  Vec3 push{0.f};
};

struct Hit {
  float fraction;
  Vec3 normal;
  Vec3 point;
};

class Mover {
 public:
  // walkable_ is the smallest upward part of a normal that can be stood on. A limit of 45 degrees
  // gives about 0.707, so a 30 degree slope (0.866) passes and a 60 degree one (0.5) does not.
  Mover(CharacterController& cc, btCollisionWorld& world, btRigidBody& body, float half_segment)
      : cc_(cc), world_(world), body_(body), half_segment_(half_segment),
        shape_(static_cast<btConvexShape*>(body.getCollisionShape())),
        basis_(body.getWorldTransform().getBasis()),
        walkable_(std::cos(glm::radians(std::clamp(cc.slope_limit, 0.f, 90.f)))) {}

  Vec3 pos;
  CollisionFlags flags;
  float max_step_y = 0.f;  // highest corner it may stand on: the feet at the start plus the step offset

  // Each pass resolves one contact, so in a corner a later pass can deal with the second wall. The
  // body itself is moved because contactTest() reads its transform.
  void depenetrate() {
    for (int i = 0; i < 4; ++i) {
      body_.setWorldTransform(btTransform(basis_, to_bt(pos)));
      PenetrationCallback cb(cc_, &body_);
      world_.contactTest(&body_, cb);
      if (glm::length(cb.push) < 1e-5f) break;
      pos += cb.push;
    }
  }

  enum class Phase { lift, horizontal, vertical };

  // Slides `motion` from pos; returns how far it went along the first direction.
  float slide(Vec3 motion, Phase phase) {
    float first_travel = 0.f;
    for (int it = 0; it < 4; ++it) {
      const float len = glm::length(motion);
      if (len < 1e-6f) break;
      const Vec3 dir = motion / len;
      Hit hit;
      if (!sweep(pos, pos + motion, hit)) {
        pos += motion;
        if (it == 0) first_travel = len;
        break;
      }
      // Stops short of the surface by the skin, never going backwards. With a length of 1, a hit
      // at 0.5 and a skin of 0.05, it travels 0.45 and has 0.55 left to redirect.
      const float travel = std::max(0.f, hit.fraction * len - cc_.skin);
      pos += dir * travel;
      if (it == 0) first_travel = travel;
      // Must come before the edge test, which reads flags.below and may replace the ground normal
      // recorded here.
      note_contact(hit);
      Vec3 rest = dir * (len - travel);
      bool walkable = hit.normal.y >= walkable_;
      if (!walkable && phase == Phase::vertical && dir.y < 0.f && flags.below) walkable = edge_is_walkable(hit);
      if (phase == Phase::lift) break;
      if (phase == Phase::horizontal) {
        if (walkable) {
          // Removes the part going into the slope and so turns the motion along it: (1, 0, 0)
          // against normal (-0.5, 0.866, 0) becomes about (0.75, 0.433, 0), uphill.
          rest -= glm::dot(rest, hit.normal) * hit.normal;
        } else {
          // Too steep to climb: treat it as a wall.
          Vec3 wall(hit.normal.x, 0.f, hit.normal.z);
          // A normal pointing straight up or down gives no horizontal direction to slide along.
          if (glm::length(wall) < 1e-5f) break;
          wall = glm::normalize(wall);
          rest -= glm::dot(rest, wall) * wall;
          // Drops any climb left over from a ramp met in an earlier pass, so it cannot carry the
          // capsule up the steep face.
          rest.y = std::min(rest.y, 0.f);
        }
      } else {
        // Ending the fall on walkable ground keeps a standing character from creeping downhill.
        if (walkable || dir.y > 0.f) break;  // landed, or met a ceiling
        rest -= glm::dot(rest, hit.normal) * hit.normal;  // slides down a steep face
      }
      motion = rest;
    }
    return first_travel;
  }

  // A rounded cap resting on the corner of a step meets it with a steep
  // normal; the surface just beyond the corner tells whether it is a floor.
  bool edge_is_walkable(const Hit& hit) {
    if (hit.point.y > max_step_y) return false;  // a corner higher than a step is a wall
    Vec3 out(hit.point.x - pos.x, 0.f, hit.point.z - pos.z);
    if (glm::length(out) < 1e-5f) return false;
    // Probes 0.02 past the corner, from 0.05 above the contact to 0.05 below it.
    out = glm::normalize(out) * 0.02f;
    const btVector3 from = to_bt(hit.point + out + Vec3(0.f, 0.05f, 0.f));
    const btVector3 to = to_bt(hit.point + out - Vec3(0.f, 0.05f, 0.f));
    ProbeRay ray(cc_, from, to);
    world_.rayTest(from, to, ray);
    if (!ray.hasHit() || ray.m_hitNormalWorld.normalized().y() < walkable_) return false;
    // Takes the floor's normal in place of the corner's, so landed_walkable() accepts the landing.
    ground_normal_ = to_vec(ray.m_hitNormalWorld.normalized());
    return true;
  }

  // ground_normal_ starts out pointing up, so it means something only once flags.below is set.
  bool landed_walkable() const { return flags.below && ground_normal_.y >= walkable_; }

 private:
  bool sweep(Vec3 from, Vec3 to, Hit& hit) {
    const btVector3 f = to_bt(from), t = to_bt(to);
    SweepCallback cb(cc_, f, t);
    world_.convexSweepTest(shape_, btTransform(basis_, f), btTransform(basis_, t), cb, 0.f);
    if (!cb.hasHit()) return false;
    hit.fraction = cb.m_closestHitFraction;
    hit.normal = glm::normalize(to_vec(cb.m_hitNormalWorld));
    hit.point = to_vec(cb.m_hitPointWorld);
    return true;
  }

  void note_contact(const Hit& hit) {
    // Which part of the capsule touched: the lower cap, the upper cap or the side.
    const float rel = hit.point.y - (pos.y);
    if (rel < -half_segment_ + 1e-3f && hit.normal.y > 1e-3f) {
      flags.below = true;
      ground_normal_ = hit.normal;
    } else if (rel > half_segment_ - 1e-3f && hit.normal.y < -1e-3f) {
      flags.above = true;
    } else {
      flags.sides = true;
    }
  }

  CharacterController& cc_;
  btCollisionWorld& world_;
  btRigidBody& body_;
  float half_segment_;
  btConvexShape* shape_;
  btMatrix3x3 basis_;
  float walkable_;
  Vec3 ground_normal_{0.f, 1.f, 0.f};
};

}  // namespace

std::unique_ptr<btCollisionShape> CharacterController::make_shape(Vec3 scale) const {
  const float r = std::max(1e-3f, radius * std::max(std::abs(scale.x), std::abs(scale.z)));
  const float h = height * std::abs(scale.y);
  // Bullet wants the length between the cap centres, not the full height: height 1.8 and radius
  // 0.3 give 1.2. A height under twice the radius gives a sphere.
  return std::make_unique<btCapsuleShape>(r, std::max(0.f, h - 2.f * r));
}

void CharacterController::awake() {
  Collider::awake();
  PhysicsWorld::of(scene()).structure_changed();
}

void CharacterController::on_destroy() { Collider::on_destroy(); }

CollisionFlags CharacterController::move(Vec3 motion) {
  PhysicsWorld& world = PhysicsWorld::of(scene());
  world.sync_if_stale();
  world.sync_one(*this);
  ColliderBody* b = body();
  // Without a body in the world the object stays where it is and reports no contacts.
  if (!b || !b->added) return flags_ = {};
  btRigidBody& bt_body = *b->object;
  const auto* capsule = static_cast<const btCapsuleShape*>(bt_body.getCollisionShape());
  const float half_segment = capsule->getHalfHeight();
  // Read once, before any attempt, because depenetrate() moves the body and a second attempt must
  // begin at the same place.
  const Vec3 start = to_vec(bt_body.getWorldTransform().getOrigin());

  struct Outcome {
    Vec3 pos;
    CollisionFlags flags;
    bool walkable;
  };
  auto attempt = [&](float step) {
    Mover m(*this, world.bullet(), bt_body, half_segment);
    m.pos = start;
    m.depenetrate();
    // Measured after the push-out but before the lift, which would otherwise raise the limit. With
    // the centre at 0.9, half segment 0.6, radius 0.3 and step 0.3, the highest corner is 0.31.
    m.max_step_y = m.pos.y - half_segment - capsule->getRadius() + std::max(0.f, step_offset) + 0.01f;
    const Vec3 horizontal(motion.x, 0.f, motion.z);
    float lift = 0.f;
    if (step > 0.f && glm::length(horizontal) > 1e-6f) lift = m.slide(Vec3(0.f, step, 0.f), Mover::Phase::lift);
    // Contacts met during the lift are dropped, so a ceiling touched only by that trial rise is
    // not reported.
    m.flags = {};
    m.slide(horizontal, Mover::Phase::horizontal);
    // Takes back the height really gained. If a ceiling cut a 0.3 lift to 0.2 and motion.y is
    // -0.1, this goes down 0.3.
    m.slide(Vec3(0.f, motion.y - lift, 0.f), Mover::Phase::vertical);
    return Outcome{m.pos, m.flags, m.landed_walkable()};
  };
  Outcome m = attempt(std::max(0.f, step_offset));
  // A lift must not carry the capsule up a face too steep to stand on.
  if (step_offset > 0.f && m.pos.y > start.y + 1e-4f && !m.walkable && motion.y <= 0.f) m = attempt(0.f);

  const Vec3 displacement = m.pos - start;
  flags_ = m.flags;
  Transform& t = object().transform();
  // Adding the displacement, rather than copying the capsule's position, keeps any offset between
  // the body and the object.
  t.set_position(t.position() + displacement);
  world.sync_one(*this);
  const float dt = engine().time().delta;
  // The velocity reflects the distance actually covered, so it drops when a wall stops the move; a
  // zero time step gives zero instead of a division by zero.
  velocity_ = dt > 0.f ? displacement / dt : Vec3(0.f);
  return flags_;
}

}  // namespace engine
