// Bullet callbacks that pick colliders by layer mask and trigger choice
// (private to the physics module).
#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/object.h"
#include "platform/physics/collider_body.h"

namespace engine {

// The one acceptance rule behind the rays, the overlap probe and RayIndex, so that the same mask
// and trigger choice select the same colliders in each.
struct QueryFilter {
  uint32_t layer_mask = kAllLayers;
  QueryTriggers triggers = QueryTriggers::collide;

  bool accepts(const btCollisionObject* o) const {
    const Collider* c = collider_of(o);
    // An entry that belongs to no collider is never a result.
    if (!c) return false;
    if (!(layer_bit(c->object().layer()) & layer_mask)) return false;
    // The trigger choice goes by the flag on the Bullet entry, so a changed setting counts once it
    // has reached the entry.
    if (triggers == QueryTriggers::ignore && (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE))
      return false;
    return true;
  }
  bool accepts(const btBroadphaseProxy* p) const {
    return accepts(static_cast<const btCollisionObject*>(p->m_clientObject));
  }
};

struct FilteredClosestRay : btCollisionWorld::ClosestRayResultCallback {
  FilteredClosestRay(const btVector3& from, const btVector3& to, QueryFilter f)
      : ClosestRayResultCallback(from, to), filter(f) {}
  // Asked before the shape is tested, so a refused collider cannot shorten the ray and hide one
  // behind it.
  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.accepts(proxy); }
  QueryFilter filter;
};

struct FilteredAllRay : btCollisionWorld::AllHitsRayResultCallback {
  FilteredAllRay(const btVector3& from, const btVector3& to, QueryFilter f)
      : AllHitsRayResultCallback(from, to), filter(f) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.accepts(proxy); }
  QueryFilter filter;
};

// Collects every collider whose shape overlaps the probe's.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
  OverlapCollector(const btCollisionObject* probe_object, QueryFilter f) : probe(probe_object), filter(f) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return proxy->m_clientObject != probe && filter.accepts(proxy);
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    // Bullet can report points where the shapes are still apart: a distance of 0.01 is a gap and
    // is dropped, while 0 or -0.01 counts as overlap.
    if (cp.getDistance() > 0.f) return 0;
    // The probe can be on either side of the pair.
    const btCollisionObject* other = a->getCollisionObject() == probe ? b->getCollisionObject() : a->getCollisionObject();
    Collider* c = collider_of(other);
    // One pair can yield several contact points, but its collider is listed once.
    if (c && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
    return 0;
  }
  const btCollisionObject* probe;
  QueryFilter filter;
  std::vector<Collider*> found;
};

}  // namespace engine
