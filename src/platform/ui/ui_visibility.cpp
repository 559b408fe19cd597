/*
 * Tests an element against a fresh layout and returns the first reason that hides it. Node order
 * is drawing order, so only nodes after the element's own can cover it.
 */
#include "platform/ui/ui_visibility.h"

#include <algorithm>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_layout.h"

namespace engine {
namespace {

// An object counts as inside itself, since the walk starts at o.
bool is_inside(const GameObject& o, const GameObject& ancestor) {
  for (const GameObject* p = &o; p; p = p->parent())
    if (p == &ancestor) return true;
  return false;
}

// The element's own opacity: its image's or label's colour; an element with
// neither (a group) counts as opaque, its children decide.
float own_alpha(const GameObject& o) {
  float a = 1.f;
  bool drawn = false;
  if (auto* i = o.get<Image>(); i && i->active_and_enabled()) {
    a = i->color.a * i->tint.a;
    drawn = true;
  }
  if (auto* l = o.get<Label>(); l && l->active_and_enabled()) {
    const float la = l->text.empty() ? 0.f : l->color.a;
    // With both an image and a label the more opaque one decides, so text on a clear image still
    // counts as visible.
    a = drawn ? std::max(a, la) : la;
    drawn = true;
  }
  return drawn ? a : 1.f;
}

}  // namespace

Visibility visibility_of(const Scene& scene, const GameObject& element, Vec2 screen) {
  if (!element.active_in_hierarchy()) return {false, "inactive"};
  const std::vector<UiNode> nodes = lay_out_ui(scene, screen);
  size_t at = nodes.size();
  for (size_t i = 0; i < nodes.size(); ++i)
    if (nodes[i].object == &element) at = i;
  if (at == nodes.size()) return {false, "not under a canvas that draws"};
  const UiNode& n = nodes[at];
  if (n.alpha <= 0.f) return {false, "its panel is fully transparent"};
  if (own_alpha(element) <= 0.f) return {false, "fully transparent"};
  const Vec2 centre = n.screen.center();
  if (!Rect{Vec2(0.f), screen}.contains(centre)) return {false, "off the screen"};
  for (size_t i = at + 1; i < nodes.size(); ++i) {
    const UiNode& c = nodes[i];
    // The element's own descendants are part of it and never count as cover.
    if (is_inside(*c.object, element) || !c.screen.contains(centre)) continue;
    auto* image = c.object->get<Image>();
    if (!image || !image->active_and_enabled()) continue;
    // The three opacities multiply: an opaque image in a group at 0.8 gives 0.8, below
    // kOpaqueAlpha, so it does not hide the element.
    if (image->color.a * image->tint.a * c.alpha >= kOpaqueAlpha) return {false, "covered by " + c.object->name()};
  }
  return {true, ""};
}

}  // namespace engine
