/*
 * Computes screen rectangles by walking from a root canvas down, deriving each place from its
 * parent's. The full pass and the single-object query share canvas_place and place_child, so they
 * agree on the same tree. Both also store the result in each UiRect they pass, so even the query
 * writes to the objects on its path.
 */
#include "platform/ui/ui_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/ui/canvas.h"

namespace engine {
namespace {

// local is in canvas units before scaling; frame maps those units to screen pixels.
struct Place {
  Rect local;
  UiFrame frame;
};

// The climb doesn't stop at the first canvas, so the outermost one wins.
Canvas* root_canvas_of(const GameObject& o) {
  Canvas* found = nullptr;
  for (const GameObject* p = &o; p; p = p->parent())
    if (auto* c = p->get<Canvas>()) found = c;
  return found;
}

// A nested canvas is reached through its root's walk; accepting it here too would list its objects
// twice.
bool is_root_canvas(const Canvas& c) {
  return c.active_and_enabled() && (!c.object().parent() || !c.object().parent()->get_in_parent<Canvas>());
}

// A 1920x1080 screen at scale 2 gives a 960x540 canvas whose frame multiplies by 2.
Place canvas_place(const Canvas& canvas, Vec2 screen) {
  const float s = canvas.scale_for(screen);
  Place p{{Vec2(0.f), screen / s}, {Vec2(0.f), Vec2(s)}};
  if (auto* r = canvas.object().get<UiRect>()) r->set_layout(p.local, p.frame);
  return p;
}

// The place of a child inside its parent's place. Objects without a UiRect
// share their parent's rectangle.
Place place_child(const GameObject& o, const Place& parent) {
  auto* r = o.get<UiRect>();
  if (!r) return parent;
  Place p;
  p.local = r->place_in(parent.local);
  const Vec3 s3 = o.transform().local_scale();
  const Vec2 k(s3.x, s3.y);
  const Vec2 pivot_at = p.local.min + p.local.size() * r->pivot;
  // Scaling about the pivot: parent(pivot + k * (q - pivot)).
  p.frame.offset = parent.frame.offset + parent.frame.scale * (pivot_at * (Vec2(1.f) - k));
  // Under an unscaled parent with no offset, a pivot at 100 and k of 0.5 give an offset of 50, and
  // 50 + 0.5 * 100 is 100 again: the pivot stays put.
  p.frame.scale = parent.frame.scale * k;
  r->set_layout(p.local, p.frame);
  return p;
}

struct Walker {
  std::vector<UiNode>& out;

  // inherited is passed by value, so a group affects its own object and descendants but not its
  // siblings.
  void visit(GameObject& o, const Place& place, UiNode inherited) {
    if (auto* g = o.get<CanvasGroup>(); g && g->enabled()) {
      inherited.alpha *= std::clamp(g->alpha, 0.f, 1.f);
      inherited.interactable = inherited.interactable && g->interactable;
      inherited.blocks_raycasts = inherited.blocks_raycasts && g->blocks_raycasts;
    }
    UiNode node = inherited;
    node.object = &o;
    node.screen = place.frame.to_screen(place.local);
    // A negative scale mirrors the object, but the pixel scale must stay a positive size.
    node.pixel_scale = std::abs(place.frame.scale.y);
    out.push_back(node);
    for (GameObject* child : o.children())
      if (child->active_self() && !child->destroyed()) visit(*child, place_child(*child, place), inherited);
  }
};

}  // namespace

std::vector<UiNode> lay_out_ui(const Scene& scene, Vec2 screen) {
  std::vector<Canvas*> canvases;
  for (Canvas* c : scene.find_components<Canvas>())
    if (is_root_canvas(*c)) canvases.push_back(c);
  // Stable sorting keeps canvases of equal sort_order in the order they were found.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sort_order < b->sort_order; });
  std::vector<UiNode> nodes;
  Walker w{nodes};
  for (Canvas* c : canvases) w.visit(c->object(), canvas_place(*c, screen), UiNode{});
  return nodes;
}

std::optional<Rect> screen_rect_of(const GameObject& object, Vec2 screen) {
  const Canvas* canvas = root_canvas_of(object);
  if (!canvas || !object.active_in_hierarchy() || !canvas->enabled()) return std::nullopt;
  // The chain is gathered upwards and applied in reverse, since each place needs its parent's. For
  // the canvas object itself it is empty and the canvas rectangle is returned.
  std::vector<const GameObject*> chain;
  for (const GameObject* p = &object; p != &canvas->object(); p = p->parent()) chain.push_back(p);
  Place place = canvas_place(*canvas, screen);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) place = place_child(**it, place);
  return place.frame.to_screen(place.local);
}

}  // namespace engine
