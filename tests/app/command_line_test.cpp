// The first-day executable from the outside: options, scripts, the store and
// the transcript, as players, tools and CI use them.
#include <gtest/gtest.h>

#include "support/run_program.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

using Run = test::ProgramRun;

// Runs the game's executable with a line of arguments and judges it by its exit status and the
// text it prints, besides the files it leaves behind. The tests write their scripts, stores and
// asset folders under temporary folders and splice those paths into the arguments. Most of the
// cases rest on the demo scene, whose clock ticks every half second up to three and keeps its
// count in the store as demo_ticks. Tests that open a window are skipped without a display, and
// the bad-input table prepares its files before its tests run.
Run run(const std::string& args) { return test::run_program(args); }

// The name and process id together keep tests and parallel runs apart. A folder left by an earlier
// process with the same id is emptied, so a test starts without old stores or scripts.
fs::path temp_dir(const std::string& name) {
  auto d = fs::temp_directory_path() / ("fd_cli_" + name + "_" + std::to_string(::getpid()));
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

// The stream is a temporary that closes at the end of its statement, so the file is complete
// before its path is returned. Returning the path lets a call stand inside an argument string.
std::string write(const fs::path& p, const std::string& text) {
  std::ofstream(p) << text;
  return p.string();
}

// The clock's three ticks are over by 1.5 s, so a run of 3 s still ends at three. The line breaks
// round the last expected text tell the dump's own line from the transcript's "store
// demo_ticks=3".
TEST(CommandLine, DemoSceneShowsItsEventsInTheTranscript) {
  auto r = run("--headless --scene demo --max-seconds 3 --transcript --memory-store --dump-store");
  EXPECT_EQ(r.status, 0) << r.out;
  for (const char* line : {"0.00 scene demo", "notice tick 1", "notice tick 3", "store demo_ticks=3", "\ndemo_ticks=3\n"})
    EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
}

// The whole output is compared, times included, so nothing that varies from run to run, such as
// the wall clock, may reach a headless transcript.
TEST(CommandLine, SameSeedSameTranscript) {
  const std::string args = "--headless --scene demo --max-seconds 2 --transcript --memory-store --seed 7";
  EXPECT_EQ(run(args).out, run(args).out);
}

// The arguments are an owned string because many rows build them from paths known only at run
// time. The message is a part of the expected output, and what labels the row when it fails.
struct BadInput {
  const char* what;
  std::string args;
  int status;
  std::string message;
};

class BadInputs : public ::testing::TestWithParam<BadInput> {};

TEST_P(BadInputs, GiveAClearErrorAndTheirStatus) {
  const auto& c = GetParam();
  auto r = run(c.args);
  EXPECT_EQ(r.status, c.status) << c.what << "\n" << r.out;
  EXPECT_NE(r.out.find(c.message), std::string::npos) << c.what << "\n" << r.out;
}

// The folder is made during static initialisation. Objects in one source file are initialised in
// the order they are defined, so this has to stay above kBrokenAssets, whose initialiser writes
// into it.
const fs::path kDir = temp_dir("bad");

// An asset folder whose one scene is broken at a known object and field.
std::string broken_assets() {
  const auto root = kDir / "assets";
  fs::create_directories(root / "scenes");
  // The field is spelt tiks where DemoClock knows ticks, so the error has to name the file, the
  // object, the component and the field.
  write(root / "scenes" / "rusak.json",
        R"({"objects": [{"name": "pintu", "components": [{"type": "DemoClock", "tiks": 3}]}]})");
  // The line break puts the doubled comma on the second line, which is the line number the
  // expected message carries.
  write(root / "scenes" / "tidak_json.json", "{\"objects\": [\n  {\"name\": \"a\",,}\n]}");
  return root.string();
}
const std::string kBrokenAssets = broken_assets();

// A store the game made, then marked as written by a later version (SQLite's
// user_version, a big-endian integer at byte 60 of the header).
std::string newer_store() {
  const auto path = kDir / "newer.sqlite";
  // Starting without a file makes sure that the run below creates the store from nothing.
  fs::remove(path);
  test::run_program("--headless --scene demo --max-seconds 0.1 --store " + path.string());
  // Opening for both reading and writing keeps the file's contents; opening for writing alone
  // would cut it to nothing.
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  file.seekp(60);
  // The length is given because the text begins with zero bytes, which would end an ordinary
  // string at once. Read big-endian, 0 0 0 2 is 2, the store version the table expects to see
  // refused.
  file.write("\0\0\0\2", 4);
  return path.string();
}

// Status 2 goes with arguments and scripts that are refused, status 1 with a scene, store or
// recording that fails, and status 3 with an expectation that does not hold. Script errors give
// file and line: "1 jump" is the second line of a.txt, hence a.txt:2. Of the limits, 1e39 is a
// valid double but above the largest float, about 3.4e38, and 5 << 20 is 5,242,880 characters,
// over the 4 MB allowed.
INSTANTIATE_TEST_SUITE_P(
    Table, BadInputs,
    ::testing::Values(
        BadInput{"unknown option", "--bogus", 2, "--bogus"},
        BadInput{"usage shown", "--bogus", 2, "Usage: first-day"},
        BadInput{"bad edition", "--edition tablet", 2, "--edition"},
        BadInput{"bad route", "--autoplay ending9", 2, "--autoplay"},
        BadInput{"bad screenshot", "--headless --screenshot shot.png", 2, "FILE@SECONDS"},
        BadInput{"unknown scene", "--headless --memory-store --scene nowhere", 2, "no scene named 'nowhere'"},
        BadInput{"missing script", "--headless --memory-store --scene demo --script /no/such.txt", 2,
                 "/no/such.txt: cannot open input script"},
        BadInput{"unknown command",
                 "--headless --memory-store --scene demo --script " + write(kDir / "a.txt", "0 key tap e\n1 jump\n"), 2,
                 "a.txt:2: unknown command 'jump'"},
        BadInput{"bad time",
                 "--headless --memory-store --scene demo --script " + write(kDir / "b.txt", "soon key tap e\n"), 2,
                 "b.txt:1: a command must start with its time"},
        BadInput{"bad numbers",
                 "--headless --memory-store --scene demo --script " + write(kDir / "c.txt", "1 pointer down 1 x 0.5\n"),
                 2, "c.txt:1: 'x' is not a number"},
        BadInput{"broken scene field", "--headless --memory-store --assets " + kBrokenAssets + " --scene rusak", 1,
                 "rusak.json: object 'pintu': component 'DemoClock': field 'tiks': unknown field"},
        BadInput{"scene that is not JSON", "--headless --memory-store --assets " + kBrokenAssets + " --scene tidak_json",
                 1, "tidak_json.json:2:"},
        BadInput{"store path is a folder", "--headless --scene demo --max-seconds 0.1 --store " + kDir.string(), 1,
                 "cannot open store " + kDir.string()},
        BadInput{"empty store path", "--headless --scene demo --max-seconds 0.1 --store ''", 2,
                 "--store: needs the path of a file"},
        BadInput{"max seconds not a number", "--headless --memory-store --scene demo --max-seconds nan", 2,
                 "expected a finite number of seconds above 0, got 'nan'"},
        BadInput{"max seconds infinite", "--headless --memory-store --scene demo --max-seconds inf", 2,
                 "expected a finite number of seconds above 0, got 'inf'"},
        BadInput{"screenshot time not a number", "--headless --screenshot shot.png@nan", 2,
                 "FILE@SECONDS with finite SECONDS"},
        BadInput{"screenshot time infinite", "--headless --screenshot shot.png@-inf", 2,
                 "FILE@SECONDS with finite SECONDS"},
        BadInput{"screenshot into a missing folder", "--headless --screenshot /no/such/folder/shot.png@1", 2,
                 "cannot write /no/such/folder/shot.png: folder /no/such/folder"},
        BadInput{"script time not a number",
                 "--headless --memory-store --scene demo --script " + write(kDir / "e.txt", "nan key tap e\n"), 2,
                 "e.txt:1: a command must start with its time"},
        BadInput{"script coordinate infinite",
                 "--headless --memory-store --scene demo --script " + write(kDir / "f.txt", "1 teleport 0 inf 0 0\n"),
                 2, "f.txt:1: 'inf' is not a number"},
        BadInput{"script coordinate beyond a float",
                 "--headless --memory-store --scene demo --script " + write(kDir / "g.txt", "1 mouse move 1e39 0\n"),
                 2, "g.txt:1: '1e39' is out of range"},
        BadInput{"script that is a folder", "--headless --memory-store --scene demo --script " + kDir.string(), 2,
                 kDir.string() + ": an input script must be a regular file"},
        BadInput{"script that is a device", "--headless --memory-store --scene demo --script /dev/zero", 2,
                 "/dev/zero: an input script must be a regular file"},
        BadInput{"script too large",
                 "--headless --memory-store --scene demo --script " +
                     write(kDir / "big.txt", std::string(5 << 20, '#')),
                 2, "big.txt: an input script must be under 4 MB"},
        BadInput{"recording to an unwritable path",
                 "--headless --memory-store --scene demo --max-seconds 0.1 --record-audio /no/such/folder/a.wav", 1,
                 "--record-audio: cannot write /no/such/folder/a.wav"},
        BadInput{"store from a newer game", "--headless --scene demo --max-seconds 0.1 --store " + newer_store(), 1,
                 "newer version of the game (store version 2; this game reads store version 1)"},
        BadInput{"failed expectation",
                 "--headless --memory-store --scene demo --script " +
                     write(kDir / "d.txt", "2 expect tick 1\n2.1 expect never shown\n"),
                 3, "expected \"never shown\" has not been shown"}));

// No --max-seconds is given, so the script's quit is what ends the run. It comes at 1.2 s, after
// the second tick at 1.0 and before the third at 1.5, so "tick 3" must not appear.
TEST(CommandLine, ExpectationsThatHoldPassAndQuitEndsTheRun) {
  const auto dir = temp_dir("ok");
  auto r = run("--headless --memory-store --scene demo --transcript --script " +
               write(dir / "ok.txt", "# the demo ticks twice a second\n1.1 expect tick 2\n1.2 quit\n"));
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.out.find("tick 3"), std::string::npos) << "quit stops the run";
}

