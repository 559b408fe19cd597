// Our own ray path against Bullet's rayTest on random levels of every shape.
//
// Bullet's convex ray test is itself approximate: it stops once the ray comes
// within about a centimetre of a shape, so its hits on boxes, balls and
// capsules can fall up to that much short, a ray grazing a shape can count as
// a hit, and a ray starting that close to a shape misses it. Our path is exact.
// So the two must agree to 1e-4 except where an independent measure of the
// shape shows Bullet's answer is one of those approximations; our own hits
// must always lie on the surface.
#include <limits>
#include <random>

#include "physics_fixture.h"
#include "platform/physics/collider_body.h"
#include "platform/physics/query_filters.h"

namespace physics_test {
namespace {

using engine::QueryTriggers;

constexpr float kAgree = 1e-4f;
constexpr float kBulletReach = 0.0101f;  // how near Bullet lets a ray come before calling it a hit

struct Hit {
  engine::Collider* collider = nullptr;
  float distance = 0.f;
};

struct RandomRay {
  Vec3 from, dir;
  float length;
  uint32_t mask;
  QueryTriggers triggers;
};

// How far a point lies outside the collider's solid (negative inside), from
// the shape Bullet holds; nothing for meshes.
std::optional<float> outside_by(const engine::Collider& c, Vec3 point) {
  const btCollisionObject& o = *c.body()->object;
  const btTransform& pose = o.getWorldTransform();
  const btVector3 p = pose.getBasis().inverse() * (engine::to_bt(point) - pose.getOrigin());
  const btCollisionShape* shape = o.getCollisionShape();
  if (auto* box = dynamic_cast<const btBoxShape*>(shape)) {
    const btVector3 h = box->getHalfExtentsWithMargin();
    const btVector3 q(std::abs(p.x()) - h.x(), std::abs(p.y()) - h.y(), std::abs(p.z()) - h.z());
    const btVector3 out(std::max(q.x(), 0.f), std::max(q.y(), 0.f), std::max(q.z(), 0.f));
    return out.length() + std::min(std::max(q.x(), std::max(q.y(), q.z())), 0.f);
  }
  if (auto* ball = dynamic_cast<const btSphereShape*>(shape)) return p.length() - ball->getRadius();
  if (auto* capsule = dynamic_cast<const btCapsuleShape*>(shape)) {
    const float y = std::clamp(p.y(), -capsule->getHalfHeight(), capsule->getHalfHeight());
    return (p - btVector3(0.f, y, 0.f)).length() - capsule->getRadius();
  }
  return std::nullopt;
}

class RayIndexTest : public PhysicsTest {
 protected:
  std::mt19937 rng{1234};
  float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }
  Vec3 point(float half) { return Vec3(uniform(-half, half), uniform(-half, half), uniform(-half, half)); }
  Vec3 scale(float lo, float hi) { return Vec3(uniform(lo, hi), uniform(lo, hi), uniform(lo, hi)); }
  engine::Quat rotation() {
    return glm::normalize(engine::Quat(uniform(-1, 1), uniform(-1, 1), uniform(-1, 1), uniform(-1, 1)));
  }

  // Rays from (x, 0, -5) along +z, each hitting at the expected distance.
  struct HitAt {
    float x;
    float distance;
  };
  void expect_hits_along_z(std::initializer_list<HitAt> cases) {
    for (const HitAt& c : cases) {
      auto hit = world->raycast(Vec3(c.x, 0, -5), Vec3(0, 0, 1), 10.f);
      ASSERT_TRUE(hit) << c.x;
      EXPECT_NEAR(hit->distance, c.distance, 1e-4f) << c.x;
    }
  }

