/*
 * Answers ray queries from lists of targets copied out of Bullet, one list and one tree for each
 * part. refresh has to run before closest or all, which read the parts as they are. Both go
 * through cast, which walks the two trees, filters each candidate and passes it to hit; the on_hit
 * callback then decides whether the ray gets shorter. An item number in a tree is a position in
 * that part's targets, so renew fills boxes and targets in step.
 */
#include "platform/physics/ray_index.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/collider_body.h"
#include "platform/physics/query_filters.h"
#include "platform/physics/ray_shapes.h"

namespace engine {

namespace {

// Bounds grow by this much so float rounding never hides a hit on an edge.
constexpr float kBoundsPad = 1e-3f;
// Bullet needs a finite end point, so an infinite max_distance is cut to this length for the
// shapes it tests.
constexpr float kFarthestBulletRay = 1e6f;

// Bullet indexes a matrix by row first and glm by column first, hence the swapped indices.
glm::mat3 to_mat3(const btMatrix3x3& m) {
  glm::mat3 out;
  for (int column = 0; column < 3; ++column)
    for (int row = 0; row < 3; ++row) out[column][row] = m[row][column];
  return out;
}

// The world box around an entry. Bullet boxes a ball by its radius alone,
// but in a sheared frame (turned inside an unevenly scaled parent) a ball is
// an ellipsoid that can reach further.
Aabb world_bounds(const btCollisionObject& object) {
  const btTransform& pose = object.getWorldTransform();
  const btCollisionShape* shape = object.getCollisionShape();
  if (shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
    const float r = static_cast<const btSphereShape*>(shape)->getRadius();
    const btMatrix3x3& basis = pose.getBasis();
    // Along each world axis the ball reaches its radius times the length of that row of the basis:
    // radius 2 and row (1, 1, 0) give about 2.83.
    const Vec3 reach = r * Vec3(basis[0].length(), basis[1].length(), basis[2].length()) + kBoundsPad;
    const Vec3 center = to_vec(pose.getOrigin());
    return {center - reach, center + reach};
  }
  btVector3 lo, hi;
  shape->getAabb(pose, lo, hi);
  return {to_vec(lo) - kBoundsPad, to_vec(hi) + kBoundsPad};
}

}  // namespace

void RayIndex::refresh(const std::vector<Collider*>& colliders) {
  if (fixed_.stale) renew(fixed_, colliders, true);
  if (moving_.stale) renew(moving_, colliders, false);
}

void RayIndex::renew(Part& part, const std::vector<Collider*>& colliders, bool fixed) {
  std::vector<Target> targets;
  std::vector<Aabb> bounds;
  targets.reserve(part.targets.size());
  bounds.reserve(part.targets.size());
  for (Collider* c : colliders) {
    ColliderBody* b = c->body();
    if (!b || !b->added || (b->mode == BodyMode::fixed) != fixed) continue;
    bounds.push_back(world_bounds(*b->object));
    targets.push_back(target_for(*b->object));
  }
  // The same objects in the same order mean that each item number still names the same entry, so
  // new boxes are enough; a longer, shorter or reordered list needs a new tree.
  const bool same_entries = std::equal(targets.begin(), targets.end(), part.targets.begin(), part.targets.end(),
                                       [](const Target& a, const Target& b) { return a.object == b.object; });
  if (same_entries) {
    part.tree.update(bounds);
  } else {
    part.tree.build(bounds);
  }
  part.targets = std::move(targets);
  part.stale = false;
}

// Each early way out leaves kind at bullet, its default, so a shape not singled out here is still
// tested, only by Bullet.
RayIndex::Target RayIndex::target_for(btCollisionObject& object) {
  Target t;
  t.object = &object;
  const btTransform& pose = object.getWorldTransform();
  const glm::mat3 basis = to_mat3(pose.getBasis());
  // A zero scale leaves a flat shape with no inverse: Bullet handles those.
  if (std::abs(glm::determinant(basis)) < 1e-9f) return t;
  t.position = to_vec(pose.getOrigin());
  t.to_local = glm::inverse(basis);
  const btCollisionShape* shape = object.getCollisionShape();
  switch (shape->getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
      t.kind = Kind::box;
      t.size = to_vec(static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin());
      break;
    case SPHERE_SHAPE_PROXYTYPE:
      t.kind = Kind::sphere;
      t.size = Vec3(static_cast<const btSphereShape*>(shape)->getRadius(), 0.f, 0.f);
      break;
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto* capsule = static_cast<const btCapsuleShape*>(shape);
      // ray_capsule expects a capsule along y, which is axis 1; one along x or z stays with
      // Bullet.
      if (capsule->getUpAxis() != 1) break;
      t.kind = Kind::capsule;
      t.size = Vec3(capsule->getRadius(), capsule->getHalfHeight(), 0.f);
      break;
    }
    default:
      break;
  }
  return t;
}

