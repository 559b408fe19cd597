// An on-screen button. Pointer down on it sends press, pointer up sends
// release, and an up over the same button that went down sends click. Each
// event runs the scene's method bindings, then the C++ callbacks. A button
// that is not interactable still catches pointers (nothing behind it reacts)
// but sends nothing and shows its disabled colour.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/method_binding.h"

namespace engine {

class Image;

class Button : public Component {
 public:
  enum class State { normal, highlighted, pressed, disabled };

  bool interactable = true;
  Image* target_graphic = nullptr;  // none: the Image on the button's own object
  Color normal_color{1.f};
  Color highlighted_color{0.96f, 0.96f, 0.96f, 1.f};
  Color pressed_color{0.78f, 0.78f, 0.78f, 1.f};
  Color disabled_color{0.78f, 0.78f, 0.78f, 0.5f};
  std::vector<MethodBinding> on_click;
  std::vector<MethodBinding> on_press;
  std::vector<MethodBinding> on_release;

  void add_on_click(std::function<void()> f) { click_callbacks_.push_back(std::move(f)); }
  void add_on_press(std::function<void()> f) { press_callbacks_.push_back(std::move(f)); }
  void add_on_release(std::function<void()> f) { release_callbacks_.push_back(std::move(f)); }

  void awake() override;
  void on_disable() override;

  // ---- driven by the UI system ----
  void send_press();
  void send_release();
  void send_click();
  void show_state(State s);
  State state() const { return state_; }
  Image* graphic() const;

  template <class Table>
  static void describe(Table& t) {
    t.field("interactable", &Button::interactable);
    t.field("target_graphic", &Button::target_graphic);
    t.field("normal_color", &Button::normal_color);
    t.field("highlighted_color", &Button::highlighted_color);
    t.field("pressed_color", &Button::pressed_color);
    t.field("disabled_color", &Button::disabled_color);
    t.field("on_click", &Button::on_click);
    t.field("on_press", &Button::on_press);
    t.field("on_release", &Button::on_release);
  }

 private:
  static void run(const std::vector<MethodBinding>& bindings, const std::vector<std::function<void()>>& callbacks);

  std::vector<std::function<void()>> click_callbacks_, press_callbacks_, release_callbacks_;
  State state_ = State::normal;
};

}  // namespace engine