TEST(CommandLine, DamagedStoreIsMovedAsideAndPlayGoesOn) {
  const auto dir = temp_dir("store");
  const auto store = dir / "progress.sqlite";
  // Plain text has no SQLite header, so the file cannot be opened as a database.
  write(store, "this is not a database");
  auto r = run("--headless --scene demo --max-seconds 3 --store " + store.string() + " --dump-store");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find(store.string()), std::string::npos) << "the message names the file\n" << r.out;
  EXPECT_NE(r.out.find("demo_ticks=3"), std::string::npos) << r.out;
  // Exactly one file set aside is expected: none would mean that the damaged file was lost, more
  // that it was moved repeatedly.
  int moved = 0;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().find(".corrupt-") != std::string::npos) ++moved;
  EXPECT_EQ(moved, 1);
  // A run of 0.1 s ends before the first tick, so a count of three can only have been read from
  // the file the first run wrote.
  auto again = run("--headless --scene demo --max-seconds 0.1 --store " + store.string() + " --dump-store");
  EXPECT_NE(again.out.find("demo_ticks=3"), std::string::npos) << "the fresh store kept its writes\n" << again.out;
}

// The splash scene's first-run step keeps the language chosen on the command line.
TEST(CommandLine, LanguageOptionHoldsOnAFreshStore) {
  const auto dir = temp_dir("lang");
  // Both kinds of store start empty here, one in memory and one as a file not made yet, so the
  // first-run step applies to each.
  for (const std::string& store : {std::string("--memory-store"), "--store " + (dir / "fresh.sqlite").string()}) {
    auto r = run("--headless --scene splash_screen_PC --max-seconds 1 --lang id --dump-store " + store);
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("bahasa=1\n"), std::string::npos) << store << "\n" << r.out;
    // The old value must not turn up anywhere in the output, and the id_player line shows that the
    // first-run step did its writing, so the language was kept in spite of it.
    EXPECT_EQ(r.out.find("bahasa=0"), std::string::npos) << store << "\n" << r.out;
    EXPECT_NE(r.out.find("\nid_player=asd\n"), std::string::npos) << store << "\n" << r.out;
  }
}

