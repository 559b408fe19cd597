/*
 * Finds the collider pairs that overlap with a trigger involved and turns the change since the
 * last update into enter, stay and exit calls. update runs a contact test for each moving
 * collider; PairFinder picks the candidates and reuses old answers where nothing moved. The sorted
 * pairs are then compared with touching_, the pairs of the update before, and both sides of each
 * pair are told.
 */
#include "platform/physics/trigger_events.h"

#include <algorithm>

#include "platform/core/object.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider_body.h"
#include "platform/physics/rigidbody.h"

namespace engine {

namespace {

bool is_within(const GameObject& o, const GameObject& root) {
  for (const GameObject* p = &o; p; p = p->parent())
    if (p == &root) return true;
  return false;
}

// Parts of one body never report to each other: two colliders of the same
// rigid body, or a character controller and the colliders it carries.
bool same_body(const Collider& a, const Collider& b) {
  // Both colliders need a body here; needsCollision checks the other one's first.
  const ColliderBody* ab = a.body();
  const ColliderBody* bb = b.body();
  // Two colliders without a rigid body both hold null, which must not count as the same body.
  if (ab->rigidbody && ab->rigidbody == bb->rigidbody) return true;
  if (dynamic_cast<const CharacterController*>(&a) && is_within(b.object(), a.object())) return true;
  if (dynamic_cast<const CharacterController*>(&b) && is_within(a.object(), b.object())) return true;
  return false;
}

// Exact, with no tolerance, so a slow drift is not taken for standing still.
bool same_pose(const btTransform& a, const btTransform& b) {
  return a.getOrigin() == b.getOrigin() && a.getBasis()[0] == b.getBasis()[0] && a.getBasis()[1] == b.getBasis()[1] &&
         a.getBasis()[2] == b.getBasis()[2];
}

// Gathers the trigger pairs of one moving collider. A candidate that stands
// as it did at the last test, with the mover standing still too, keeps that
// test's answer instead of running the shapes against each other again.
struct PairFinder : btCollisionWorld::ContactResultCallback {
  PairFinder(Collider& mover, std::vector<Collider*>& out, std::vector<ColliderBody::PairTest>& last, bool mover_still)
      : self(mover), found(out), last_tests(last), still(mover_still) {}

  // Bullet asks this before it tests the shapes, and false skips the pair. Candidates are also
  // recorded in tests, which is mutable because this method is const.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    Collider* other = collider_of(o);
    if (!other || other == &self) return false;
    const ColliderBody* ob = other->body();
    if (!ob || !ob->added) return false;
    // A pair with no trigger on either side raises no event.
    if (!self.body()->trigger && !ob->trigger) return false;
    if (same_body(self, *other)) return false;
    // An old answer holds only if neither side changed: still covers the mover's shape and pose,
    // the serial and pose below cover the other's.
    if (still)
      for (const auto& t : last_tests)
        if (t.other == other && t.other_shape == ob->shape_serial && same_pose(t.other_pose, o->getWorldTransform())) {
          tests.push_back({other, ob->shape_serial, o->getWorldTransform(), t.touching});
          if (t.touching) add(other);
          return false;
        }
    // Touching stays false until results() looks the collider up in found.
    tests.push_back({other, ob->shape_serial, o->getWorldTransform(), false});
    return true;
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    if (cp.getDistance() > 0.f) return 0;
    const btCollisionObject* mine = self.body()->object.get();
    Collider* other = collider_of(a->getCollisionObject() == mine ? b->getCollisionObject() : a->getCollisionObject());
    if (other) add(other);
    return 0;
  }
  void add(Collider* other) const {
    if (std::find(found.begin(), found.end(), other) == found.end()) found.push_back(other);
  }
  // This test's answers, to keep for the next one.
  std::vector<ColliderBody::PairTest> results() {
    for (auto& t : tests) t.touching = std::find(found.begin(), found.end(), t.other) != found.end();
    // The list is moved out, so a finder gives its results once.
    return std::move(tests);
  }

  Collider& self;
  std::vector<Collider*>& found;
  const std::vector<ColliderBody::PairTest>& last_tests;
  bool still;
  mutable std::vector<ColliderBody::PairTest> tests;
};

enum class Event { enter, stay, exit };

void send_to(GameObject& receiver, Collider& other, Event e) {
  // Handlers may add components; walk by index and re-read the size.
  for (size_t i = 0; i < receiver.components().size(); ++i) {
    Component* c = receiver.components()[i].get();
    if (!c->active_and_enabled()) continue;
    switch (e) {
      case Event::enter: c->on_trigger_enter(other); break;
      case Event::stay: c->on_trigger_stay(other); break;
      case Event::exit: c->on_trigger_exit(other); break;
    }
  }
}

void send(Collider& self, Collider& other, Event e) {
  send_to(self.object(), other, e);
  const ColliderBody* b = self.body();
  // A collider on a child object also tells the object that holds the rigid body; when both are
  // one object, it hears the event once.
  if (b && b->rigidbody && &b->rigidbody->object() != &self.object()) send_to(b->rigidbody->object(), other, e);
}

void send_both(Collider& a, Collider& b, Event e) {
  send(a, b, e);
  send(b, a, e);
}

}  // namespace

void TriggerEvents::update(const std::vector<Collider*>& colliders, btCollisionWorld& world) {
  found_.clear();
  std::vector<Collider*> others;
  for (Collider* c : colliders) {
    ColliderBody* b = c->body();
    // Two colliders that do not move are not tested against each other; a trigger that stays put
    // is found from the mover's side.
    if (!b || !b->added || !b->moves) continue;
    others.clear();
    const btTransform& pose = b->object->getWorldTransform();
    const bool still = b->tested_shape == b->shape_serial && same_pose(b->tested_pose, pose);
    PairFinder finder(*c, others, b->pair_tests, still);
    world.contactTest(b->object.get(), finder);
    // The finder reads the old pair_tests by reference, so they are replaced only after
    // contactTest.
    b->pair_tests = finder.results();
    b->tested_shape = b->shape_serial;
    b->tested_pose = pose;
    // The lower address goes first, so a pair found from both of its movers gives two equal
    // entries, and unique drops one.
    for (Collider* o : others) found_.push_back(c < o ? Pair{c, o} : Pair{o, c});
  }
  // unique and the set operations below need sorted input; touching_ is sorted because it was
  // found_ an update earlier.
  std::sort(found_.begin(), found_.end());
  found_.erase(std::unique(found_.begin(), found_.end()), found_.end());

  std::vector<Pair> exits, enters, stays;
  // With touching_ holding pairs P and Q and found_ holding Q and R, P exits, R enters and Q
  // stays.
  std::set_difference(touching_.begin(), touching_.end(), found_.begin(), found_.end(), std::back_inserter(exits));
  std::set_difference(found_.begin(), found_.end(), touching_.begin(), touching_.end(), std::back_inserter(enters));
  std::set_intersection(found_.begin(), found_.end(), touching_.begin(), touching_.end(), std::back_inserter(stays));
  touching_.swap(found_);

  // Handlers run after the bookkeeping, so whatever they change is seen next step.
  for (const Pair& p : exits) send_both(*p.a, *p.b, Event::exit);
  for (const Pair& p : enters) send_both(*p.a, *p.b, Event::enter);
  for (const Pair& p : stays) send_both(*p.a, *p.b, Event::stay);
}

}  // namespace engine
