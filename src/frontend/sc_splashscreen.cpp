/*
 * The awake hook prepares the store at once and schedules the change of scene, whose target
 * depends on the edition picked by `desktop`.
 */
#include "frontend/sc_splashscreen.h"

#include "platform/core/engine.h"
#include "progress/progress_keys.h"
#include "shared/edition.h"

namespace game {

void sc_splashscreen::awake() {
  buat_database();
  invoke("invoke_ke_scene_selanjutnya", 5.f);
}

void sc_splashscreen::buat_database() { progress::create_on_first_run(engine().store()); }

void sc_splashscreen::invoke_ke_scene_selanjutnya() { engine().load_scene(scenes_of(edition_of(desktop)).main_menu);
}

}  // namespace game
