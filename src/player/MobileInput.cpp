#include "player/MobileInput.h"

#include "platform/core/object.h"
#include "platform/core/type_registry.h"
#include "player/CharacterControl.h"
#include "player/FixedTouchField.h"
#include "player/sc_JoyStick.h"

namespace game {

void MobileInput::update() {
  auto* control = object().get<CharacterControl>();
  if (!control) return;
  if (joyStick) control->RunAxis = {joyStick->InputDirection.x, joyStick->InputDirection.y};
  if (TouchField) control->LookAxis = TouchField->TouchDist;
}

void MobileInput::describe(engine::TypeBuilder<MobileInput>& t) {
  t.field("joyStick", &MobileInput::joyStick);
  t.field("TouchField", &MobileInput::TouchField);
}

}  // namespace game
