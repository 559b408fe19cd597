#include "app/modules.h"

#include <memory>

#include "app/demo_clock.h"
#include "app/options.h"
#include "actors/register.h"
#include "dialogue/register.h"
#include "effects/register.h"
#include "frontend/register.h"
#include "player/register.h"
#include "progress/register.h"
#include "platform/core/engine.h"
#include "platform/core/type_registry.h"
#include "platform/input/input.h"
#include "platform/ui/register.h"

namespace app {

void register_all_components() {
  static bool done = false;
  if (done) return;
  done = true;
  auto& r = engine::component_registry();
  r.add<DemoClock>("DemoClock");
  engine::register_ui_components(r);
  game::register_progress_components(r);
  game::register_dialogue_components(r);
  game::register_frontend_components(r);
  game::register_actors_components(r);
  game::register_player_components(r);
  game::register_effects_components(r);
}

void install_services(engine::Engine& engine, const Options&, bool) {
  engine.services().add(std::make_unique<engine::Input>());
  engine::install_ui(engine);
}

}  // namespace app
