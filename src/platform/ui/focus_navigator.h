// Menus by keyboard and controller: a focus that moves between the widgets of
// the open panel (arrows, D-pad, left stick; held, it repeats) and presses the
// focused one (Return, the pad's A) as a click would. Escape and B press the
// panel's back control when its FocusList names one.
//
// Which widgets: the active FocusList's, else, while the pointer is free and
// the mouse is a mouse (or a controller is in use), every on-screen button
// nothing covers, in reading order. While there are any, Input reads the pad's menu layout
// (Input::set_pad_in_menu), and a press the focus acts on is used up so the
// game behind does not act on it too. The focus is drawn as a frame once a key
// or the pad moved it (at once while the pad is in use); a click hides it.
// One per scene, after the UiSystem.
#pragma once

#include <vector>

#include "platform/core/service.h"
#include "platform/render/overlay.h"

namespace engine {

class GameObject;
class Input;
class Scene;
class UiSystem;

class FocusNavigator : public Service, public OverlaySource {
 public:
  explicit FocusNavigator(Scene& scene) : scene_(scene) {}
  void begin_frame() override;
  void draw_overlay(OverlayList& list) override;

  // The widgets the focus visits this frame, in order.
  const std::vector<GameObject*>& widgets() const { return widgets_; }
  GameObject* focused() const { return shown_ ? focused_ : nullptr; }
  // Puts the focus on a widget of the open panel (false when it is not one).
  bool focus(GameObject& widget);

 private:
  enum class Direction { none, previous, next };
  void gather(const Input& input, UiSystem& ui);
  Direction direction(const Input& input) const;
  bool repeat_due(Direction d, float dt);
  void move(Direction d);
  void press(Input& input, UiSystem& ui, GameObject& widget, const char* key, const char* pad_button);

  Scene& scene_;
  std::vector<GameObject*> widgets_, last_widgets_;
  GameObject* back_ = nullptr;
  GameObject* focused_ = nullptr;
  bool shown_ = false;
  bool own_focus_ = false;  // the open panel moves its own focus
  Direction held_ = Direction::none;
  float held_for_ = 0.f;   // seconds the direction has been held
  float next_repeat_ = 0.f;
};

}  // namespace engine
