// Input scripts: timed input for headless runs and whole-game tests.
//
//   # seconds  command
//   1.0 key tap e
//   1.5 key down left shift
//   2.0 mouse move 40 0
//   2.5 pointer down 1 0.25 0.30     (id, x from the left, y from the bottom, screen fractions)
//   3.0 button tombol_next_dialog
//   4.0 expect Excuse me, Sir
//   +1 key tap space until task Find kadavirma
//   +0 wait_for Me: WTH
//   +0 include walk_to_the_door.txt
//   +0 option invert_y on            (sets a player option as the options screen does)
//   +0 pad button a tap               (a controller: button NAME down|up|tap [until TEXT])
//   +0 pad axis lefty -1              (stick or trigger NAME VALUE; +y is the stick pulled back)
//   +0 pad keys on                    (key commands from here on press the pad control that
//                                      stands for the key in the game's controller layout)
//   9.0 quit
//
// Commands run in order, each once its time has come and the one before it
// has finished. A time is seconds since the program started, or "+S": S
// seconds after the previous command finished, so a stretch keeps its pace
// however long the walks and waits before it took. `wait_for TEXT` waits until a
// transcript line shown since the last wait (or the start) contains TEXT;
// `key tap NAME until TEXT` taps the key twice a second while it waits. A
// wait fails the script after kWaitForSeconds (for taps: without a new
// transcript line). `include FILE` plays another script
// (its path relative to this one's folder) in place of the line.
// `pad` drives SDL's virtual joystick in a window (engine::PadFeed) and the
// controller state directly headless.
// `button`, `look_at`, `walk_to` and `teleport` need the game and are carried
// out by a ScriptDriver; the rest act on engine::Input and the transcript
// directly.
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

// How long wait_for and tap-until wait before the script fails.
inline constexpr double kWaitForSeconds = 60.0;

struct ScriptCommand {
  double time = 0;
  bool relative = false;          // "+S": time counts from the end of the previous command
  int line = 0;
  std::string file;               // the script (or included script) it was read from
  std::string verb;               // key, mouse, pointer, pad, button, look_at, walk_to, teleport, expect,
                                  // wait_for, option, quit, include (its file's commands follow it)
  std::string until;              // key tap NAME until TEXT
  std::string action;             // down / up / tap / move for key, mouse and pointer; option's value;
                                  // pad: down / up / tap for a button, axis, on / off for keys
  std::string control;            // pad: button, axis or keys
  std::string text;               // key name, pad control name, object name, option name or expected text
  std::vector<float> numbers;     // mouse deltas, pointer id x y, teleport x y z yaw, pad axis value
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
  bool finished() const { return next_ >= commands_.size() && !busy_ && !waiting_ && !pad_waiting_; }
  ScriptDriver* driver() const { return driver_.get(); }
  // After `pad keys on` the script plays on the controller alone.
  bool keys_on_pad() const { return keys_on_pad_; }

 private:
  void run(const ScriptCommand& c);
  void fail(const ScriptCommand& c, const std::string& why);
  bool due(const ScriptCommand& c) const;
  // wait_for and tap-until: true once the text has shown (or the wait failed).
  bool wait_step(const ScriptCommand& c);
  bool shown_since_last_wait(const std::string& text);
  // A key command's press or release: the keyboard, or the controller in pad keys mode.
  std::optional<std::string> set_key(const std::string& key, bool down);
  void run_pad(const ScriptCommand& c);
  // A command for the controller waits until the window's virtual pad is
  // plugged in; true when it may run now.
  bool pad_ready(const ScriptCommand& c);
  void set_pad_button(const std::string& name, bool down);
  void set_pad_axis(const std::string& name, float value);
  // The command's tap: down now, up in the next frame.
  void tap(const ScriptCommand& c);

  Engine& engine_;
  std::vector<ScriptCommand> commands_;
  std::unique_ptr<ScriptDriver> driver_;
  size_t next_ = 0;
  bool busy_ = false;
  const ScriptCommand* waiting_ = nullptr;  // the wait_for or tap-until running
  double wait_started_ = 0;
  double next_tap_ = 0;
  size_t lines_while_waiting_ = 0;          // transcript length at the last check of the wait
  double last_finished_ = 0;                // when the previous command finished
  size_t transcript_seen_ = 0;              // lines before this are used up by earlier waits
  struct Release {
    enum class Kind { key, pad_button } kind;  // a key: the keyboard's, or the pad's in pad keys mode
    std::string name;
  };
  std::vector<Release> release_next_frame_;
  bool keys_on_pad_ = false;
  const ScriptCommand* pad_waiting_ = nullptr;  // the command waiting for the pad
  std::string failure_;
};

}  // namespace engine
