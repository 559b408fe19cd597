// The rectangle of a UI element, placed inside its parent's rectangle:
// anchors are fractions of the parent (min = max: a point, apart: stretch),
// the pivot is a fraction of the element itself, anchored_position moves the
// pivot from the anchor point, size_delta adds to the anchored size.
// Units are canvas units (reference-resolution pixels); the object's local
// scale (x, y) scales the element and its children about the pivot.
#pragma once

#include <optional>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

// An axis-aligned rectangle.
struct Rect {
  Vec2 min{0.f}, max{0.f};
  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) * 0.5f; }
  bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

// Maps an element's own units to screen pixels: screen = offset + scale * local.
struct UiFrame {
  Vec2 offset{0.f};
  Vec2 scale{1.f};
  Vec2 to_screen(Vec2 local) const { return offset + scale * local; }
  Vec2 to_local(Vec2 screen) const;
  Rect to_screen(const Rect& r) const;
};

class UiRect : public Component {
 public:
  Vec2 anchor_min{0.5f};
  Vec2 anchor_max{0.5f};
  Vec2 pivot{0.5f};
  Vec2 anchored_position{0.f};
  Vec2 size_delta{100.f};

  // The element's rectangle in its parent's units, given the parent's rectangle.
  Rect place_in(const Rect& parent) const;
  // Width and height in canvas units, as last laid out.
  Vec2 size() const { return local_.size(); }
  // Screen rectangle, as last laid out by the UI system (this frame's draw).
  Rect screen_rect() const { return frame_.to_screen(local_); }
  // A screen point as a point of this rectangle measured from its pivot, in
  // canvas units (the same units as anchored_position and size_delta).
  Vec2 screen_to_local(Vec2 screen) const;

  // Set by the layout pass.
  void set_layout(const Rect& local, const UiFrame& frame) {
    local_ = local;
    frame_ = frame;
  }

  template <class Table>
  static void describe(Table& t) {
    t.field("anchor_min", &UiRect::anchor_min);
    t.field("anchor_max", &UiRect::anchor_max);
    t.field("pivot", &UiRect::pivot);
    t.field("anchored_position", &UiRect::anchored_position);
    t.field("size_delta", &UiRect::size_delta);
  }

 private:
  Rect local_;
  UiFrame frame_;
};

}  // namespace engine