// A DISPLAY that is set but empty counts as none, the same as one that is not set.
bool has_display() {
  const char* display = std::getenv("DISPLAY");
  return display && *display;
}

// A windowed run must write every screenshot it was asked for, and show its texts.
TEST(CommandLine, WindowedOutputsThatCannotBeMadeFailTheRun) {
  if (!has_display()) GTEST_SKIP() << "needs a display";
  // The GL driver leaves allocations at exit that LeakSanitizer cannot
  // attribute (as in the window smoke test); memory errors are still caught.
  if (const char* asan = std::getenv("ASAN_OPTIONS"))
    setenv("ASAN_OPTIONS", (std::string(asan) + ":detect_leaks=0").c_str(), 1);
  const auto dir = temp_dir("window");
  // The screenshot is due at 2 s but the run stops at 0.5 s, so it can never be taken, and the run
  // has to say so and fail.
  auto late = run("--scene demo --memory-store --max-seconds 0.5 --screenshot " + (dir / "late.png").string() + "@2");
  EXPECT_EQ(late.status, 1) << late.out;
  EXPECT_NE(late.out.find("--screenshot " + (dir / "late.png").string() + "@2: the run ended at"), std::string::npos)
      << late.out;

  // An asset folder with just the demo scene and a settings file naming a font folder that does
  // not exist leaves the fonts as the one thing wrong.
  const auto assets = dir / "assets";
  fs::create_directories(assets / "scenes");
  fs::copy_file(fs::path(FD_ASSET_DIR) / "scenes" / "demo.json", assets / "scenes" / "demo.json");
  write(assets / "settings.json", R"({"font_dir": "/no/such/fonts"})");
  auto no_fonts = run("--scene demo --memory-store --max-seconds 0.5 --assets " + assets.string());
  EXPECT_EQ(no_fonts.status, 1) << no_fonts.out;
  EXPECT_NE(no_fonts.out.find("first-day: cannot show the game's texts: font: cannot open /no/such/fonts/DejaVuSans"),
            std::string::npos)
      << no_fonts.out;
}

