// Opens a web address with the system's URL opener, for the menu's links and
// the rating page. Headless runs only log "open link <url>".
#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace game {

void open_link(engine::Engine& engine, const std::string& url);

}  // namespace game
