// Input scripts: waiting on the transcript, taps until a text shows, times
// counted from the previous command, and scripts that include others.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/input/script.h"
#include "platform/settings/player_settings.h"

namespace {

namespace fs = std::filesystem;

// A script running on an engine with no scene; `each_frame` plays the game's part.
struct ScriptRun {
  engine::Engine engine;
  // Both pointers refer to services handed over to the engine, so they are good only as long as
  // `engine` lives.
  engine::ScriptRunner* script = nullptr;
  engine::Input* input = nullptr;

  // "t.txt" is the file name that failure messages quote.
  explicit ScriptRun(const std::string& text) {
    auto runner = std::make_unique<engine::ScriptRunner>(engine, engine::parse_script(text, "t.txt"), nullptr);
    script = &engine.services().add(std::move(runner));
    input = &engine.services().add(std::make_unique<engine::Input>());
  }
  // Steps frames for `seconds`; calls `each_frame` after each.
  void play(double seconds, const std::function<void()>& each_frame = [] {}) {
    // Rounds to the nearest frame. A difference such as 0.35 - 0.25 comes out just under 0.1, and
    // plain truncation would then give 5 frames instead of 6.
    for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) {
      engine.step(1.f / 60.f);
      each_frame();
    }
  }
  double now() const { return engine.time().unscaled_time; }
};

TEST(InputScript, TapUntilTapsTwiceASecondUntilTheTextShowsThenGoesOn) {
  ScriptRun r("0 key tap space until dialogue ready\n+0.5 key tap e\n");
  int taps = 0;
  // -1 means the key was never seen, which fails the comparison below.
  double e_at = -1;
  r.play(5, [&] {
    // Plays the game's part: the third tap brings up the awaited text. Taps come at about 0, 0.5
    // and 1 s.
    if (r.input->key_down("space") && ++taps == 3) r.engine.transcript().emit("dialogue", "ready");
    if (r.input->key_down("e")) e_at = r.now();
  });
  EXPECT_EQ(taps, 3);  // none after the text
  // The text is emitted after the step of the third tap, so the script sees it one frame later: 1
  // s, plus a frame, plus the 0.5 s of the command. Two frames of slack cover rounding.
  EXPECT_NEAR(e_at, 1.0 + 1.0 / 60 + 0.5, 2.0 / 60) << "half a second after the wait ended";
  EXPECT_TRUE(r.script->finished());
  EXPECT_FALSE(r.script->failed());
}

TEST(InputScript, WaitForTakesOnlyTextShownSinceTheLastWait) {
  ScriptRun r("0 wait_for ping\n+0 wait_for ping\n+0 key tap e\n");
  bool pressed = false;
  // Emitted before the first frame, and it still answers the first wait. The second wait must not
  // take it again.
  r.engine.transcript().emit("notice", "ping");
  // key_down() is true for a single frame, so the result is latched across the run.
  r.play(1, [&] { pressed = pressed || r.input->key_down("e"); });
  EXPECT_FALSE(pressed) << "one ping answers one wait";
  r.engine.transcript().emit("notice", "ping");
  r.play(0.2, [&] { pressed = pressed || r.input->key_down("e"); });
  EXPECT_TRUE(pressed);
}

TEST(InputScript, AWaitThatNeverEndsFailsTheScriptNamingFileLineAndText) {
  ScriptRun r("# nothing will say it\n0 wait_for the door opens\n");
  // The limit is 60 s, as the message below shows. This stops a second short of it, and the next
  // run goes a second past.
  r.play(engine::kWaitForSeconds - 1);
  EXPECT_FALSE(r.script->failed());
  r.play(2);
  ASSERT_TRUE(r.script->failed());
  EXPECT_EQ(r.script->failure(), "script t.txt line 2: waited 60 s for \"the door opens\"");
}

TEST(InputScript, ALongTalkTappedThroughFailsOnlyOnceTheLinesStop) {
  ScriptRun r("0 key tap space until the end\n");
  int taps = 0;
  // Runs for 90 s, well past the limit for one wait. It may not fail, because each new line shown
  // starts the limit again.
  r.play(engine::kWaitForSeconds + 30, [&] {
    if (r.input->key_down("space")) r.engine.transcript().emit("dialogue", "line " + std::to_string(++taps));
  });
  EXPECT_FALSE(r.script->failed()) << "every tap showed a line";
  r.play(engine::kWaitForSeconds + 1);  // nothing answers the taps any more
  EXPECT_TRUE(r.script->failed());
}