// The story's lines of a transcript ("SECONDS what"): all but the sound
// device's and the screenshots'.
std::string story_lines(const std::string& out) {
  // Transcript lines begin with their time, so a leading digit picks them out from the other
  // output. The cast is needed because isdigit is undefined for negative values, which a plain
  // char can hold for bytes above 127.
  std::istringstream in(out);
  std::string lines;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0])) &&
        line.find(" log audio: ") == std::string::npos && line.find(" log screenshot written") == std::string::npos)
      lines += line + "\n";
  return lines;
}

// The bot asked for screenshots plays in a window (the gallery's ending
// pictures), in the same fixed steps as headless, so it plays the same game;
// cut short, it still fails the run.
TEST(CommandLine, BotWithScreenshotsPlaysInAWindowAsItDoesHeadless) {
  if (!has_display()) GTEST_SKIP() << "needs a display";
  if (const char* asan = std::getenv("ASAN_OPTIONS"))
    setenv("ASAN_OPTIONS", (std::string(asan) + ":detect_leaks=0").c_str(), 1);
  const auto shot = temp_dir("bot_window") / "menu.png";
  // Eighteen seconds are too few for the ending, so status 3 and "did not finish" are the right
  // outcome here; the picture at 1 s must be written all the same.
  const std::string bot = "--autoplay ending1 --transcript --max-seconds 18";
  auto windowed = run(bot + " --screenshot " + shot.string() + "@1");
  EXPECT_EQ(windowed.status, 3) << windowed.out;
  EXPECT_NE(windowed.out.find("autoplay: ending1 desktop seed 1: did not finish"), std::string::npos) << windowed.out;
  std::ifstream png(shot, std::ios::binary);
  // The array starts zeroed, so a missing or empty picture fails the comparison. A PNG begins with
  // the byte 0x89 and the letters PNG.
  std::array<char, 4> magic{};
  png.read(magic.data(), magic.size());
  EXPECT_EQ(std::string(magic.data(), 4), "\x89PNG") << shot;

  auto headless = run("--headless " + bot);
  // Finding a known line of dialogue first makes sure that the comparison below is not between two
  // empty stories.
  EXPECT_NE(story_lines(headless.out).find("dialogue Me: Excuse me, Sir"), std::string::npos) << headless.out;
  EXPECT_EQ(story_lines(windowed.out), story_lines(headless.out));
}

