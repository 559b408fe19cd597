/*
 * Forwards each pointer event, in component order, to the active and enabled components on the
 * same object that also derive from PointerHandler.
 */
#include "platform/ui/pointer_area.h"

#include "platform/core/object.h"

namespace engine {

template <class F>
void PointerArea::each_handler(F&& f) {
  const auto& components = object().components();
  // The size is read again each turn and no iterator is held, since a handler may add components.
  for (size_t i = 0; i < components.size(); ++i) {
    Component* c = components[i].get();
    if (auto* h = dynamic_cast<PointerHandler*>(c); h && c->active_and_enabled()) f(*h);
  }
}

void PointerArea::pointer_down(const PointerEvent& e) {
  each_handler([&](PointerHandler& h) { h.on_pointer_down(e); });
}
void PointerArea::drag(const PointerEvent& e) {
  each_handler([&](PointerHandler& h) { h.on_drag(e); });
}
void PointerArea::pointer_up(const PointerEvent& e) {
  each_handler([&](PointerHandler& h) { h.on_pointer_up(e); });
}

}  // namespace engine