TEST(InputScript, PlusSecondsCountFromTheEndOfThePreviousCommand) {
  ScriptRun r("0 wait_for go\n+1.5 key tap e\n");
  double e_at = -1;
  r.play(4, [&] {
    // A window one frame wide, so that "go" is emitted once, at about 1 s.
    if (r.now() >= 1.0 && r.now() < 1.0 + 1.0 / 60) r.engine.transcript().emit("notice", "go");
    if (r.input->key_down("e")) e_at = r.now();
  });
  EXPECT_NEAR(e_at, 1.0 + 1.0 / 60 + 1.5, 2.0 / 60);
}

// A fresh directory for one test, removed with everything in it when the object goes out of scope,
// also when a check ends the test early.
struct TempDir {
  fs::path path;
  TempDir() {
    // mkdtemp() overwrites the six X characters in place, so it needs a writable string and not a
    // literal.
    std::string tmpl = (fs::temp_directory_path() / "script_XXXXXX").string();
    path = mkdtemp(tmpl.data());
  }
  ~TempDir() { fs::remove_all(path); }
  // Creates the folders in `name` as needed and returns the full path, which can go straight to
  // the reader.
  std::string write(const std::string& name, const std::string& text) const {
    fs::create_directories((path / name).parent_path());
    std::ofstream(path / name) << text;
    return (path / name).string();
  }
};

TEST(InputScript, IncludePlaysAnotherFileInPlaceRelativeToItsOwnFolder) {
  TempDir dir;
  dir.write("stretches/walk.txt", "+0 include talk.txt\n+1 walk_to temen\n");
  dir.write("stretches/talk.txt", "+0 key tap e\n");
  // walk.txt asks for plain talk.txt, which exists only in stretches/, so it is looked up from the
  // folder of the file that includes it and not from main.txt's.
  const auto commands = engine::read_script_file(dir.write("main.txt", "2 include stretches/walk.txt\n+0 quit\n"));
  std::string verbs;
  for (const auto& c : commands) verbs += c.verb + "@" + fs::path(c.file).filename().string() + " ";
  // An include stays in the list as a command of its own, followed by the commands of its file.
  // The rest of the including file comes after those.
  EXPECT_EQ(verbs, "include@main.txt include@walk.txt key@talk.txt walk_to@walk.txt quit@main.txt ");
  EXPECT_EQ(commands.front().time, 2.0);
}

