// Touch input glue: each frame feeds the stick's direction and the look area's
// drag into the movement controller on the same object.
#pragma once

#include "platform/core/component.h"
#include "platform/core/forward.h"
#include "platform/core/sequence.h"

namespace game {
class sc_JoyStick;
class FixedTouchField;

class MobileInput : public engine::Component {
 public:
  game::sc_JoyStick* joyStick = nullptr;
  game::FixedTouchField* TouchField = nullptr;

  void update() override;

  static void describe(engine::TypeBuilder<MobileInput>& t);
};

}  // namespace game
