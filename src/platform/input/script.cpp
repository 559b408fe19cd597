#include "platform/input/script.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/engine.h"
#include "platform/input/input.h"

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
  in.imbue(std::locale::classic());
  in >> out;
  return in && in.peek() == EOF && std::isfinite(out);
}

}  // namespace

std::vector<ScriptCommand> parse_script(const std::string& text, const std::string& file) {
  std::vector<ScriptCommand> out;
  std::istringstream lines(text);
  std::string raw;
  int line_no = 0;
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
    if (!to_number(time_word, c.time) || c.time < 0)
      throw ScriptError(where + "a command must start with its time in seconds, got '" + time_word + "'");
    if (c.time < last_time) throw ScriptError(where + "times must not go backwards");
    last_time = c.time;
    if (verb.empty()) throw ScriptError(where + "missing command after the time");
    c.verb = verb;
    std::string rest;
    std::getline(words, rest);
    rest = trim(rest);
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
    } else if (verb == "mouse") {
      split_action({"move", "down", "up"}, "mouse move DX DY | mouse down|up");
      if (c.action == "move") c.numbers = numbers(rest, 2, "mouse move DX DY");
      else if (!rest.empty()) throw ScriptError(where + "usage: mouse down|up");
    } else if (verb == "pointer") {
      split_action({"down", "move", "up"}, "pointer down|move|up ID X Y");
      c.numbers = numbers(rest, 3, "pointer down|move|up ID X Y");
    } else if (verb == "button" || verb == "look_at" || verb == "walk_to") {
      if (rest.empty()) throw ScriptError(where + "usage: " + verb + " OBJECT");
      c.text = rest;
    } else if (verb == "teleport") {
      c.numbers = numbers(rest, 4, "teleport X Y Z YAW");
    } else if (verb == "expect") {
      if (rest.empty()) throw ScriptError(where + "usage: expect TEXT");
      c.text = rest;
    } else if (verb == "quit") {
      if (!rest.empty()) throw ScriptError(where + "usage: quit");
    } else {
      throw ScriptError(where + "unknown command '" + verb +
                        "' (known: key, mouse, pointer, button, look_at, walk_to, teleport, expect, quit)");
    }
    out.push_back(std::move(c));
  }
  return out;
}

std::vector<ScriptCommand> read_script_file(const std::string& path) {
  // A folder, a device (/dev/zero) or a huge file is no script; they would run
  // empty, never end or fill memory.
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (!error && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
    throw ScriptError(path + ": an input script must be a regular file");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ScriptError(path + ": cannot open input script");
  std::string text(kMaxScriptBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<size_t>(in.gcount()));
  if (text.size() > kMaxScriptBytes)
    throw ScriptError(path + ": an input script must be under " + std::to_string(kMaxScriptBytes >> 20) + " MB");
  return parse_script(text, path);
}

ScriptRunner::ScriptRunner(Engine& engine, std::vector<ScriptCommand> commands, std::unique_ptr<ScriptDriver> driver)
    : engine_(engine), commands_(std::move(commands)), driver_(std::move(driver)) {}

void ScriptRunner::fail(const ScriptCommand& c, const std::string& why) {
  if (failure_.empty()) failure_ = "script line " + std::to_string(c.line) + ": " + why;
  engine_.transcript().log(failure_);
}

void ScriptRunner::begin_frame() {
  // Runs before Input::begin_frame (it is installed first), so what it feeds
  // shows as this frame's input.
  Input* input = engine_.service<Input>();
  for (const auto& key : release_next_frame_)
    if (input) input->release_key(key);
  release_next_frame_.clear();
  if (busy_) {
    if (!driver_->step()) return;
    busy_ = false;
    if (auto error = driver_->error()) fail(commands_[next_ - 1], *error);
  }
  while (next_ < commands_.size() && commands_[next_].time <= engine_.time().unscaled_time + 1e-9) {
    run(commands_[next_++]);
    if (busy_) return;
  }
}

void ScriptRunner::run(const ScriptCommand& c) {
  Input* input = engine_.service<Input>();
  const Vec2 screen = input ? input->screen_size() : Vec2(1280.f, 720.f);
  if (c.verb == "expect") {
    if (!engine_.transcript().contains(c.text)) fail(c, "expected \"" + c.text + "\" has not been shown");
  } else if (c.verb == "quit") {
    engine_.quit();
  } else if (c.verb == "key" && input) {
    if (c.action == "down" || c.action == "tap") input->press_key(c.text);
    if (c.action == "up") input->release_key(c.text);
    if (c.action == "tap") release_next_frame_.push_back(c.text);
  } else if (c.verb == "mouse" && input) {
    if (c.action == "move") input->move_mouse_by({c.numbers[0], c.numbers[1]});
    else if (c.action == "down") input->press_mouse(0);
    else input->release_mouse(0);
  } else if (c.verb == "pointer" && input) {
    const int id = static_cast<int>(c.numbers[0]);
    const Vec2 p{c.numbers[1] * screen.x, c.numbers[2] * screen.y};
    if (c.action == "down") input->touch_down(id, p);
    else if (c.action == "move") input->touch_move(id, p);
    else input->touch_up(id, p);
  } else if (driver_) {
    if (auto error = driver_->begin(c)) fail(c, *error);
    else busy_ = true;
  } else {
    fail(c, "'" + c.verb + "' needs the game, which is not running");
  }
}

}  // namespace engine
