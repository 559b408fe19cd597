/*
 * Registers the menu, loading and advertising classes by name. The splash screen and main menu are
 * each entered twice, so one class serves both editions.
 */
#include "frontend/register.h"

#include "frontend/LoadAsyncScene.h"
#include "frontend/banner_iklan.h"
#include "frontend/inter_iklan.h"
#include "frontend/sc_main_menu.h"
#include "frontend/sc_splashscreen.h"
#include "frontend/sc_teks_bahasa.h"
#include "platform/core/type_registry.h"

namespace game {

void register_frontend_components(engine::ComponentRegistry& r) {
  r.add<sc_splashscreen>("sc_splashscreen");
  // The second name creates the same class and passes the object to the callback, which sets its
  // desktop flag.
  r.add<sc_splashscreen>("sc_splashscreen_PC", [](sc_splashscreen& s) { s.desktop = true; });
  r.add<sc_main_menu>("sc_main_menu");
  r.add<sc_main_menu>("sc_main_menu_PC", [](sc_main_menu& m) { m.desktop = true; });
  r.add<LoadAsyncScene>("LoadAsyncScene");
  r.add<inter_iklan>("inter_iklan");
  r.add<banner_iklan>("banner_iklan");
  r.add<sc_teks_bahasa>("sc_teks_bahasa");
}

}  // namespace game
