// The splash scene: on the very first run it creates the saved progress store
// with every key at its starting value, then moves on to the menu 5 s later.
//
// Desktop twin "sc_splashscreen_PC" (desktop = true): moves on to "main_menu_PC".
#pragma once

#include "platform/core/component.h"
#include "platform/core/forward.h"
#include "platform/core/sequence.h"

namespace game {

class sc_splashscreen : public engine::Component {
 public:
  bool desktop = false;

  void awake() override;

  void buat_database();
  void invoke_ke_scene_selanjutnya();

  static void describe(engine::TypeBuilder<sc_splashscreen>& t);
};

}  // namespace game
