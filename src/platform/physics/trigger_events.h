// Trigger enter/stay/exit, worked out once per physics step.
//
// A pair is (trigger volume, any other collider in the world) whose shapes
// overlap, where at least one of the two moves (a rigid body or a character
// controller on its object or an ancestor): two level pieces never report.
// The first step a pair touches sends enter, each later step stay, and the
// first step it no longer touches sends exit. Each event goes to both sides:
// to the active, enabled components of each collider's object (and of the
// object of its attached rigid body, when that is another object), passing
// the collider of the other side.
//
// A pair ends, and its exit is sent once at the next step, when either side
// leaves the world for any reason: its object is deactivated or destroyed,
// the collider is disabled or removed, or the volume is made solid. Exit then
// reaches whatever components on either side are still active and enabled
// (the components of a deactivated or destroyed object hear nothing). Renaming
// changes nothing: receivers read names when the event arrives.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/forward.h"

class btCollisionWorld;

namespace engine {

class TriggerEvents {
 public:
  // Finds the pairs touching now among `colliders` and sends the events.
  void update(const std::vector<Collider*>& colliders, btCollisionWorld& world);
  size_t touching_count() const { return touching_.size(); }

 private:
  struct Pair {
    Collider* a;
    Collider* b;  // a < b by address, so each pair is stored once
    bool operator<(const Pair& o) const { return a != o.a ? a < o.a : b < o.b; }
    bool operator==(const Pair& o) const { return a == o.a && b == o.b; }
  };
  std::vector<Pair> touching_;  // sorted
  std::vector<Pair> found_;     // scratch for the current step
};

}  // namespace engine
