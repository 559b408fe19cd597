#include "player/MobileInput.h"

#include "platform/core/object.h"
#include "player/CharacterControl.h"
#include "player/FixedTouchField.h"
#include "player/pad_sticks.h"
#include "player/sc_JoyStick.h"

namespace game {

void MobileInput::update() {
  auto* control = object().get<CharacterControl>();
  if (!control) return;
  if (joyStick) control->RunAxis = {joyStick->InputDirection.x, joyStick->InputDirection.y};
  if (TouchField) control->LookAxis = TouchField->TouchDist;
  // A controller plays the touch edition too: its sticks add to the on-screen ones.
  const PadSticks pad = read_pad_sticks(engine());
  if (pad.walk != engine::Vec2(0.f)) control->RunAxis = pad.walk;
  if (control->lookSpeed > 0.f) control->LookAxis += pad.turn / control->lookSpeed;
}

}  // namespace game
