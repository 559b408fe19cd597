// The ears of the scene: sits on the live camera and moves the device's
// listener with it each frame.
#pragma once

#include "platform/core/component.h"

namespace engine {

class AudioListener : public Component {
 public:
  void late_update() override;
  void on_enable() override { late_update(); }

  template <class Table>
  static void describe(Table&) {}
};

}  // namespace engine