  // A random object, sometimes under a turned and scaled parent. (A child
  // turned inside an unevenly scaled parent is sheared; that has its own test.)
  engine::GameObject& piece(int i) {
    engine::GameObject* parent = nullptr;
    const bool has_parent = (i / 4) % 3 == 0, uneven = (i / 4) % 2 == 0;
    if (has_parent) {
      parent = &scene->create_object("parent");
      parent->transform().set_position(point(6.f));
      parent->transform().set_rotation(rotation());
      parent->transform().set_local_scale(uneven ? scale(0.5f, 2.f) : Vec3(uniform(0.5f, 2.f)));
    }
    auto& o = scene->create_object("piece" + std::to_string(i), parent);
    o.transform().set_local_position(point(6.f));
    if (!has_parent || !uneven) o.transform().set_local_rotation(rotation());
    o.transform().set_local_scale(i % 3 ? Vec3(1.f) : scale(0.3f, 2.f));
    o.set_layer(i % 5);
    return o;
  }

  engine::Collider& add_shape(engine::GameObject& o, int kind) {
    switch (kind) {
      case 0: {
        auto& b = o.add<engine::BoxCollider>();
        b.size = scale(0.05f, 3.f);
        return b;
      }
      case 1: {
        auto& s = o.add<engine::SphereCollider>();
        s.radius = uniform(0.1f, 1.5f);
        return s;
      }
      case 2: {
        auto& k = o.add<engine::CapsuleCollider>();
        k.radius = uniform(0.1f, 1.f);
        k.height = uniform(0.f, 4.f);
        return k;
      }
      default: {
        std::vector<Vec3> v;
        std::vector<int> idx;
        for (int k = 0; k < 18; ++k) {
          idx.push_back(k);
          v.push_back(point(2.f));
        }
        auto& m = o.add<engine::MeshCollider>();
        m.set_triangles(v, idx);
        return m;
      }
    }
  }

  void build_level(int count) {
    for (int i = 0; i < count; ++i) {
      engine::Collider& c = add_shape(piece(i), i % 4);
      c.center = point(0.5f);
      c.is_trigger = i % 7 == 0;
    }
    step();
  }

  RandomRay random_ray(int i) {
    const uint32_t mask = i % 3 ? engine::kAllLayers : engine::layer_bit(i % 5) | engine::layer_bit((i + 2) % 5);
    return {point(10.f), glm::normalize(point(1.f)), uniform(1.f, 30.f), mask,
            i % 2 ? QueryTriggers::collide : QueryTriggers::ignore};
  }

  Hit bullet_closest(const RandomRay& r) {
    const btVector3 a = engine::to_bt(r.from), b = engine::to_bt(r.from + r.dir * r.length);
    engine::FilteredClosestRay cb(a, b, engine::QueryFilter{r.mask, r.triggers});
    world->bullet().rayTest(a, b, cb);
    if (!cb.hasHit()) return {};
    return {engine::collider_of(cb.m_collisionObject), cb.m_closestHitFraction * r.length};
  }

  // Each collider Bullet's ray meets, at its nearest hit.
  std::vector<Hit> bullet_all(const RandomRay& r) {
    const btVector3 a = engine::to_bt(r.from), b = engine::to_bt(r.from + r.dir * r.length);
    engine::FilteredAllRay cb(a, b, engine::QueryFilter{r.mask, r.triggers});
    world->bullet().rayTest(a, b, cb);
    std::vector<Hit> hits;
    for (int i = 0; i < cb.m_collisionObjects.size(); ++i) {
      Hit h{engine::collider_of(cb.m_collisionObjects[i]), cb.m_hitFractions[i] * r.length};
      auto same = std::find_if(hits.begin(), hits.end(), [&](const Hit& o) { return o.collider == h.collider; });
      if (same == hits.end()) hits.push_back(h);
      else same->distance = std::min(same->distance, h.distance);
    }
    return hits;
  }

