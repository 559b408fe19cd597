// The desktop edition's keyboard-and-mouse reader on the player: each frame it
// fills the move and look vectors and the jump, sprint and analogue flags, and
// names the control scheme in use. It also locks and confines the cursor.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/forward.h"
#include "platform/core/math.h"
#include "platform/core/sequence.h"

namespace game {

class FirstPersonInput : public engine::Component {
 public:
  engine::Vec2 move{0.f, 0.f};  // x sideways, y forward
  engine::Vec2 look{0.f, 0.f};  // x yaw, y pitch
  bool jump = false;
  bool sprint = false;
  bool analogMovement = false;
  // "KeyboardMouse": look input is already a per-frame amount.
  std::string control_scheme = "KeyboardMouse";

  void start() override;  // locks the cursor in a window
  void update() override;

  static void describe(engine::TypeBuilder<FirstPersonInput>& t);
};

}  // namespace game
