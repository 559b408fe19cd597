/*
 * Stamps each event with the clock, hands it to the sinks, then stores it for later text searches.
 */
#include "platform/core/transcript.h"

#include <cstdio>

namespace engine {

void Transcript::emit(std::string_view kind, std::string_view text) {
  TranscriptEvent e{clock_ ? clock_() : 0.0, std::string(kind), std::string(text)};
  // Sinks run before the event is stored, so a search made from a sink does not find it yet.
  for (auto& sink : sinks_) sink(e);
  events_.push_back(std::move(e));
}

bool Transcript::contains(std::string_view text) const {
  // Tries both the raw text and the formatted line, so the stamp and kind can be matched too.
  for (const auto& e : events_)
    if (e.text.find(text) != std::string::npos || format(e).find(text) != std::string::npos)
      return true;
  return false;
}

std::string Transcript::format(const TranscriptEvent& e) {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%.2f", e.seconds);
  // One event, one line: a text's own line breaks are written as \n.
  std::string line = std::string(stamp) + " " + e.kind + " ";
  for (char c : e.text) {
    if (c == '\n') line += "\\n";
    else line += c;
  }
  return line;
}

}  // namespace engine
