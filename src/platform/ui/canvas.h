// The root of a UI tree drawn over the screen. Its elements are laid out in a
// reference resolution and scaled to the screen: the scale is blended between
// fitting the width (match 0) and fitting the height (match 1) in log space.
// Canvases with a higher sort order draw (and take pointers) on top.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

class Canvas : public Component {
 public:
  Vec2 reference_resolution{1280.f, 720.f};
  float match_width_or_height = 0.5f;
  int sort_order = 0;

  // Screen pixels per canvas unit.
  float scale_for(Vec2 screen) const;

  template <class Table>
  static void describe(Table& t) {
    t.field("reference_resolution", &Canvas::reference_resolution);
    t.field("match_width_or_height", &Canvas::match_width_or_height);
    t.field("sort_order", &Canvas::sort_order);
  }
};

// Fades a panel and its children together, and can take them out of pointer
// handling (not interactable: buttons show disabled; not blocking: pointers
// pass through).
class CanvasGroup : public Component {
 public:
  float alpha = 1.f;
  bool interactable = true;
  bool blocks_raycasts = true;

  template <class Table>
  static void describe(Table& t) {
    t.field("alpha", &CanvasGroup::alpha);
    t.field("interactable", &CanvasGroup::interactable);
    t.field("blocks_raycasts", &CanvasGroup::blocks_raycasts);
  }
};

}  // namespace engine
