// The UI of one scene: each frame it lays out the canvases, routes pointers
// (touches, and the mouse unless it already acts as finger 0) to the topmost
// control under them, shows button states, and fills the overlay with images
// and text in drawing order.
//
// Hit-testing: the topmost element under the pointer that takes pointers (an
// image or label with raycast_target, a button, a pointer area) wins; the
// event goes to the nearest Button or PointerArea on it or above it. Later
// siblings are on top of earlier ones, higher canvas sort orders on top of lower.
#pragma once

#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/core/service.h"
#include "platform/render/overlay.h"
#include "platform/ui/pointer.h"
#include "platform/ui/ui_layout.h"

namespace engine {

class Button;
class Font;
class GameObject;
class Label;
class PointerArea;
class Scene;

class UiSystem : public Service, public OverlaySource {
 public:
  explicit UiSystem(Scene& scene);

  void begin_frame() override;
  void draw_overlay(OverlayList& list) override;

  // Presses a control as a finger would: down at its centre in the next frame
  // this system runs, up in the frame after. False when it is not on screen.
  bool press(GameObject& control);
  std::optional<Vec2> screen_center(const GameObject& object) const;
  // The object a pointer going down here would reach (its Button or
  // PointerArea), or none when nothing there takes pointers.
  GameObject* target_at(Vec2 screen) const;

  Vec2 screen_size() const;
  const std::vector<UiNode>& nodes() const { return nodes_; }
  Font* default_font(bool bold);

 private:
  struct Pointer {
    GameObject* target = nullptr;
    Button* button = nullptr;
    PointerArea* area = nullptr;
    Vec2 press_position{0.f};
    Vec2 last{0.f};
  };
  enum class Phase { down, move, up };

  void lay_out();
  void pointer(int id, Phase phase, Vec2 position);
  void read_input();
  void show_button_states();
  bool takes_pointers(const UiNode& node) const;
  bool interactable(const Button& b) const;
  void draw_label(Label& label, const UiNode& node, OverlayList& list);

  Scene& scene_;
  std::vector<UiNode> nodes_;
  std::unordered_map<const GameObject*, size_t> node_of_;
  std::map<int, Pointer> pointers_;
  std::vector<Vec2> scripted_downs_;                  // go down in the next frame
  std::vector<std::pair<int, Vec2>> scripted_ups_;    // went down last frame
  GameObject* hovered_ = nullptr;
  Font* fonts_[2] = {nullptr, nullptr};
  bool font_failed_[2] = {false, false};
};

}  // namespace engine