// The demo scene is used instead of the splash scene, so the value has to come from the option
// itself and not from a first-run step.
TEST(CommandLine, LanguageOptionIsStoredBeforeTheFirstScene) {
  auto r = run("--headless --memory-store --scene demo --max-seconds 0.1 --lang id --dump-store");
  EXPECT_NE(r.out.find("bahasa=1"), std::string::npos) << r.out;
}

}  // namespace

// A run ends without tearing down its window and scene, but what it writes is
// finished first: the store's file is whole and unlocked, and the recording's
// header gives the length of the sound that follows it.
TEST(CommandLine, TheStoreAndTheRecordingAreFinishedWhenTheRunEnds) {
  const auto dir = temp_dir("finished");
  const std::string store = (dir / "progress.sqlite").string(), wav = (dir / "heard.wav").string();
  auto r = run("--headless --scene demo --max-seconds 2 --store " + store + " --record-audio " + wav);
  ASSERT_EQ(r.status, 0) << r.out;
  // SQLite keeps these side files while a transaction or a write-ahead log is open; either one
  // left behind would mean that the store was not closed properly.
  EXPECT_FALSE(fs::exists(store + "-journal"));
  EXPECT_FALSE(fs::exists(store + "-wal"));
  // At 0.05 s no tick has happened yet, so the three in the dump come from the file.
  auto again = run("--headless --scene demo --max-seconds 0.05 --store " + store + " --dump-store");
  EXPECT_NE(again.out.find("demo_ticks=3"), std::string::npos) << again.out;

  std::ifstream in(wav, std::ios::binary);
  // A WAV file opens with four letters and a little-endian 32-bit size that leaves out these first
  // eight bytes, so the size plus 8 must equal the file's length. With a 44-byte header and 1000
  // bytes of sound the field reads 1036.
  std::array<unsigned char, 8> riff{};
  in.read(reinterpret_cast<char*>(riff.data()), riff.size());
  ASSERT_TRUE(in) << "no recording at " << wav;
  // The bytes are joined from the lowest up. The top one is widened before its shift, because a
  // value of 128 or more moved up by 24 would not fit in an int.
  const auto riff_size = riff[4] | (riff[5] << 8) | (riff[6] << 16) | (static_cast<uintmax_t>(riff[7]) << 24);
  EXPECT_EQ(riff_size + 8, fs::file_size(wav));  // written when the device closed
  // A plain WAV header takes 44 bytes, so a longer file shows that sound was recorded as well.
  EXPECT_GT(fs::file_size(wav), 44u);
  fs::remove_all(dir);
}
