// Wires the engine's modules and the game into a program: which component
// classes exist and which services each run installs.
#pragma once

#include <string>

#include "platform/render/window.h"

namespace engine {
class Engine;
}

namespace app {

struct Options;

// Registers every component class of the engine and the game (idempotent).
void register_all_components();

// Installs the services of a run: headless (no window, null audio) or windowed
// (in a window made with `window`).
void install_services(engine::Engine& engine, const Options& options, bool windowed,
                      const engine::WindowOptions& window = {});

}  // namespace app
