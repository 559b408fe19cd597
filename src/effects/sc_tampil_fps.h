// Fixes the target frame rate at 60 and, when a scene binding asks, writes a
// diagnostic line (frames per second, screen height, checkpoint) into a label.
#pragma once

#include "platform/core/component.h"
#include "platform/core/forward.h"
#include "platform/core/sequence.h"

namespace game {

class sc_tampil_fps : public engine::Component {
 public:
  float deltaTime = 0.f;
  engine::Label* display_Text = nullptr;

  void awake() override;
  void update() override;

  void cetak_fps();

  static void describe(engine::TypeBuilder<sc_tampil_fps>& t);
};

}  // namespace game
