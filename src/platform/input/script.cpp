/*
 * Reads a timed input script into a flat list of commands and plays it back frame by frame.
 * Parsing throws ScriptError at the first bad line, so running can rely on the argument counts.
 * ScriptRunner::begin_frame then starts the due commands in list order and stops at one that takes
 * time: a wait, a controller still being plugged in or an action of the ScriptDriver.
 * last_finished_ carries the end of a command to a relative time after it. A failure while running
 * is kept in failure_ and the script goes on.
 */
#include "platform/input/script.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/engine.h"
#include "platform/input/gamepad.h"
#include "platform/input/input.h"
#include "platform/input/pad_feed.h"
#include "platform/settings/player_settings.h"

namespace engine {

namespace {

std::string trim(std::string s) {
  const auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

bool to_number(const std::string& word, double& out) {
  if (word.empty()) return false;
  std::istringstream in(word);
  // Keeps the decimal sign a point whatever the program's locale is.
  in.imbue(std::locale::classic());
  in >> out;
  // The whole word must be used up: "1.5" passes, while "1.5s" leaves the s behind and fails.
  return in && in.peek() == EOF && std::isfinite(out);
}

// The file given to parse_script has depth 0, so one that includes itself is entered nine times,
// at depths 0 to 8, before its include is refused.
constexpr int kMaxIncludeDepth = 8;

std::vector<ScriptCommand> parse_lines(const std::string& text, const std::string& file, int depth);

// "+S" counts from the end of the previous command; a plain time from the
// program's start, and plain times never go backwards within a file.
void read_time(const std::string& word, ScriptCommand& c, double& last_time, const std::string& where) {
  c.relative = !word.empty() && word[0] == '+';
  const std::string number = c.relative ? word.substr(1) : word;
  if (!to_number(number, c.time) || c.time < 0)
    throw ScriptError(where + "a command must start with its time in seconds (or +seconds), got '" + word + "'");
  // Relative commands leave last_time alone, so in the times 5, +1, 3 the 3 is still compared with
  // 5 and refused.
  if (c.relative) return;
  if (c.time < last_time) throw ScriptError(where + "times must not go backwards");
  last_time = c.time;
}

// The whole of an opened script, refused past kMaxScriptBytes rather than held
// in memory; `what` names the file in the message.
std::string read_limited(std::ifstream& in, const std::string& what) {
  // One byte more than the limit is asked for: a file of exactly kMaxScriptBytes passes, and a
  // longer one shows by filling the extra byte. gcount gives the true length, since a shorter file
  // leaves the stream in a failed state.
  std::string text(kMaxScriptBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<size_t>(in.gcount()));
  if (text.size() > kMaxScriptBytes)
    throw ScriptError(what + ": an input script must be under " + std::to_string(kMaxScriptBytes >> 20) + " MB");
  return text;
}

// include FILE: the file's commands in place of the line, after the line's own
// time (kept as a command that does nothing, so "+S" in the file counts from it).
void include_script(ScriptCommand c, const std::string& name, const std::string& file, int depth,
                    const std::string& where, std::vector<ScriptCommand>& out) {
  if (name.empty()) throw ScriptError(where + "usage: include FILE");
  if (depth >= kMaxIncludeDepth) throw ScriptError(where + "includes nested too deeply (a loop?)");
  // A relative name is taken from the including file's folder: ../b.txt in scripts/a.txt gives
  // b.txt.
  const std::string path = (std::filesystem::path(file).parent_path() / name).lexically_normal().string();
  // Only a plain file: a device or a pipe could be read for ever.
  std::error_code ec;
  std::ifstream in;
  if (std::filesystem::is_regular_file(path, ec)) in.open(path, std::ios::binary);
  if (!in.is_open()) throw ScriptError(where + "include: " + path + ": cannot open input script");
  const std::string text = read_limited(in, where + "include: " + path);
  // The include command goes in before the file's own commands. As the list runs strictly in
  // order, its time holds back everything in the file.
  out.push_back(c);
  for (auto& included : parse_lines(text, path, depth + 1)) out.push_back(std::move(included));
}

// key tap NAME until TEXT
void split_until(ScriptCommand& c) {
  const auto at = c.text.find(" until ");
  if (at == std::string::npos) return;
  // " until " is seven characters long. "e until Hello there" is split at 1 into the key "e" and
  // the text "Hello there".
  c.until = trim(c.text.substr(at + 7));
  c.text = trim(c.text.substr(0, at));
}

constexpr const char* kPadUsage = "pad button NAME down|up|tap [until TEXT] | pad axis NAME VALUE | pad keys on|off";

// pad button NAME down|up|tap [until TEXT], pad axis NAME VALUE, pad keys on|off
void parse_pad(const std::string& rest, ScriptCommand& c, const std::string& where) {
  std::istringstream words(rest);
  std::string name, value;
  words >> c.control >> name >> value;
  std::string tail;
  std::getline(words, tail);
  tail = trim(tail);
  const auto usage = [&] { return ScriptError(where + "usage: " + kPadUsage); };
  if (c.control == "keys") {
    if ((name != "on" && name != "off") || !value.empty()) throw usage();
    c.action = name;
  } else if (c.control == "button") {
    if (!Gamepad::is_button(name))
      throw ScriptError(where + "no controller button named '" + name + "' (a b x y back guide start leftstick "
                        "rightstick leftshoulder rightshoulder dpup dpdown dpleft dpright)");
    if (value != "down" && value != "up" && value != "tap") throw usage();
    c.text = name;
    c.action = value;
    if (!tail.empty()) {
      if (value != "tap" || tail.rfind("until ", 0) != 0 || trim(tail.substr(6)).empty()) throw usage();
      c.until = trim(tail.substr(6));
    }
  } else if (c.control == "axis") {
    if (!Gamepad::is_axis(name))
      throw ScriptError(where + "no controller axis named '" + name +
                        "' (leftx lefty rightx righty lefttrigger righttrigger)");
    double v = 0;
    if (!to_number(value, v) || !tail.empty()) throw usage();
    if (v < -1 || v > 1) throw ScriptError(where + "a controller axis goes from -1 to 1, got '" + value + "'");
    c.text = name;
    c.numbers = {static_cast<float>(v)};
  } else {
    throw usage();
  }
}

}  // namespace

std::vector<ScriptCommand> parse_script(const std::string& text, const std::string& file) {
  return parse_lines(text, file, 0);
}

namespace {

std::vector<ScriptCommand> parse_lines(const std::string& text, const std::string& file, int depth) {
  std::vector<ScriptCommand> out;
  std::istringstream lines(text);
  std::string raw;
  int line_no = 0;
  // Starts at 0 for each file: plain times in an included file still count from the program's
  // start and are not compared with the time of the include line.
  double last_time = 0;
  while (std::getline(lines, raw)) {
    ++line_no;
    const std::string where = file + ":" + std::to_string(line_no) + ": ";
    std::string line = trim(raw);
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string time_word, verb;
    words >> time_word >> verb;
    ScriptCommand c;
    c.line = line_no;
    c.file = file;
    read_time(time_word, c, last_time, where);
    if (verb.empty()) throw ScriptError(where + "missing command after the time");
    c.verb = verb;
    std::string rest;
    std::getline(words, rest);
    rest = trim(rest);
    // Accepts exactly count numbers, so run can index c.numbers without checking its size.
    auto numbers = [&](const std::string& s, size_t count, const char* usage) {
      std::istringstream in(s);
      std::string w;
      std::vector<float> v;
      while (in >> w) {
        double d;
        if (!to_number(w, d)) throw ScriptError(where + "'" + w + "' is not a number; usage: " + usage);
        // Finite as a float too: 1e39 would become an infinity.
        if (!std::isfinite(static_cast<float>(d))) throw ScriptError(where + "'" + w + "' is out of range");
        v.push_back(static_cast<float>(d));
      }
      if (v.size() != count) throw ScriptError(where + "usage: " + usage);
      return v;
    };
    // Moves the first word of rest to c.action and leaves only the arguments in rest, so callers
    // must look at rest after this call.
    auto split_action = [&](std::initializer_list<const char*> allowed, const char* usage) {
      const auto space = rest.find(' ');
      c.action = rest.substr(0, space);
      rest = space == std::string::npos ? "" : trim(rest.substr(space + 1));
      for (const char* a : allowed)
        if (c.action == a) return;
      throw ScriptError(where + "usage: " + usage);
    };
    if (verb == "key") {
      split_action({"down", "up", "tap"}, "key down|up|tap NAME");
      if (rest.empty()) throw ScriptError(where + "usage: key down|up|tap NAME");
      c.text = rest;
      if (c.action == "tap") {
        split_until(c);
        // rest is already trimmed, so "e until" with no text has no " until " for split_until to
        // find and has to be caught here.
        if (c.text.empty() || rest.ends_with(" until")) throw ScriptError(where + "usage: key tap NAME until TEXT");
      }
    } else if (verb == "mouse") {
      split_action({"move", "down", "up"}, "mouse move DX DY | mouse down|up");
      if (c.action == "move") c.numbers = numbers(rest, 2, "mouse move DX DY");
      else if (!rest.empty()) throw ScriptError(where + "usage: mouse down|up");
    } else if (verb == "pointer") {
      split_action({"down", "move", "up"}, "pointer down|move|up ID X Y");
      c.numbers = numbers(rest, 3, "pointer down|move|up ID X Y");
    } else if (verb == "pad") {
      parse_pad(rest, c, where);
    } else if (verb == "button" || verb == "look_at" || verb == "walk_to") {
      if (rest.empty()) throw ScriptError(where + "usage: " + verb + " OBJECT");
      c.text = rest;
    } else if (verb == "option") {
      const auto space = rest.find(' ');
      c.text = rest.substr(0, space);
      c.action = space == std::string::npos ? "" : trim(rest.substr(space + 1));
      if (c.text.empty() || c.action.empty()) throw ScriptError(where + "usage: option NAME VALUE");
      // The name is checked while parsing; the value only when the command runs, through
      // PlayerSettings::set.
      if (!find_option(c.text)) throw ScriptError(where + "no option named '" + c.text + "'");
    } else if (verb == "teleport") {
      c.numbers = numbers(rest, 4, "teleport X Y Z YAW");
    } else if (verb == "expect") {
      if (rest.empty()) throw ScriptError(where + "usage: expect TEXT");
      c.text = rest;
    } else if (verb == "wait_for") {
      if (rest.empty()) throw ScriptError(where + "usage: wait_for TEXT");
      c.text = rest;
    } else if (verb == "include") {
      include_script(c, rest, file, depth, where, out);
      continue;
    } else if (verb == "quit") {
      if (!rest.empty()) throw ScriptError(where + "usage: quit");
    } else {
      throw ScriptError(where + "unknown command '" + verb +
                        "' (known: key, mouse, pointer, pad, button, look_at, walk_to, teleport, expect, wait_for, "
                        "include, option, quit)");
    }
    out.push_back(std::move(c));
  }
  return out;
}

}  // namespace

std::vector<ScriptCommand> read_script_file(const std::string& path) {
  // A folder, a device (/dev/zero) or a huge file is no script; they would run
  // empty, never end or fill memory.
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  // A path that does not exist, or whose status cannot be read, falls through to the open below
  // and its message.
  if (!error && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
    throw ScriptError(path + ": an input script must be a regular file");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ScriptError(path + ": cannot open input script");
  return parse_script(read_limited(in, path), path);
}

// waiting_ and pad_waiting_ point into commands_, so the list must not change while the runner is
// in use. driver may be null; commands that need it then fail in run.
ScriptRunner::ScriptRunner(Engine& engine, std::vector<ScriptCommand> commands, std::unique_ptr<ScriptDriver> driver)
    : engine_(engine), commands_(std::move(commands)), driver_(std::move(driver)) {}

// Only the first failure is kept, with the file and line of its command. Nothing here stops the
// script.
void ScriptRunner::fail(const ScriptCommand& c, const std::string& why) {
  if (failure_.empty()) failure_ = "script " + c.file + " line " + std::to_string(c.line) + ": " + why;
  engine_.transcript().log(failure_);
}

void ScriptRunner::begin_frame() {
  // Runs before Input::begin_frame (it is installed first), so what it feeds
  // shows as this frame's input.
  for (const auto& r : std::exchange(release_next_frame_, {})) {
    // A tap made in the last frame is let go before any command runs, so it is held for one frame,
    // and another tap of the same key below is a fresh press.
    if (r.kind == Release::Kind::pad_button) set_pad_button(r.name, false);
    else if (keys_on_pad_) set_key(r.name, false);
    else if (Input* input = engine_.service<Input>()) input->release_key(r.name);
  }
  if (busy_) {
    if (!driver_->step()) return;
    busy_ = false;
    last_finished_ = engine_.time().unscaled_time;
    // next_ already points past the running command, so that command is the one before it.
    if (auto error = driver_->error()) fail(commands_[next_ - 1], *error);
  }
  if (waiting_) {
    // Both the text turning up and the wait running out end the wait; after a time-out the script
    // goes on, marked as failed.
    if (!wait_step(*waiting_)) return;
    waiting_ = nullptr;
    last_finished_ = engine_.time().unscaled_time;
  }
  if (pad_waiting_) {
    // This command was already taken from the list but has not run. It is tried again each frame,
    // and last_finished_ changes only when it runs.
    const ScriptCommand& c = *pad_waiting_;
    if (!pad_ready(c)) return;
    pad_waiting_ = nullptr;
    run(c);
    if (busy_ || waiting_) return;
  }
  // Commands due at the same time run in one frame, in order. One that is not due holds back those
  // after it, even if their own times have passed.
  while (next_ < commands_.size() && due(commands_[next_])) {
    const ScriptCommand& c = commands_[next_++];
    const bool for_pad = c.verb == "pad" || (c.verb == "key" && keys_on_pad_);
    if (for_pad && !pad_ready(c)) {
      pad_waiting_ = &c;
      return;
    }
    run(c);
    if (busy_ || waiting_) return;
  }
}

bool ScriptRunner::due(const ScriptCommand& c) const {
  // The small margin absorbs rounding in the clock: at 0.9999999999 a command for 1 runs now, not
  // a frame later. A command with +0.5 after one that finished at 2 is due from 2.5.
  const double now = engine_.time().unscaled_time + 1e-9;
  return c.relative ? last_finished_ + c.time <= now : c.time <= now;
}

// ---- waiting for the transcript -------------------------------------------------

bool ScriptRunner::shown_since_last_wait(const std::string& text) {
  const auto& events = engine_.transcript().events();
  if (transcript_seen_ > events.size()) transcript_seen_ = 0;  // the transcript was cleared
  // The search starts after the line that satisfied the last wait, not at the present end, so a
  // line shown just before this wait began still counts. expect does not move this mark.
  for (size_t i = transcript_seen_; i < events.size(); ++i)
    if (events[i].text.find(text) != std::string::npos || Transcript::format(events[i]).find(text) != std::string::npos) {
      // A match at index 3 makes the next search start at 4, so two waits for the same text need
      // two lines.
      transcript_seen_ = i + 1;
      return true;
    }
  return false;
}

bool ScriptRunner::wait_step(const ScriptCommand& c) {
  const std::string& text = c.until.empty() ? c.text : c.until;
  if (shown_since_last_wait(text)) return true;
  const double now = engine_.time().unscaled_time;
  // A talk tapped through may be long: its clock restarts with each new line.
  const size_t lines = engine_.transcript().events().size();
  // A plain wait_for has no such restart: its limit runs from the start of the command.
  if (!c.until.empty() && lines != lines_while_waiting_) wait_started_ = now;
  lines_while_waiting_ = lines;
  if (now - wait_started_ > kWaitForSeconds) {
    fail(c, "waited " + std::to_string(static_cast<int>(kWaitForSeconds)) + " s for \"" + text + "\"");
    return true;
  }
  // next_tap_ starts at the command's own time, so one begun at 3.0 taps at about 3.0, 3.5, 4.0
  // and so on until the text appears.
  if (!c.until.empty() && now + 1e-9 >= next_tap_) {
    tap(c);
    next_tap_ = now + 0.5;
  }
  return false;
}

// ---- the controller -------------------------------------------------------------

// The window's virtual joystick must be plugged in before it is fed.
bool ScriptRunner::pad_ready(const ScriptCommand& c) {
  auto* feed = engine_.service<PadFeed>();
  if (!feed) return true;
  std::string error;
  if (feed->ready(error)) return true;
  // Not ready and no error means the pad is still on its way; begin_frame asks again in the next
  // frame.
  if (error.empty()) return false;
  fail(c, error);
  return true;  // it runs and does nothing; the script has failed
}

void ScriptRunner::set_pad_button(const std::string& name, bool down) { feed_pad_button(engine_, name, down); }

void ScriptRunner::set_pad_axis(const std::string& name, float value) { feed_pad_axis(engine_, name, value); }

std::optional<std::string> ScriptRunner::set_key(const std::string& key, bool down) {
  Input* input = engine_.service<Input>();
  if (!input) return std::nullopt;
  if (!keys_on_pad_) {
    down ? input->press_key(key) : input->release_key(key);
    return std::nullopt;
  }
  const std::string k = Input::normalise(key);
  for (const PadKey& entry : input->pad_keys()) {
    // Menu-only entries are passed over, and the first remaining entry that stands for the key is
    // used.
    if (entry.when == PadKey::When::menu || input->key_of(entry) != k) continue;
    // A stick key is pushed all the way: direction -1 sets the axis to -1, which Input::pad_key
    // reads as past half way, and the release sets it back to 0.
    if (entry.direction == 0) set_pad_button(entry.control, down);
    else set_pad_axis(entry.control, down ? static_cast<float>(entry.direction) : 0.f);
    return std::nullopt;
  }
  return "no controller button stands for the key '" + key + "'";
}

void ScriptRunner::tap(const ScriptCommand& c) {
  if (c.verb == "pad") {
    set_pad_button(c.text, true);
    release_next_frame_.push_back({Release::Kind::pad_button, c.text});
    return;
  }
  if (auto problem = set_key(c.text, true)) return fail(c, *problem);
  release_next_frame_.push_back({Release::Kind::key, c.text});
}

void ScriptRunner::run_pad(const ScriptCommand& c) {
  if (c.control == "keys") keys_on_pad_ = c.action == "on";
  else if (c.control == "axis") set_pad_axis(c.text, c.numbers[0]);
  else if (c.action == "tap") tap(c);
  else set_pad_button(c.text, c.action == "down");
}

void ScriptRunner::run(const ScriptCommand& c) {
  Input* input = engine_.service<Input>();
  const Vec2 screen = input ? input->screen_size() : Vec2(1280.f, 720.f);
  const double now = engine_.time().unscaled_time;
  last_finished_ = now;  // until a command that takes time says otherwise
  // Must come before the key and pad branches: they would tap once for a command with until and
  // not wait for its text.
  if (c.verb == "wait_for" || !c.until.empty()) {
    wait_started_ = next_tap_ = now;
    lines_while_waiting_ = engine_.transcript().events().size();
    if (!wait_step(c)) waiting_ = &c;
  } else if (c.verb == "include") {
    // Its commands follow it.
  } else if (c.verb == "expect") {
    if (!engine_.transcript().contains(c.text)) fail(c, "expected \"" + c.text + "\" has not been shown");
  } else if (c.verb == "quit") {
    engine_.quit();
  } else if (c.verb == "option") {
    // As the options screen sets it: checked, applied at once and saved.
    auto* settings = engine_.service<PlayerSettings>();
    if (!settings) fail(c, "no player settings are installed");
    else if (auto problem = settings->set(c.text, c.action)) fail(c, *problem);
  } else if (c.verb == "pad") {
    run_pad(c);
  } else if (c.verb == "key" && input) {
    if (c.action == "tap") tap(c);
    else if (auto problem = set_key(c.text, c.action == "down")) fail(c, *problem);
  } else if (c.verb == "mouse" && input) {
    if (c.action == "move") input->move_mouse_by({c.numbers[0], c.numbers[1]});
    else if (c.action == "down") input->press_mouse(0);
    else input->release_mouse(0);
  } else if (c.verb == "pointer" && input) {
    const int id = static_cast<int>(c.numbers[0]);
    // X and Y are fractions of the screen: 0.5 0.25 on 1280 by 720 is the point 640, 180.
    const Vec2 p{c.numbers[1] * screen.x, c.numbers[2] * screen.y};
    if (c.action == "down") input->touch_down(id, p);
    else if (c.action == "move") input->touch_move(id, p);
    else input->touch_up(id, p);
  } else if (driver_) {
    // Game commands end up here, as do key, mouse and pointer commands when there is no Input. An
    // error from begin ends the command at once; otherwise begin_frame calls step from the next
    // frame on.
    if (auto error = driver_->begin(c)) fail(c, *error);
    else busy_ = true;
  } else {
    fail(c, "'" + c.verb + "' needs the game, which is not running");
  }
}

}  // namespace engine
