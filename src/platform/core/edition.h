// The two editions one build holds: desktop (keyboard and mouse) and touch
// (on-screen stick and buttons, advertising). The program picks one at start.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class Edition { desktop, touch };

// The names the command line and the logs use: "desktop", "touch".
constexpr std::string_view edition_name(Edition edition) {
  return edition == Edition::touch ? "touch" : "desktop";
}
constexpr std::optional<Edition> edition_named(std::string_view name) {
  if (name == "desktop") return Edition::desktop;
  if (name == "touch") return Edition::touch;
  return std::nullopt;
}

}  // namespace engine
