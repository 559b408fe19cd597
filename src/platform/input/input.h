// Keyboard, mouse, touch and controller state for one frame.
//
// Backends (SDL events in a window, an input script headless, the playtest bot)
// feed events; the game reads held / pressed-this-frame / released-this-frame.
// A controller's buttons and stick directions can stand for keys (the pad
// layout the game sets), so code that reads a key also answers to the pad.
// Key names are SDL's key names, compared case-insensitively ("e", "space",
// "left shift", "return", "escape", "1"). Pointer positions are in pixels with
// the origin at the bottom-left of the screen, as the UI uses them.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/service.h"
#include "platform/input/gamepad.h"

namespace engine {

struct Touch {
  int id = 0;
  Vec2 position{0.f};
  Vec2 delta{0.f};
  enum class Phase { began, moved, stationary, ended } phase = Phase::began;
};

// One pad control standing for one action's key: a button ("a"), or a stick
// pushed past half way (axis "lefty", direction -1). Play entries act while
// no menu has the controller's focus, menu entries only while one has.
struct PadKey {
  enum class When { play, menu, always };
  std::string control;  // a Gamepad button or axis name
  std::string action;   // the key it stands for is the one bound to this action
  When when = When::play;
  int direction = 0;    // for an axis: -1 or +1
};

// Which kind of device the player touched last: hints name its controls.
enum class InputDevice { keyboard_mouse, touch, gamepad };

class Input : public Service {
 public:
  // ---- reading (the game) ----
  bool key(std::string_view name) const;       // held
  bool key_down(std::string_view name) const;  // pressed this frame
  bool key_up(std::string_view name) const;    // released this frame
  // Every key pressed this frame, by its normalised name (rebinding takes the next one).
  const std::set<std::string>& keys_pressed() const { return down_; }
  Vec2 mouse_position() const { return mouse_; }
  Vec2 mouse_delta() const { return mouse_delta_; }  // this frame, pixels (+y up)
  bool mouse_button(int button = 0) const;
  bool mouse_button_down(int button = 0) const;
  bool mouse_button_up(int button = 0) const;
  const std::vector<Touch>& touches() const { return touches_; }
  const Touch* touch(int id) const;
  Vec2 screen_size() const { return screen_; }
  const Gamepad& gamepad() const { return gamepad_; }
  InputDevice last_device() const { return last_device_; }
  // The window lost the focus or was minimised since the previous frame.
  bool focus_lost() const { return focus_lost_; }
  bool gamepad_in_use() const { return last_device_ == InputDevice::gamepad && gamepad_.connected(); }
  // In the touch edition the mouse acts as finger 0 when no real touch is down.
  bool mouse_as_touch = false;

  // ---- the cursor the game asks for ----
  // Locked: hidden, held in the window, motion reported as relative movement
  // (mouse look). Free: a visible pointer that clicks the UI. The windowed
  // backend applies it at the end of the frame; headless runs only keep it.
  void set_cursor_locked(bool locked) { cursor_locked_ = locked; }
  bool cursor_locked() const { return cursor_locked_; }

  // ---- feeding (backends) ----
  void set_screen_size(Vec2 size) { screen_ = size; }
  void press_key(std::string_view name);
  void release_key(std::string_view name);
  void move_mouse_to(Vec2 position);
  void move_mouse_by(Vec2 delta);  // relative motion (locked cursor)
  void press_mouse(int button = 0);
  void release_mouse(int button = 0);
  void touch_down(int id, Vec2 position);
  void touch_move(int id, Vec2 position);
  void touch_up(int id, Vec2 position);
  // Releases everything held (window focus lost, scene reset by tests).
  void release_all();
  // The window went to the background: releases everything, and the next
  // frame reads focus_lost().
  void lose_focus();
  Gamepad& gamepad() { return gamepad_; }
  // The pad controls that stand for keys (the game's controller layout), and
  // the key an action is bound to now (none given: the action names the key).
  using KeyOfAction = std::function<std::string(const std::string& action)>;
  void set_pad_keys(std::vector<PadKey> layout, KeyOfAction key_of = {}) {
    pad_keys_ = std::move(layout);
    key_of_ = std::move(key_of);
  }
  const std::vector<PadKey>& pad_keys() const { return pad_keys_; }
  std::string key_of(const PadKey& entry) const { return key_of_ ? normalise(key_of_(entry.action)) : entry.action; }
  // Set each frame by the UI's focus: the pad's menu entries act instead of its play entries.
  void set_pad_in_menu(bool in_menu) { pad_in_menu_ = in_menu; }
  bool pad_in_menu() const { return pad_in_menu_; }
  // The key's press is used up (a menu acted on it): it reads as not held,
  // from the keyboard or the pad, until it is released.
  void consume_key(std::string_view name);

  // Per-frame bookkeeping: begin_frame() makes events fed since the previous
  // frame visible as this frame's presses and releases.
  void begin_frame() override;

  static std::string normalise(std::string_view key_name);

 private:
  void mouse_touch_sync();
  void note_device();
  // The pad control standing for the key, held / pressed / released this frame.
  enum class PadEdge { held, down, up };
  bool pad_key(const std::string& key, PadEdge edge) const;
  bool pad_entry_acts(const PadKey& entry) const;

  std::set<std::string> held_, pending_down_, pending_up_, down_, up_;
  std::set<int> mouse_held_, mouse_pending_down_, mouse_pending_up_, mouse_down_, mouse_up_;
  Vec2 mouse_{0.f}, mouse_delta_{0.f}, pending_delta_{0.f};
  Vec2 screen_{1280.f, 720.f};
  bool cursor_locked_ = false;
  std::map<int, Touch> live_touches_;
  std::map<int, Touch> pending_touches_;
  std::vector<Touch> touches_;
  std::set<int> ended_;
  Gamepad gamepad_;
  std::vector<PadKey> pad_keys_;
  KeyOfAction key_of_;
  bool pad_in_menu_ = false;
  bool pending_focus_lost_ = false, focus_lost_ = false;
  std::set<std::string> consumed_keys_;
  std::set<std::string> axis_keys_held_, axis_keys_prev_;  // keys held by stick directions
  InputDevice last_device_ = InputDevice::keyboard_mouse;
};

}  // namespace engine
