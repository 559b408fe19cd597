// Input scripts: timed input for headless runs and whole-game tests.
//
//   # seconds  command
//   1.0 key tap e
//   1.5 key down left shift
//   2.0 mouse move 40 0
//   2.5 pointer down 1 0.25 0.30     (id, x from the left, y from the bottom, screen fractions)
//   3.0 button tombol_next_dialog
//   4.0 expect Excuse me, Sir
//   9.0 quit
//
// Commands run in order, each once its time (seconds since the program
// started) has come and the one before it has finished. `button`, `look_at`,
// `walk_to` and `teleport` need the game and are carried out by a
// ScriptDriver; the rest act on engine::Input and the transcript directly.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/service.h"

namespace engine {

class Engine;
class Input;

// A script that cannot be read: "file:line: message".
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ScriptCommand {
  double time = 0;
  int line = 0;
  std::string verb;               // key, mouse, pointer, button, look_at, walk_to, teleport, expect, quit
  std::string action;             // down / up / tap / move for key, mouse and pointer
  std::string text;               // key name, object name or expected text
  std::vector<float> numbers;     // mouse deltas, pointer id x y, teleport x y z yaw
};

// Parses a whole script; throws ScriptError naming the file and line.
std::vector<ScriptCommand> parse_script(const std::string& text, const std::string& file_name);
// Reads a script file: a regular file under kMaxScriptBytes, else ScriptError.
inline constexpr size_t kMaxScriptBytes = size_t{4} << 20;
std::vector<ScriptCommand> read_script_file(const std::string& path);

// Carries out the commands that need the game.
class ScriptDriver {
 public:
  virtual ~ScriptDriver() = default;
  // Starts the command; returns an error text when it cannot be done.
  virtual std::optional<std::string> begin(const ScriptCommand& command) = 0;
  // One frame of the running command; true once it has finished.
  virtual bool step() = 0;
  // Why the command that just finished failed, if it did.
  virtual std::optional<std::string> error() const { return std::nullopt; }
};

class ScriptRunner : public Service {
 public:
  ScriptRunner(Engine& engine, std::vector<ScriptCommand> commands, std::unique_ptr<ScriptDriver> driver);
  void begin_frame() override;

  bool failed() const { return !failure_.empty(); }
  const std::string& failure() const { return failure_; }
  bool finished() const { return next_ >= commands_.size() && !busy_; }
  ScriptDriver* driver() const { return driver_.get(); }

 private:
  void run(const ScriptCommand& c);
  void fail(const ScriptCommand& c, const std::string& why);

  Engine& engine_;
  std::vector<ScriptCommand> commands_;
  std::unique_ptr<ScriptDriver> driver_;
  size_t next_ = 0;
  bool busy_ = false;
  std::vector<std::string> release_next_frame_;
  std::string failure_;
};

}  // namespace engine
