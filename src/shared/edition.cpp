/*
 * Maps an edition to its scene names; the returned reference is to static data, so callers may
 * keep it.
 */
#include "shared/edition.h"

namespace game {

const EditionScenes& scenes_of(Edition edition) {
  static constexpr EditionScenes desktop{"splash_screen_PC", "main_menu_PC", "scene_gamePC", "main_menu_PC"};
  static constexpr EditionScenes touch{"splash_screen", "main_menu", "Scene_fps_fix", "splash_screen"};
  return edition == Edition::touch ? touch : desktop;
}

}  // namespace game