TEST(InputScript, BadIncludesAndTimesNameTheirFileAndLine) {
  TempDir dir;
  // The file includes itself, so only the limit on nesting ends the reading.
  const std::string loop = dir.write("loop.txt", "0 include loop.txt\n");
  const std::string missing = dir.write("missing.txt", "# first\n0 include nope.txt\n");
  // All the files are written while this table is being filled, before the loop reads the first.
  // In the big.txt row the comma expression writes huge.txt and then yields an empty string, so
  // the path stays that of big.txt; 5 << 20 characters is 5 MiB, over the 4 MB limit. /dev/zero
  // has no end, so it must be refused and not read.
  const struct {
    std::string path, message;
  } cases[] = {
      {loop, "includes nested too deeply"},
      {missing, missing + ":2: include: " + (dir.path / "nope.txt").string() + ": cannot open input script"},
      {dir.write("device.txt", "0 include /dev/zero\n"), "device.txt:1: include: /dev/zero: cannot open input script"},
      {dir.write("big.txt", "0 include huge.txt\n") + (dir.write("huge.txt", std::string(5 << 20, '#')), ""),
       "big.txt:1: include: " + (dir.path / "huge.txt").string() + ": an input script must be under 4 MB"},
      {dir.write("plus.txt", "+x key tap e\n"), "plus.txt:1: a command must start with its time"},
      {dir.write("until.txt", "0 key tap space until\n"), "until.txt:1: usage: key tap NAME until TEXT"},
      {dir.write("wait.txt", "0 wait_for\n"), "wait.txt:1: usage: wait_for TEXT"},
      {dir.write("option.txt", "0 option invert_y\n"), "option.txt:1: usage: option NAME VALUE"},
      {dir.write("noopt.txt", "0 option mouse_speed 2\n"), "noopt.txt:1: no option named 'mouse_speed'"},
      {dir.write("pad1.txt", "0 pad button z tap\n"), "pad1.txt:1: no controller button named 'z'"},
      {dir.write("pad2.txt", "0 pad button a press\n"), "pad2.txt:1: usage: pad button NAME down|up|tap"},
      {dir.write("pad3.txt", "0 pad axis leftz 1\n"), "pad3.txt:1: no controller axis named 'leftz'"},
      {dir.write("pad4.txt", "0 pad axis leftx 2\n"), "pad4.txt:1: a controller axis goes from -1 to 1"},
      {dir.write("pad5.txt", "0 pad axis leftx\n"), "pad5.txt:1: usage: pad button"},
      {dir.write("pad6.txt", "0 pad button a down until x\n"), "pad6.txt:1: usage: pad button"},
      {dir.write("pad7.txt", "0 pad keys maybe\n"), "pad7.txt:1: usage: pad button"},
      {dir.write("pad8.txt", "0 pad\n"), "pad8.txt:1: usage: pad button"},
  };
  for (const auto& c : cases) {
    try {
      engine::read_script_file(c.path);
      // Does not end the test, so the remaining rows are still tried.
      ADD_FAILURE() << c.path << " was read";
    } catch (const engine::ScriptError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

// `option` sets a player option as the options screen does; a value the
// option does not take fails the script, naming the line and the option.
TEST(InputScript, OptionSetsThePlayersSettingAndABadValueFailsTheScript) {
  ScriptRun run("0.1 option invert_y on\n0.2 option mouse_sensitivity 2.5\n0.3 option field_of_view 170\n");
  // Added after the script was parsed but before the first frame, in time for the command at 0.1
  // s.
  auto& settings = run.engine.services().add(std::make_unique<engine::PlayerSettings>());
  // Covers the commands at 0.1 and 0.2 s and stops before the bad one at 0.3 s.
  run.play(0.25);
  EXPECT_TRUE(settings.toggle("invert_y"));
  EXPECT_DOUBLE_EQ(settings.number("mouse_sensitivity"), 2.5);
  EXPECT_TRUE(run.script->failure().empty());
  run.play(0.2);
  EXPECT_NE(run.script->failure().find("t.txt line 3: field_of_view takes 60 to 100"), std::string::npos)
      << run.script->failure();
  // 170 is refused, not cut down to the upper limit of 100.
  EXPECT_DOUBLE_EQ(settings.number("field_of_view"), 60);
}

// `pad` drives the controller (plugged in on first use); after `pad keys on`
// a key command presses the pad control standing for the key, and a key none
// stands for fails the script naming it.
TEST(InputScript, PadCommandsDriveTheControllerAndKeysGoToThePadControlStandingForThem) {
  // The commands lie 0.1 s apart so that the checks can sample the state half way between them.
  ScriptRun run(
      "0.1 pad button a down\n0.2 pad axis lefty -0.7\n0.3 pad button a up\n"
      "0.4 pad keys on\n0.5 key down w\n0.6 key tap e\n0.7 key up w\n0.8 key tap f\n");
  run.input->set_pad_keys({{"a", "e", engine::PadKey::When::play, 0}, {"lefty", "w", engine::PadKey::When::play, -1}});
  const engine::Gamepad& pad = run.input->gamepad();
  struct Check {
    double at;
    bool connected, a;
    float lefty;
    bool keyboard_e, e;
  };
  // Before 0.1 s the pad is not even connected. Button a then holds the key e until 0.3 s, while
  // the axis keeps its -0.7. `key down w` pushes lefty all the way to -1, the direction its entry
  // gives, and `key up w` returns it to 0.
  const Check checks[] = {
      {0.05, false, false, 0.f, false, false}, {0.15, true, true, 0.f, false, true},
      {0.25, true, true, -0.7f, false, true},  {0.35, true, false, -0.7f, false, false},
      {0.55, true, false, -1.f, false, false},  {0.75, true, false, 0.f, false, false},
  };
  bool tapped_e = false;
  double last = 0;
  for (const Check& c : checks) {
    // The tap at 0.6 s falls between two samples, so it has to be caught frame by frame. The time
    // condition leaves out the earlier hold of the same button.
    run.play(c.at - last, [&] { tapped_e = tapped_e || (pad.button("a") && run.now() > 0.6); });
    last = c.at;
    EXPECT_EQ(pad.connected(), c.connected) << c.at;
    EXPECT_EQ(pad.button("a"), c.a) << c.at;
    EXPECT_NEAR(pad.axis("lefty"), c.lefty, 1e-6f) << c.at;
    EXPECT_EQ(run.input->key("e"), c.e) << c.at;
  }
  EXPECT_TRUE(tapped_e) << "key tap e pressed the pad's A";
  EXPECT_TRUE(run.script->failure().empty()) << run.script->failure();
  // Goes from 0.75 to 0.85 s, past the last command, whose key f has no entry in the table set
  // above.
  run.play(0.1);
  EXPECT_NE(run.script->failure().find("t.txt line 8: no controller button stands for the key 'f'"), std::string::npos)
      << run.script->failure();
}

}  // namespace
