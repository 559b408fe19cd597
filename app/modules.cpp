#include "app/modules.h"

#include <memory>

#include "app/demo_clock.h"
#include "app/options.h"
#include "platform/core/engine.h"
#include "platform/core/type_registry.h"
#include "platform/input/input.h"

namespace app {

void register_all_components() {
  static bool done = false;
  if (done) return;
  done = true;
  auto& r = engine::component_registry();
  r.add<DemoClock>("DemoClock");
}

void install_services(engine::Engine& engine, const Options&, bool) {
  engine.services().add(std::make_unique<engine::Input>());
}

}  // namespace app
