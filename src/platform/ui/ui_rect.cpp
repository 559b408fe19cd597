/*
 * Turns anchors, pivot and offsets into a rectangle in the parent's units, and maps screen points
 * back through the stored frame.
 */
#include "platform/ui/ui_rect.h"

#include <algorithm>

namespace engine {

Vec2 UiFrame::to_local(Vec2 screen) const {
  // A zero scale divides by 1 instead, so the result stays finite.
  const Vec2 s(scale.x == 0.f ? 1.f : scale.x, scale.y == 0.f ? 1.f : scale.y);
  return (screen - offset) / s;
}

Rect UiFrame::to_screen(const Rect& r) const {
  const Vec2 a = to_screen(r.min), b = to_screen(r.max);
  return {glm::min(a, b), glm::max(a, b)};  // a negative scale mirrors
}

Rect UiRect::place_in(const Rect& parent) const {
  const Vec2 psize = parent.size();
  const Vec2 anchor_lo = parent.min + anchor_min * psize;
  const Vec2 anchor_hi = parent.min + anchor_max * psize;
  const Vec2 size = (anchor_hi - anchor_lo) + size_delta;
  const Vec2 pivot_at = anchor_lo + (anchor_hi - anchor_lo) * pivot + anchored_position;
  // Parent 0 to 200, anchors and pivot 0.5, size_delta 100: pivot_at is 100, min 50, max 150.
  const Vec2 min = pivot_at - size * pivot;
  return {min, min + size};
}

Vec2 UiRect::screen_to_local(Vec2 screen) const {
  const Vec2 pivot_at = local_.min + local_.size() * pivot;
  return frame_.to_local(screen) - pivot_at;
}

}  // namespace engine
