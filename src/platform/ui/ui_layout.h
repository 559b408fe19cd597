// The layout pass: walks every active canvas of a scene and gives each active
// object under it a screen rectangle, in drawing order (lower canvas sort
// order first, then scene order; a parent before its children, earlier
// siblings before later ones). Inactive objects and their children are left
// out, so they neither draw nor take pointers.
#pragma once

#include <optional>
#include <vector>

#include "platform/core/math.h"
#include "platform/ui/ui_rect.h"

namespace engine {

class GameObject;
class Scene;

struct UiNode {
  GameObject* object = nullptr;
  Rect screen;
  float pixel_scale = 1.f;    // screen pixels per canvas unit, vertically
  float alpha = 1.f;          // product of the CanvasGroups above
  bool interactable = true;   // every CanvasGroup above allows it
  bool blocks_raycasts = true;
};

std::vector<UiNode> lay_out_ui(const Scene& scene, Vec2 screen);

// One object's screen rectangle, laid out through its parents now; none when
// it is not under an active canvas.
std::optional<Rect> screen_rect_of(const GameObject& object, Vec2 screen);

}  // namespace engine