  // Whether our answer `ours` and Bullet's `theirs` for one ray agree, or differ
  // only by Bullet's approximation. Counts the approximations Bullet made.
  bool consistent(const RandomRay& r, const Hit& ours, const Hit& theirs) {
    if (ours.collider) {
      // Our hit lies on the surface, where the ray comes in from outside.
      const auto off = outside_by(*ours.collider, r.from + r.dir * ours.distance);
      if (off && std::abs(*off) > kAgree) return false;
      const auto before = outside_by(*ours.collider, r.from + r.dir * std::max(0.f, ours.distance - 1e-3f));
      if (before && *before < -1e-6f) return false;
    }
    if (ours.collider == theirs.collider && std::abs(ours.distance - theirs.distance) <= kAgree) return true;
    if (theirs.collider) {
      const auto off = outside_by(*theirs.collider, r.from + r.dir * theirs.distance);
      // Stopped short of the shape we hit, within its reach (at a glancing
      // angle a small gap to the surface is a long way along the ray).
      const auto between = outside_by(*theirs.collider, r.from + r.dir * (theirs.distance + ours.distance) * 0.5f);
      if (off && theirs.collider == ours.collider && theirs.distance < ours.distance && *off <= kBulletReach &&
          *between >= -1e-6f) {
        ++bullet_short;
        return true;
      }
      // A grazing ray counted as a hit: Bullet's point is not on the shape.
      if (off && *off > kAgree) {
        ++bullet_off_surface;
        return true;
      }
    }
    if (ours.collider && (!theirs.collider || ours.distance < theirs.distance)) {
      const auto start = outside_by(*ours.collider, r.from);
      if (start && *start <= kBulletReach) {
        ++bullet_missed_near_start;
        return true;
      }
    }
    return false;
  }

