/*
 * Prepares the engine in two steps: one function fills the shared component registry with the
 * platform's and the game's types, the other adds the services to a given engine. The services
 * follow a fixed order, with input first. A windowed run gets a renderer and SDL input, while a
 * windowless one gets only the render assets; physics, navigation, UI, animation and audio are
 * installed in both.
 */
#include "app/modules.h"

#include <memory>

#include "app/demo_clock.h"
#include "app/options.h"
#include "actors/register.h"
#include "dialogue/register.h"
#include "effects/register.h"
#include "frontend/register.h"
#include "player/register.h"
#include "options/display_options.h"
#include "options/register.h"
#include "progress/register.h"
#include "platform/core/engine.h"
#include "platform/core/type_registry.h"
#include "platform/input/input.h"
#include "platform/ads/register.h"
#include "platform/anim/animated_property.h"
#include "platform/anim/register.h"
#include "platform/audio/register.h"
#include "platform/input/sdl_input.h"
#include "platform/nav/register.h"
#include "platform/physics/register.h"
#include "platform/render/register.h"
#include "platform/render/render_assets.h"
#include "platform/render/renderer.h"
#include "platform/settings/player_settings.h"
#include "platform/ui/image.h"
#include "platform/ui/register.h"

namespace app {

void register_all_components() {
  // Later calls return at once, so nothing is registered twice in a process.
  static bool done = false;
  if (done) return;
  done = true;
  auto& r = engine::component_registry();
  r.add<DemoClock>("DemoClock");
  engine::register_physics_components(r);
  engine::register_nav_components(r);
  engine::register_render_components(r);
  engine::register_ui_components(r);
  engine::register_audio_components(r);
  engine::register_anim_components(r);
  // Panels fade through their image's alpha.
  engine::register_animated_property("Image.color.a", [](engine::GameObject& o, const engine::Vec4& v, int) {
    // The alpha arrives in x; an object without an Image is left unchanged.
    if (auto* image = o.get<engine::Image>()) image->color.a = v.x;
  });
  game::register_progress_components(r);
  game::register_dialogue_components(r);
  game::register_frontend_components(r);
  game::register_actors_components(r);
  game::register_player_components(r);
  game::register_effects_components(r);
  game::register_options_components(r);
}

void install_services(engine::Engine& engine, const Options& options, bool windowed,
                      const engine::WindowOptions& window) {
  // Whatever feeds input, such as the playtest bot, must already be installed, so that its
  // begin_frame comes before Input's in the same frame.
  engine.services().add(std::make_unique<engine::Input>());
  if (windowed) {
    engine::WindowOptions w = window;
    w.icon_file = engine.assets().root() + "/icons/first-day-128.png";
    // Player settings count only if their service was added before this call; otherwise the
    // caller's window options stand, with the icon set above.
    if (const auto* settings = engine.service<engine::PlayerSettings>()) w = game::window_options_for(*settings, w);
    engine::install_renderer(engine, w);
    engine::install_sdl_input(engine);
  } else {
    engine.assets().pictures_unseen = true;  // nothing is drawn
    engine::install_render_assets(engine);
  }
  engine::install_physics(engine);
  engine::install_nav(engine);
  engine::install_ui(engine);
  engine::install_anim(engine);
  // Audio goes headless exactly when there is no window, and the recording option is passed on in
  // either case.
  engine::install_audio(engine, {.headless = !windowed, .record_file = options.record_audio.value_or("")});
  // After Input, so F11 and Alt+Enter are seen in the frame they are pressed.
  game::install_display_options(engine);
  // Only the touch edition shows advertisements.
  if (engine.edition == engine::Edition::touch) engine::install_ads(engine);
}

}  // namespace app
