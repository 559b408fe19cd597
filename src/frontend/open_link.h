// Opens a web address with the system's URL opener, for the menu's links and
// the rating page. Only http:// and https:// addresses reach the opener:
// anything else (a local file, a program, a word starting with "-" that the
// opener would take for an option) is refused with a log line. Headless runs
// only log "open link <url>".
#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace game {

// An http:// or https:// address with a host and no spaces or control characters.
bool is_web_address(const std::string& url);
// `page` with its first `slot` (such as "{app_id}") replaced by `value`,
// percent-encoded so that the value cannot change the address around it.
std::string fill_link(std::string page, const std::string& slot, const std::string& value);
void open_link(engine::Engine& engine, const std::string& url);

}  // namespace game
