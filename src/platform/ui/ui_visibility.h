// Whether a player can see a UI element: it is active under a canvas that
// draws, its own colour and every CanvasGroup above it leave it visible, its
// centre is on the screen, and no element drawn after it covers that centre
// with an (almost) opaque image. Tests use it to catch panels that are shown
// in the scene but hidden on screen.
#pragma once

#include <string>

#include "platform/core/math.h"

namespace engine {

class GameObject;
class Scene;

struct Visibility {
  bool visible = false;
  std::string why;  // when not visible: what hides it ("inactive", "covered by Panel_hitam_aja", ...)
  explicit operator bool() const { return visible; }
};

// Images at least this opaque hide what lies under them.
inline constexpr float kOpaqueAlpha = 0.9f;

Visibility visibility_of(const Scene& scene, const GameObject& element, Vec2 screen);

}  // namespace engine
