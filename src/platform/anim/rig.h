// A group of constraints (HeadAim) below this object: its weight scales all
// of theirs, so one value turns a whole head rig on or off.
#pragma once

#include "platform/core/component.h"

namespace engine {

class Rig : public Component {
 public:
  float weight = 1.f;  // 0..1

  template <class Table>
  static void describe(Table& t) {
    t.field("weight", &Rig::weight);
  }
};

}  // namespace engine
