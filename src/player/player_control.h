// The controller that moves the player, for either edition: the desktop
// FirstPersonController or the touch CharacterControl. Other parts of the game
// stop, free, slow or switch off the player through this one place.
#pragma once

#include "shared/edition.h"

namespace game {
class CharacterControl;
class FirstPersonController;
}  // namespace game

namespace game::player {

struct PlayerControl {
  Edition edition = Edition::desktop;
  FirstPersonController* desktop = nullptr;
  CharacterControl* touch = nullptr;

  // The controller component itself; a switched-off player neither moves nor looks.
  void set_enabled(bool on) const;
  // Whether walking input moves the player.
  void set_can_walk(bool can) const;
  void set_walking_speed(float speed) const;
};

// For a component wired as the scenes wire them: `desktop`, `firstPersonControl`
// and `characterControl`.
template <class Wired>
PlayerControl player_control_of(const Wired& c) {
  return {edition_of(c.desktop), c.firstPersonControl, c.characterControl};
}

}  // namespace game::player
