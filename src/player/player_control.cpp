/*
 * Passes each call to the controller of the chosen edition only, even if the other pointer is set,
 * and does nothing when the chosen one is null. Stopping or slowing the walk leaves the
 * component's enabled state alone.
 */
#include "player/player_control.h"

#include "player/CharacterControl.h"
#include "player/FirstPersonController.h"

namespace game::player {

void PlayerControl::set_enabled(bool on) const {
  if (edition == Edition::desktop) {
    if (desktop) desktop->set_enabled(on);
  } else if (touch) {
    touch->set_enabled(on);
  }
}

void PlayerControl::set_can_walk(bool can) const {
  if (edition == Edition::desktop) {
    if (desktop) desktop->bisa_gerak = can;
  } else if (touch) {
    touch->bisa_gerak(can);
  }
}

void PlayerControl::set_walking_speed(float speed) const {
  if (edition == Edition::desktop) {
    if (desktop) desktop->MoveSpeed = speed;
  } else if (touch) {
    touch->walkingSpeed = speed;
  }
}

}  // namespace game::player
