// Outline highlight: at a width above 0 the renderer draws a band of that many
// pixels in `color` around the meshes of this object and its children.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

class Outline : public Component {
 public:
  float width = 0.f;  // pixels; the game writes 8 (highlight) and 0 (none)
  Color color{1.f, 0.85f, 0.3f, 1.f};

  void set_width(float w) { width = w; }

  template <class Table>
  static void describe(Table& t) {
    t.field("width", &Outline::width);
    t.field("color", &Outline::color);
  }
};

}  // namespace engine
