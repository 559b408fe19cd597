// Scripted controller input in a window: an SDL virtual joystick in the
// standard GameController layout, attached on the first scripted press, so
// SdlInput sees it plugged in and reads it like any real pad.
#pragma once

#include <string>
#include <string_view>

#include "platform/input/pad_feed.h"

struct _SDL_Joystick;

namespace engine {

class Engine;

class SdlVirtualPad : public PadFeed {
 public:
  explicit SdlVirtualPad(Engine& engine) : engine_(engine) {}
  ~SdlVirtualPad() override;
  SdlVirtualPad(const SdlVirtualPad&) = delete;
  SdlVirtualPad& operator=(const SdlVirtualPad&) = delete;

  bool ready(std::string& error) override;
  void set_button(std::string_view name, bool down) override;
  void set_axis(std::string_view name, float value) override;

 private:
  bool attach();
  Engine& engine_;
  _SDL_Joystick* joystick_ = nullptr;
  int device_index_ = -1;
  bool failed_ = false;
  std::string failure_;
};

}  // namespace engine
