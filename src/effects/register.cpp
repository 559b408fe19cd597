/*
 * Ties each effect class to the string name it is registered under. The names are separate
 * literals, so renaming a class leaves its registered name unchanged until the string is edited
 * too.
 */
#include "effects/register.h"

#include "effects/Brightness.h"
#include "effects/Fog.h"
#include "effects/RGBShiftEffect.h"
#include "effects/ScanlinesEffect.h"
#include "effects/sc_animasi_glitch_sendiri.h"
#include "effects/sc_psx_shader.h"
#include "effects/sc_tampil_fps.h"
#include "platform/core/type_registry.h"

namespace game {

void register_effects_components(engine::ComponentRegistry& r) {
  r.add<Fog>("Fog");
  r.add<RGBShiftEffect>("RGBShiftEffect");
  r.add<ScanlinesEffect>("ScanlinesEffect");
  r.add<sc_psx_shader>("sc_psx_shader");
  r.add<Brightness>("Brightness");
  r.add<sc_animasi_glitch_sendiri>("sc_animasi_glitch_sendiri");
  r.add<sc_tampil_fps>("sc_tampil_fps");
}

}  // namespace game
