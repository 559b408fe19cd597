// The story transcript and the diagnostic log: one stream of timed events.
//
// Every event has a kind ("scene", "dialogue", "task", "notice", "book",
// "checkpoint", "store", "ad", "ending", "panel", "log") and a text exactly as
// the player sees it. Sinks receive each event; the --transcript sink prints
// `<seconds> <kind> <text>` on one line (a line break in the text written as
// `\n`), tests keep the events in memory.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TranscriptEvent {
  double seconds = 0;
  std::string kind;
  std::string text;
};

class Transcript {
 public:
  using Sink = std::function<void(const TranscriptEvent&)>;

  // The clock stamped on events: the engine's unscaled run time.
  void set_clock(std::function<double()> clock) { clock_ = std::move(clock); }
  void add_sink(Sink sink) { sinks_.push_back(std::move(sink)); }

  void emit(std::string_view kind, std::string_view text);
  void log(std::string_view text) { emit("log", text); }

  // Everything emitted so far, kept for expectations in input scripts and tests.
  const std::vector<TranscriptEvent>& events() const { return events_; }
  bool contains(std::string_view text) const;
  void clear() { events_.clear(); }

  static std::string format(const TranscriptEvent& e);

 private:
  std::function<double()> clock_;
  std::vector<Sink> sinks_;
  std::vector<TranscriptEvent> events_;
};

}  // namespace engine