bool RayIndex::hit(const Target& target, const Ray& ray, float max_distance, float t_max, RaycastHit& out) {
  if (target.kind == Kind::bullet) {
    // The whole ray (never endlessly far), so that a mesh's hit reads the
    // same to every query, but only hits before t_max count.
    const float reach = std::min(max_distance, kFarthestBulletRay);
    const btVector3 from = to_bt(ray.origin), to = to_bt(ray.point(reach));
    btCollisionWorld::ClosestRayResultCallback cb(from, to);
    // Bullet measures hits as fractions of the ray: with reach 100 and t_max 25 the search starts
    // at 0.25, and a hit at 0.1 comes back as distance 10.
    cb.m_closestHitFraction = std::min(1.f, t_max / reach);
    const btMatrix3x3 unturned = btMatrix3x3::getIdentity();
    btCollisionWorld::rayTestSingle(btTransform(unturned, from), btTransform(unturned, to), target.object,
                                    target.object->getCollisionShape(), target.object->getWorldTransform(), cb);
    if (!cb.hasHit()) return false;
    out.distance = cb.m_closestHitFraction * reach;
    out.point = to_vec(cb.m_hitPointWorld);
    out.normal = glm::normalize(to_vec(cb.m_hitNormalWorld));
    return true;
  }
  const Vec3 origin = target.to_local * (ray.origin - target.position);
  // The direction is not normalized again, so t means the same in both spaces. With a basis that
  // doubles x, a box of half extent 1 at x = 10 and a ray from 0 along x, the local origin is -5
  // and the direction 0.5, so t is 4 / 0.5 = 8, where the world face is.
  const Vec3 direction = target.to_local * ray.direction;
  ShapeHit h;
  bool met = false;
  switch (target.kind) {
    case Kind::box: met = ray_box(origin, direction, target.size, t_max, h); break;
    case Kind::sphere: met = ray_sphere(origin, direction, target.size.x, t_max, h); break;
    case Kind::capsule: met = ray_capsule(origin, direction, target.size.x, target.size.y, t_max, h); break;
    case Kind::bullet: break;
  }
  if (!met) return false;
  out.distance = h.t;
  out.point = ray.point(h.t);
  // Normals go back to the world by the inverse transpose.
  out.normal = glm::normalize(glm::transpose(target.to_local) * h.normal);
  return true;
}

template <class OnHit>
void RayIndex::cast(const Ray& ray, float max_distance, uint32_t layer_mask, QueryTriggers triggers,
                    OnHit&& on_hit) const {
  const QueryFilter filter{layer_mask, triggers};
  const RaySlabs slabs(ray.origin, ray.direction);
  float t_max = max_distance;
  // Both trees share t_max, so a limit lowered by a hit in the first also cuts the search in the
  // second.
  for (const Part* part : {&fixed_, &moving_}) {
    part->tree.cast(slabs, t_max, [&](int item) {
      const Target& target = part->targets[item];
      if (!filter.accepts(target.object)) return;
      RaycastHit h;
      if (!hit(target, ray, max_distance, t_max, h)) return;
      h.collider = collider_of(target.object);
      on_hit(h, t_max);
    });
  }
}

std::optional<RaycastHit> RayIndex::closest(const Ray& ray, float max_distance, uint32_t layer_mask,
                                            QueryTriggers triggers) const {
  std::optional<RaycastHit> best;
  cast(ray, max_distance, layer_mask, triggers, [&](const RaycastHit& h, float& limit) {
    // At equal distances the first hit found stays.
    if (best && !(h.distance < best->distance)) return;
    best = h;
    limit = h.distance;
  });
  return best;
}

std::vector<RaycastHit> RayIndex::all(const Ray& ray, float max_distance, uint32_t layer_mask,
                                      QueryTriggers triggers) const {
  std::vector<RaycastHit> hits;
  // The limit is left alone here, so a near hit does not hide the farther ones.
  cast(ray, max_distance, layer_mask, triggers, [&](const RaycastHit& h, float&) { hits.push_back(h); });
  return hits;
}

}  // namespace engine
