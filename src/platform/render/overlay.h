// The 2D layer drawn over the 3D view: the UI and full-screen overlays fill an
// OverlayList each frame, the renderer draws it in order (painter's order).
// Coordinates are pixels with the origin at the bottom-left of the window.
#pragma once

#include <vector>

#include "platform/core/math.h"

namespace engine {

class Texture;

struct OverlayQuad {
  Vec2 min{0.f}, max{0.f};            // screen rectangle
  Vec2 uv_min{0.f, 0.f}, uv_max{1.f, 1.f};  // uv (0,0) is the texture's top-left
  const Texture* texture = nullptr;   // null: plain colour
  Color color{1.f};                   // multiplies the texture
  bool clip = false;                  // clip to clip_min..clip_max
  Vec2 clip_min{0.f}, clip_max{0.f};
};

struct OverlayList {
  std::vector<OverlayQuad> quads;
  void clear() { quads.clear(); }
};

// Implemented by services that draw on the overlay (the UI system).
class OverlaySource {
 public:
  virtual ~OverlaySource() = default;
  virtual void draw_overlay(OverlayList& list) = 0;
};

}  // namespace engine