  int bullet_short = 0;
  int bullet_off_surface = 0;
  int bullet_missed_near_start = 0;
};

TEST_F(RayIndexTest, NearestHitAgreesWithBulletOnRandomRays) {
  build_level(120);
  int hits = 0;
  const int rays = 4000;
  for (int i = 0; i < rays; ++i) {
    const RandomRay r = random_ray(i);
    const auto got = world->raycast(r.from, r.dir, r.length, r.mask, r.triggers);
    const Hit ours = got ? Hit{got->collider, got->distance} : Hit{};
    const Hit theirs = bullet_closest(r);
    hits += got ? 1 : 0;
    EXPECT_TRUE(consistent(r, ours, theirs))
        << "ray " << i << ": ours " << (ours.collider ? ours.collider->object().name() : "-") << " at "
        << ours.distance << ", Bullet's " << (theirs.collider ? theirs.collider->object().name() : "-") << " at "
        << theirs.distance;
    if (got) {
      EXPECT_NEAR(glm::length(got->point - r.from), got->distance, 1e-4f);
      EXPECT_NEAR(glm::length(got->normal), 1.f, 1e-4f);
      EXPECT_LT(glm::dot(got->normal, r.dir), 1e-4f) << "the normal faces the ray";
    }
  }
  EXPECT_GT(hits, rays / 10);
  // Bullet's near-start blind spot is rare; a flood of them would hide a fault of ours.
  EXPECT_LT(bullet_missed_near_start, rays / 100);
  RecordProperty("bullet_short", bullet_short);
  RecordProperty("bullet_off_surface", bullet_off_surface);
  RecordProperty("bullet_missed_near_start", bullet_missed_near_start);
}

TEST_F(RayIndexTest, EveryHitAgreesWithBulletOnRandomRays) {
  build_level(120);
  const int rays = 2000;
  int hits = 0;
  for (int i = 0; i < rays; ++i) {
    const RandomRay r = random_ray(i);
    const auto ours = world->raycast_all(r.from, r.dir, r.length, r.mask, r.triggers);
    const auto theirs = bullet_all(r);
    hits += static_cast<int>(ours.size());
    EXPECT_TRUE(std::is_sorted(ours.begin(), ours.end(), [](auto& a, auto& b) { return a.distance < b.distance; }));
    std::vector<engine::Collider*> met;
    for (const auto& h : ours) met.push_back(h.collider);
    for (const auto& h : theirs) met.push_back(h.collider);
    for (engine::Collider* c : met) {
      auto mine = std::find_if(ours.begin(), ours.end(), [&](auto& h) { return h.collider == c; });
      auto bullet = std::find_if(theirs.begin(), theirs.end(), [&](auto& h) { return h.collider == c; });
      const Hit a = mine != ours.end() ? Hit{c, mine->distance} : Hit{};
      const Hit b = bullet != theirs.end() ? *bullet : Hit{};
      EXPECT_TRUE(consistent(r, a, b)) << "ray " << i << " on " << c->object().name() << ": ours "
                                       << (a.collider ? a.distance : -1.f) << ", Bullet's "
                                       << (b.collider ? b.distance : -1.f);
    }
    const auto nearest = world->raycast(r.from, r.dir, r.length, r.mask, r.triggers);
    ASSERT_EQ(nearest.has_value(), !ours.empty()) << "ray " << i;
    if (nearest) {
      EXPECT_EQ(nearest->distance, ours.front().distance) << "ray " << i;
    }
  }
  EXPECT_GT(hits, rays / 5);
  EXPECT_LT(bullet_missed_near_start, rays / 100);
}

TEST_F(RayIndexTest, ShearedBoxIsHitOnItsTrueFaces) {
  // A unit box turned 45 degrees inside a parent stretched twice along x: a
  // rhombus with corners (0, -0.707) and (1.414, 0) in x-z.
  auto& parent = scene->create_object("stretched");
  parent.transform().set_local_scale(Vec3(2, 1, 1));
  auto& o = scene->create_object("rhombus", &parent);
  o.transform().set_local_rotation(engine::euler_degrees(Vec3(0, 45, 0)));
  o.add<engine::BoxCollider>();
  const float h = std::sqrt(0.5f);
  expect_hits_along_z({{0.f, 5.f - h}, {0.2f, 5.f - h + 0.1f}, {1.f, 5.f - h + 0.5f}, {-1.f, 5.f - h + 0.5f}});
  EXPECT_FALSE(world->raycast(Vec3(1.5f, 0, -5), Vec3(0, 0, 1), 10.f));
}

TEST_F(RayIndexTest, ShearedBallIsHitAllOver) {
  // A ball turned inside a parent stretched twice along x is, in x-z, the
  // ellipse x^2 / 4 + z^2 = 1: wider than the ball's radius.
  auto& parent = scene->create_object("stretched");
  parent.transform().set_local_scale(Vec3(2, 1, 1));
  auto& o = scene->create_object("egg", &parent);
  o.transform().set_local_rotation(engine::euler_degrees(Vec3(0, 45, 0)));
  o.add<engine::SphereCollider>().radius = 1.f;
  expect_hits_along_z({{0.f, 4.f}, {1.f, 5.f - std::sqrt(0.75f)}, {1.8f, 5.f - std::sqrt(1.f - 0.81f)}});
  EXPECT_FALSE(world->raycast(Vec3(2.1f, 0, -5), Vec3(0, 0, 1), 10.f));
}

TEST_F(RayIndexTest, FollowsTheWorldAsItChanges) {
  auto name_at = [&](Vec3 from, Vec3 dir, uint32_t mask = engine::kAllLayers,
                     QueryTriggers triggers = QueryTriggers::collide) {
    auto hit = world->raycast(from, dir, 20.f, mask, triggers);
    return hit ? hit->collider->object().name() : std::string("-");
  };
  const Vec3 east(1, 0, 0);
  auto& walker = controller("walker", Vec3(5, 0, 0));
  auto& door = box("door", Vec3(0, 1, 5), Vec3(2, 2, 0.2f));
  auto& fog = box("fog", Vec3(0, 1, -5), Vec3(2, 2, 2), 0, true);
  auto& ball = scene->create_object("ball");
  ball.transform().set_position(Vec3(-5, 10, 0));
  ball.add<engine::SphereCollider>().radius = 0.5f;
  ball.add<engine::Rigidbody>();
  step();
  EXPECT_EQ(name_at(Vec3(0, 1, 0), east), "walker");

  // A controller's move is seen at once, in the same frame.
  walker.move(Vec3(0, 0, 3));
  EXPECT_EQ(name_at(Vec3(0, 1, 0), east), "-");
  EXPECT_EQ(name_at(Vec3(0, 1, 3), east), "walker");

  // A level piece moved by a script is seen after the next step.
  EXPECT_EQ(name_at(Vec3(0, 1, 0), Vec3(0, 0, 1)), "door");
  door.object().transform().set_position(Vec3(3, 1, 5));
  step();
  EXPECT_EQ(name_at(Vec3(0, 1, 0), Vec3(0, 0, 1)), "-");

  // A layer change counts at once; a volume made solid counts after a step.
  fog.object().set_layer(6);
  EXPECT_EQ(name_at(Vec3(0, 1, 0), Vec3(0, 0, -1), ~engine::layer_bit(6)), "-");
  EXPECT_EQ(name_at(Vec3(0, 1, 0), Vec3(0, 0, -1), engine::kAllLayers, QueryTriggers::ignore), "-");
  fog.is_trigger = false;
  step();
  EXPECT_EQ(name_at(Vec3(0, 1, 0), Vec3(0, 0, -1), engine::kAllLayers, QueryTriggers::ignore), "fog");

  // A falling body is found where it has fallen to.
  step(30);
  const float y = ball.transform().position().y;
  ASSERT_LT(y, 9.f);
  EXPECT_EQ(name_at(Vec3(-5, y, -5), Vec3(0, 0, 1)), "ball");
  EXPECT_EQ(name_at(Vec3(-5, 10, -5), Vec3(0, 0, 1)), "-");

  // A level piece that is given a body moves from the fixed part to the moving one.
  auto& crate = box("crate", Vec3(0, 1, 8), Vec3(1));
  step();
  EXPECT_EQ(name_at(Vec3(0, 1, 0), Vec3(0, 0, 1)), "crate");
  crate.object().add<engine::Rigidbody>().is_kinematic = true;
  crate.object().transform().set_position(Vec3(0, 1, 10));
  step();
  const auto along = world->raycast_all(Vec3(0, 1, 0), Vec3(0, 0, 1), 20.f);
  ASSERT_EQ(along.size(), 1u);
  EXPECT_NEAR(along[0].distance, 9.5f, 1e-4f);

  // Destroyed, it is gone.
  scene->destroy(ball);
  step();
  EXPECT_EQ(name_at(Vec3(-5, y, -5), Vec3(0, 0, 1)), "-");
}

TEST_F(RayIndexTest, EndlessRayStillFindsMeshesAndBoxes) {
  auto& o = scene->create_object("ground");
  o.add<engine::MeshCollider>().set_triangles({Vec3(-5, 0, -5), Vec3(-5, 0, 5), Vec3(5, 0, 5)}, {0, 1, 2});
  box("crate", Vec3(0, 0, 20), Vec3(1));
  const float endless = std::numeric_limits<float>::infinity();
  auto down = world->raycast(Vec3(-4, 3, 4), Vec3(0, -1, 0), endless);
  ASSERT_TRUE(down);
  EXPECT_NEAR(down->distance, 3.f, 1e-4f);
  auto ahead = world->raycast(Vec3(0, 0, 0), Vec3(0, 0, 1), endless);
  ASSERT_TRUE(ahead);
  EXPECT_NEAR(ahead->distance, 19.5f, 1e-4f);
}

TEST_F(RayIndexTest, PieceFlattenedByZeroScaleIsStillHit) {
  auto& plate = box("plate", Vec3(0, 0, 0), Vec3(4, 1, 4));
  plate.object().transform().set_local_scale(Vec3(1, 0, 1));
  step();
  auto hit = world->raycast(Vec3(0.5f, 3, 0.5f), Vec3(0, -1, 0), 10.f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &plate);
  EXPECT_NEAR(hit->distance, 3.f, 0.02f);
}

}  // namespace
}  // namespace physics_test
