// Keyboard, mouse and touch state for one frame.
//
// Backends (SDL events in a window, an input script headless, the playtest bot)
// feed events; the game reads held / pressed-this-frame / released-this-frame.
// Key names are SDL's key names, compared case-insensitively ("e", "space",
// "left shift", "return", "escape", "1"). Pointer positions are in pixels with
// the origin at the bottom-left of the screen, as the UI uses them.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/service.h"

namespace engine {

struct Touch {
  int id = 0;
  Vec2 position{0.f};
  Vec2 delta{0.f};
  enum class Phase { began, moved, stationary, ended } phase = Phase::began;
};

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

  // Per-frame bookkeeping: begin_frame() makes events fed since the previous
  // frame visible as this frame's presses and releases.
  void begin_frame() override;

  static std::string normalise(std::string_view key_name);

 private:
  void mouse_touch_sync();

  std::set<std::string> held_, pending_down_, pending_up_, down_, up_;
  std::set<int> mouse_held_, mouse_pending_down_, mouse_pending_up_, mouse_down_, mouse_up_;
  Vec2 mouse_{0.f}, mouse_delta_{0.f}, pending_delta_{0.f};
  Vec2 screen_{1280.f, 720.f};
  bool cursor_locked_ = false;
  std::map<int, Touch> live_touches_;
  std::map<int, Touch> pending_touches_;
  std::vector<Touch> touches_;
  std::set<int> ended_;
};

}  // namespace engine
