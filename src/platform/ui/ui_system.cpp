/*
 * Runs one scene's UI in two passes per frame. begin_frame lays out the nodes, replays scripted
 * presses, reads touches and mouse, then updates button looks; draw_overlay lays out again and
 * emits quads. lay_out rebuilds nodes_ and node_of_ together, and hit tests and interactable
 * checks read whatever layout ran last. A pointer is kept in pointers_ under its id from down to
 * up and stays bound to the control it went down on.
 */
#include "platform/ui/ui_system.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/font.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/pointer_area.h"
#include "platform/ui/register.h"

namespace engine {

UiSystem::UiSystem(Scene& scene) : scene_(scene) {}

Vec2 UiSystem::screen_size() const {
  if (auto* in = scene_.engine().service<Input>()) return in->screen_size();
  return {1280.f, 720.f};
}

void UiSystem::lay_out() {
  nodes_ = lay_out_ui(scene_, screen_size());
  // The stored indices refer to the node list just replaced, so the old map has to go with it.
  node_of_.clear();
  for (size_t i = 0; i < nodes_.size(); ++i) node_of_[nodes_[i].object] = i;
}

// ---- hit-testing -------------------------------------------------------------

bool UiSystem::takes_pointers(const UiNode& n) const {
  if (!n.blocks_raycasts) return false;
  const GameObject& o = *n.object;
  if (auto* i = o.get<Image>(); i && i->raycast_target && i->active_and_enabled()) return true;
  if (auto* l = o.get<Label>(); l && l->raycast_target && l->active_and_enabled()) return true;
  if (auto* b = o.get<Button>(); b && b->active_and_enabled()) return true;
  if (auto* a = o.get<PointerArea>(); a && a->active_and_enabled()) return true;
  return false;
}

// Nodes are in drawing order, so walking them from the end finds the topmost hit first. Only that
// element's own chain of parents is searched for a handler; elements beneath it get nothing, even
// when the chain has none.
GameObject* UiSystem::target_at(Vec2 p) const {
  for (size_t i = nodes_.size(); i-- > 0;) {
    const UiNode& n = nodes_[i];
    if (!n.screen.contains(p) || !takes_pointers(n)) continue;
    for (GameObject* o = n.object; o; o = o->parent()) {
      if (auto* b = o->get<Button>(); b && b->active_and_enabled()) return o;
      if (auto* a = o->get<PointerArea>(); a && a->active_and_enabled()) return o;
    }
    return nullptr;  // the topmost element takes the pointer but nothing handles it
  }
  return nullptr;
}

bool UiSystem::interactable(const Button& b) const {
  if (!b.interactable || !b.active_and_enabled()) return false;
  auto it = node_of_.find(&b.object());
  // A button with no node in the last layout is judged by its own flag alone.
  return it == node_of_.end() || nodes_[it->second].interactable;
}

std::optional<Vec2> UiSystem::screen_center(const GameObject& object) const {
  if (auto r = screen_rect_of(object, screen_size())) return r->center();
  return std::nullopt;
}

// ---- pointers ------------------------------------------------------------------

bool UiSystem::press(GameObject& control) {
  auto c = screen_center(control);
  if (!c) return false;
  scripted_downs_.push_back(*c);
  return true;
}

void UiSystem::begin_frame() {
  // Layout has to come first, because the pointers below are hit-tested against nodes_.
  lay_out();
  // A scripted press went down last frame and comes up now.
  for (const auto& [id, at] : std::exchange(scripted_ups_, {})) pointer(id, Phase::up, at);
  // Ids count down from kScriptedPointer, so several presses in one frame remain separate
  // pointers. The queue is emptied before the loop, so a press queued by a handler waits for the
  // next frame.
  int id = kScriptedPointer;
  for (Vec2 at : std::exchange(scripted_downs_, {})) {
    pointer(id, Phase::down, at);
    scripted_ups_.push_back({id--, at});
  }
  read_input();
  show_button_states();
}

void UiSystem::read_input() {
  Input* in = scene_.engine().service<Input>();
  hovered_ = nullptr;
  if (!in) return;
  for (const Touch& t : in->touches()) {
    switch (t.phase) {
      case Touch::Phase::began: pointer(t.id, Phase::down, t.position); break;
      case Touch::Phase::moved: pointer(t.id, Phase::move, t.position); break;
      case Touch::Phase::ended:
        if (!pointers_.count(t.id)) pointer(t.id, Phase::down, t.position);  // a tap within one frame
        pointer(t.id, Phase::up, t.position);
        break;
      case Touch::Phase::stationary: break;
    }
  }
  if (in->mouse_as_touch) return;  // the mouse already came in as finger 0
  const Vec2 m = in->mouse_position();
  if (in->mouse_button_down(0)) pointer(kMousePointer, Phase::down, m);
  else if (in->mouse_button(0)) pointer(kMousePointer, Phase::move, m);
  // Tested separately from the branches above, so a click pressed and released within one frame
  // sends both down and up.
  if (in->mouse_button_up(0)) pointer(kMousePointer, Phase::up, m);
  hovered_ = target_at(m);
}

// Down looks up the target and its handler and stores them; move and up use that record, so a drag
// that leaves the element still reaches it. A move or up whose id has no record is ignored.
void UiSystem::pointer(int id, Phase phase, Vec2 at) {
  if (phase == Phase::down) {
    Pointer p;
    p.target = target_at(at);
    p.press_position = p.last = at;
    if (p.target) {
      p.button = p.target->get<Button>();
      // An active Button takes precedence over a PointerArea on the same object, so at most one of
      // the two is set.
      if (!p.button || !p.button->active_and_enabled()) p.button = nullptr;
      p.area = p.button ? nullptr : p.target->get<PointerArea>();
    }
    pointers_[id] = p;
    if (p.button && interactable(*p.button)) p.button->send_press();
    if (p.area) p.area->pointer_down({id, at, Vec2(0.f), at});
    return;
  }
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  Pointer& p = it->second;
  // Built before last is overwritten, since the delta needs the previous position: from x 10 to x
  // 14 gives 4.
  const PointerEvent e{id, at, at - p.last, p.press_position};
  p.last = at;
  if (phase == Phase::move) {
    if (p.area && p.area->active_and_enabled() && e.delta != Vec2(0.f)) p.area->drag(e);
    return;
  }
  // The record is copied and erased before any handler runs, so a handler that changes pointers_
  // cannot invalidate what is used below.
  const Pointer done = p;
  pointers_.erase(it);
  if (done.button && interactable(*done.button)) {
    done.button->send_release();
    // The release is sent wherever the pointer comes up, but a click also needs the same target
    // under it. Interactable is asked again because the release handler may have disabled the
    // button.
    if (target_at(at) == done.target && interactable(*done.button)) done.button->send_click();
  }
  if (done.area && done.area->active_and_enabled()) done.area->pointer_up(e);
}

void UiSystem::show_button_states() {
  for (Button* b : scene_.find_components<Button>()) {
    if (!b->active_and_enabled()) continue;
    Button::State s = Button::State::normal;
    if (!interactable(*b)) {
      s = Button::State::disabled;
    } else {
      // A held button looks pressed only while its pointer is over it; sliding off drops the look
      // and sliding back restores it.
      for (const auto& [id, p] : pointers_)
        if (p.button == b && target_at(p.last) == &b->object()) s = Button::State::pressed;
      if (s == Button::State::normal && hovered_ == &b->object()) s = Button::State::highlighted;
    }
    b->show_state(s);
  }
}

// ---- drawing -------------------------------------------------------------------

Font* UiSystem::default_font(bool bold) {
  const int i = bold ? 1 : 0;
  // Each weight is loaded on first use and cached, slot 0 regular and slot 1 bold. The failure
  // flag stops a missing font from being tried again for each label.
  if (!fonts_[i] && !font_failed_[i]) {
    try {
      fonts_[i] = &scene_.engine().assets().get<Font>(bold ? kLabelFontBold : kLabelFont);
    } catch (const std::exception& e) {
      font_failed_[i] = true;  // said once; labels stay blank
      scene_.engine().log(std::string("ui: no font for labels: ") + e.what());
    }
  }
  return fonts_[i];
}

void UiSystem::draw_overlay(OverlayList& list) {
  // Picks up changes made since begin_frame, so the picture does not show stale positions.
  lay_out();
  for (const UiNode& n : nodes_) {
    if (n.alpha <= 0.f) continue;
    if (auto* image = n.object->get<Image>(); image && image->active_and_enabled())
      image->add_quads(n.screen, n.alpha, list.quads);
    // The label is added after the image, so text lies over a background on the same object.
    if (auto* label = n.object->get<Label>(); label && label->active_and_enabled()) draw_label(*label, n, list);
  }
}

void UiSystem::draw_label(Label& label, const UiNode& n, OverlayList& list) {
  if (label.text.empty()) return;
  Color color = label.color;
  color.a *= n.alpha;
  if (color.a <= 0.f) return;
  Font* font = label.font ? label.font : default_font(label.bold);
  if (!font) return;
  // The size is rounded to whole pixels, halves away from zero: 15 at scale 1.5 is 22.5 and
  // becomes 23.
  const int pixels = static_cast<int>(std::lround(static_cast<float>(label.font_size) * n.pixel_scale));
  if (pixels <= 0) return;
  const TextLayout& layout = label.layout(*font, pixels, n.screen.size());
  const Texture& atlas = font->atlas();
  const Vec2 texel(1.f / static_cast<float>(atlas.width), 1.f / static_cast<float>(atlas.height));
  // The origin snaps to whole pixels, 10.4 to 10, because a fractional offset would blur the
  // glyphs.
  const Vec2 origin(std::round(n.screen.min.x), std::round(n.screen.min.y));
  list.quads.reserve(list.quads.size() + layout.glyphs.size());
  for (const PlacedGlyph& g : layout.glyphs) {
    OverlayQuad& q = list.quads.emplace_back();
    q.min = origin + g.box.min;
    q.max = origin + g.box.max;
    // Converts atlas texels to the 0 to 1 range: texel 128 in an atlas 512 wide becomes 0.25.
    q.uv_min = Vec2(g.atlas_x, g.atlas_y) * texel;
    q.uv_max = Vec2(g.atlas_x + g.width, g.atlas_y + g.height) * texel;
    q.texture = &atlas;
    q.color = color;
  }
}

}  // namespace engine
