/*
 * Looks up CharacterControl on its own object each frame and overwrites that component's two axes;
 * a null stick or look area leaves its axis as it was.
 */
#include "player/MobileInput.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/settings/player_settings.h"
#include "player/CharacterControl.h"
#include "player/FixedTouchField.h"
#include "player/sc_JoyStick.h"

namespace game {

void MobileInput::update() {
  auto* control = object().get<CharacterControl>();
  if (!control) return;
  if (joyStick) control->RunAxis = {joyStick->InputDirection.x, joyStick->InputDirection.y};
  // The player's own look sensitivity scales the drag.
  const auto* settings = engine().service<engine::PlayerSettings>();
  // Without player settings the drag passes unscaled; a setting of 2 turns a 10-pixel drag into
  // 20.
  const float sensitivity = settings ? static_cast<float>(settings->number("touch_look_sensitivity")) : 1.f;
  if (TouchField) control->LookAxis = TouchField->TouchDist * sensitivity;
}

}  // namespace game
