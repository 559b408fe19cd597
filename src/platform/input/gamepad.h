// One game controller's state for one frame, in the standard layout SDL's
// GameController gives every pad: buttons "a" "b" "x" "y" "back" "guide"
// "start" "leftstick" "rightstick" "leftshoulder" "rightshoulder" "dpup"
// "dpdown" "dpleft" "dpright" and axes "leftx" "lefty" "rightx" "righty"
// (-1..1, +y is the stick pulled back, as SDL reports it) and "lefttrigger"
// "righttrigger" (0..1). The SDL backend feeds it from a real or virtual
// controller; headless runs and tests feed it directly.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class Gamepad {
 public:
  // ---- reading ----
  bool connected() const { return connected_; }
  const std::string& name() const { return name_; }
  bool button(std::string_view name) const;       // held
  bool button_down(std::string_view name) const;  // pressed this frame
  bool button_up(std::string_view name) const;    // released this frame
  float axis(std::string_view name) const;        // raw, without a dead zone
  float previous_axis(std::string_view name) const;  // in the frame before
  // A stick ("left" or "right") with +y pushed forward, zero inside the dead
  // zone (a radius, 0..1) and rising smoothly from its edge to 1 at full tilt.
  struct Stick {
    float x = 0.f, y = 0.f;
  };
  Stick stick(std::string_view side, float dead_zone) const;
  // Pressed a button or moved a stick past half way since the previous frame.
  bool used_this_frame() const { return used_; }

  // ---- feeding ----
  void connect(std::string device_name);
  void disconnect();  // releases everything
  void press(std::string_view name);
  void release(std::string_view name);
  void set_axis(std::string_view name, float value);  // clamped to the axis's range
  void release_all();
  // The button's press is used up: it reads as not held until it is released
  // (a menu acted on it; the game behind must not act on it too).
  void consume(std::string_view name);
  void begin_frame();

  static bool is_button(std::string_view name);
  static bool is_axis(std::string_view name);

 private:
  bool connected_ = false;
  std::string name_;
  std::set<std::string, std::less<>> held_, pending_down_, pending_up_, down_, up_, consumed_;
  using Axes = std::map<std::string, float, std::less<>>;
  static float value_in(const Axes& axes, std::string_view name);
  Axes axes_;                          // as last fed
  Axes frame_axes_, previous_axes_;    // as read this frame and the one before
  bool pending_used_ = false, used_ = false;
};

}  // namespace engine
