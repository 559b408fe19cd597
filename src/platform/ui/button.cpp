#include "platform/ui/button.h"

#include "platform/core/object.h"
#include "platform/ui/image.h"

namespace engine {

void Button::awake() { show_state(interactable ? State::normal : State::disabled); }

// A switched-off button drops its pressed or highlighted look.
void Button::on_disable() { show_state(State::normal); }

Image* Button::graphic() const { return target_graphic ? target_graphic : object().get<Image>(); }

void Button::show_state(State s) {
  state_ = s;
  Image* image = graphic();
  if (!image) return;
  switch (s) {
    case State::normal: image->tint = normal_color; break;
    case State::highlighted: image->tint = highlighted_color; break;
    case State::pressed: image->tint = pressed_color; break;
    case State::disabled: image->tint = disabled_color; break;
  }
}

void Button::run(const std::vector<MethodBinding>& bindings, const std::vector<std::function<void()>>& callbacks) {
  // Copies: a handler may add callbacks or change the bindings it runs from.
  const auto b = bindings;
  for (const auto& binding : b) binding.invoke();
  const auto c = callbacks;
  for (const auto& f : c) f();
}

void Button::send_press() { run(on_press, press_callbacks_); }
void Button::send_release() { run(on_release, release_callbacks_); }
void Button::send_click() { run(on_click, click_callbacks_); }

}  // namespace engine
