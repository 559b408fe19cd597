// The edition as the game sees it: its components carry a `desktop` flag from
// the scene, and each edition has its own scenes.
#pragma once

#include "platform/core/edition.h"

namespace game {

using engine::Edition;

constexpr Edition edition_of(bool desktop) { return desktop ? Edition::desktop : Edition::touch; }

// The scenes of one edition, by the part they play.
struct EditionScenes {
  const char* splash;
  const char* main_menu;
  const char* game;
  // Where "delete all" leads: the touch splash creates the store again, the
  // desktop menu leaves it empty.
  const char* after_delete_all;
};

const EditionScenes& scenes_of(Edition edition);

}  // namespace game
