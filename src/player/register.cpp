/*
 * Ties each player component class to the name it is registered under. Several classes appear
 * twice: the second name adds a callback that sets `desktop`, so one class serves both editions
 * and a behaviour change in it reaches both names.
 */
#include "player/register.h"

#include "platform/core/type_registry.h"
#include "player/CharacterControl.h"
#include "player/FirstPersonController.h"
#include "player/FirstPersonInput.h"
#include "player/FixedTouchField.h"
#include "player/MobileInput.h"
#include "player/floor_steps.h"
#include "player/cold_breath.h"
#include "player/heartbeat.h"
#include "player/motor/CameraFollow.h"
#include "player/motor/Character.h"
#include "player/motor/PlayerController.h"
#include "player/motor/SharedCharacter.h"
#include "player/sc_JoyStick.h"
#include "player/sc_camera.h"
#include "player/sc_gerakan_jatuh_player.h"
#include "player/sc_player_melihat_target.h"
#include "player/sc_player_sentuh_cube.h"
#include "player/sc_rayacast.h"

namespace game {

void register_player_components(engine::ComponentRegistry& r) {
  r.add<sc_rayacast>("sc_rayacast");
  // The two names differ by one letter: "sc_rayacast" is the plain class, "sc_raycast" the one
  // with `desktop` set.
  r.add<sc_rayacast>("sc_raycast", [](sc_rayacast& c) { c.desktop = true; });
  r.add<sc_player_sentuh_cube>("sc_player_sentuh_cube");
  // `desktop` starts false in the class, so without this callback the twin would take the touch
  // branches.
  r.add<sc_player_sentuh_cube>("sc_player_sentuh_cube_PC", [](sc_player_sentuh_cube& c) { c.desktop = true; });
  r.add<CharacterControl>("CharacterControl");
  r.add<sc_JoyStick>("sc_JoyStick");
  r.add<MobileInput>("MobileInput");
  r.add<FixedTouchField>("FixedTouchField");
  r.add<sc_camera>("sc_camera");
  r.add<sc_player_melihat_target>("sc_player_melihat_target");
  r.add<sc_gerakan_jatuh_player>("sc_gerakan_jatuh_player");
  r.add<sc_gerakan_jatuh_player>("sc_gerakan_jatuh_player_PC", [](sc_gerakan_jatuh_player& c) { c.desktop = true; });
  r.add<FirstPersonController>("FirstPersonController");
  r.add<FirstPersonInput>("FirstPersonInput");
  r.add<Heartbeat>("Heartbeat");
  r.add<ColdBreath>("ColdBreath");
  r.add<FloorSteps>("FloorSteps");
  // Two different classes are called Character; the longer registered name keeps this one apart
  // from the next.
  r.add<Tellomark::Shared::Character>("Tellomark.Shared.Character");
  r.add<Tellomark::Character>("Tellomark.Character");
  // Registered without the "Tellomark." prefix that its neighbours carry, so the name can't be
  // derived from the namespace.
  r.add<Tellomark::PlayerController>("PlayerController");
  r.add<Tellomark::CameraFollow>("Tellomark.CameraFollow");
}

}  // namespace game
