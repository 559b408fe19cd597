// The player's settings file: what is read back, what a damaged file gives,
// and that the file is never left half written.
#include <gtest/gtest.h>

#include "platform/settings/atomic_file.h"
#include "platform/settings/player_settings.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using engine::PlayerSettings;

// The process id in the folder name keeps test processes running side by side out of each other's
// files. SetUp removes the folder but does not create it, so a test starts with neither the file
// nor its parent folder.
struct SettingsFile : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("fd_settings_" + std::to_string(::getpid()));
  fs::path file = dir / "first-day" / "settings.json";
  void SetUp() override { fs::remove_all(dir); }
  void TearDown() override { fs::remove_all(dir); }

  // An ofstream does not create folders, so they are made first. The unnamed stream closes at the
  // end of its statement, which puts the text on disk before the caller loads it.
  void write(const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  std::string read() const {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

TEST_F(SettingsFile, ChangedValuesComeBackNextStartAndTheFolderIsCreated) {
  auto first = PlayerSettings::from_file(file.string());
  EXPECT_TRUE(first.load_problem().empty());
  EXPECT_FALSE(fs::exists(file)) << "nothing is written before the player changes something";
  // There is no separate save step: a successful set also writes the file, which is why the second
  // object below can read the values back.
  for (auto [name, value] : std::vector<std::pair<const char*, const char*>>{
           {"mouse_sensitivity", "2.5"}, {"invert_y", "on"}, {"display_mode", "fullscreen"}, {"effects_volume", "0"}})
    EXPECT_EQ(first.set(name, value), std::nullopt) << name;

  auto again = PlayerSettings::from_file(file.string());
  EXPECT_TRUE(again.load_problem().empty()) << again.load_problem();
  EXPECT_DOUBLE_EQ(again.number("mouse_sensitivity"), 2.5);
  EXPECT_TRUE(again.toggle("invert_y"));
  EXPECT_EQ(again.choice("display_mode"), "fullscreen");
  EXPECT_DOUBLE_EQ(again.number("effects_volume"), 0);
  EXPECT_DOUBLE_EQ(again.number("master_volume"), 1) << "untouched options keep their defaults";
  EXPECT_EQ(again.to_json(), first.to_json());
}

TEST_F(SettingsFile, BadValuesAreRefusedAndChangeNothing) {
  auto s = PlayerSettings::from_file(file.string());
  // The nan row matters because every ordered comparison with NaN is false, so a range check
  // written as "below minimum or above maximum" would let it through.
  for (auto [name, value] : std::vector<std::pair<const char*, const char*>>{
           {"mouse_sensitivity", "fast"}, {"mouse_sensitivity", "99"}, {"mouse_sensitivity", "nan"},
           {"invert_y", "maybe"}, {"display_mode", "huge"}, {"no_such_option", "1"}}) {
    auto problem = s.set(name, value);
    ASSERT_TRUE(problem) << name << " " << value;
    EXPECT_NE(problem->find(name), std::string::npos) << *problem;
  }
  // A refused set must leave the values equal to a default-constructed object and must not create
  // the file either.
  EXPECT_EQ(s.to_json(), PlayerSettings().to_json());
  EXPECT_FALSE(fs::exists(file));
}

// Each damaged form: what is still read, what falls back, and the file kept as it is.
struct Damaged {
  const char* what;
  const char* text;
  const char* problem;             // part of the one reported line
  double mouse_sensitivity;        // read back, or the default 1
};

TEST_F(SettingsFile, DamagedFileGivesDefaultsForWhatItCannotReadAndIsLeftAlone) {
  // The first four texts give no JSON object, so nothing is salvaged: "cut short" contains
  // mouse_sensitivity 2 before the cut, yet 1 is expected. The last four parse, so only the bad
  // entry is dropped and the 2 is kept.
  const std::vector<Damaged> cases = {
      {"empty", "", "not valid JSON", 1},
      {"cut short", "{\"mouse_sensitivity\": 2, \"invert_y\": tr", "not valid JSON", 1},
      {"binary", "\x01\xff\xfe garbage", "not valid JSON", 1},
      {"not an object", "[1, 2, 3]", "not a JSON object", 1},
      {"wrong type", "{\"mouse_sensitivity\": 2, \"invert_y\": \"yes\"}", "invert_y has the wrong type", 2},
      {"out of range", "{\"mouse_sensitivity\": 2, \"field_of_view\": 170}", "field_of_view takes 60 to 100", 2},
      {"unknown choice", "{\"mouse_sensitivity\": 2, \"text_size\": \"tiny\"}", "text_size takes one of", 2},
      {"unknown option", "{\"mouse_sensitivity\": 2, \"mouse_speed\": 3}", "unknown option \"mouse_speed\"", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // All cases share one path, so this replaces the whole file that the previous case saved
    // through set.
    write(c.text);
    auto s = PlayerSettings::from_file(file.string());
    EXPECT_NE(s.load_problem().find(c.problem), std::string::npos) << s.load_problem();
    EXPECT_NE(s.load_problem().find(file.string()), std::string::npos) << "names the file";
    EXPECT_DOUBLE_EQ(s.number("mouse_sensitivity"), c.mouse_sensitivity);
    EXPECT_FALSE(s.toggle("invert_y"));
    EXPECT_DOUBLE_EQ(s.number("field_of_view"), 60);
    EXPECT_EQ(read(), c.text) << "not overwritten while the player changes nothing";

    // The save writes the values held in memory, so the damaged text disappears while whatever was
    // salvaged from it survives the reload.
    ASSERT_EQ(s.set("brightness", "1.2"), std::nullopt);
    auto after = PlayerSettings::from_file(file.string());
    EXPECT_TRUE(after.load_problem().empty()) << "a change writes a whole, clean file";
    EXPECT_DOUBLE_EQ(after.number("brightness"), 1.2);
    EXPECT_DOUBLE_EQ(after.number("mouse_sensitivity"), c.mouse_sensitivity);
  }
}

TEST_F(SettingsFile, UnwritableFolderKeepsTheChangeForThisRunAndSaysWhy) {
  fs::create_directories(dir);
  write("{}");
  // Taking write permission from the folder, not from the file, stops entries being created or
  // renamed in it, which replacing a file by rename depends on.
  fs::permissions(file.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
  // Permission bits do not bind root, so the save would succeed there and the checks below would
  // fail for no good reason.
  if (::access(file.parent_path().c_str(), W_OK) == 0) GTEST_SKIP() << "running as a user who can write anywhere";
  auto s = PlayerSettings::from_file(file.string());
  // A failed save is not a refused value: set still returns nullopt, and the reason is reported
  // through save_problem.
  EXPECT_EQ(s.set("vsync", "off"), std::nullopt);
  EXPECT_FALSE(s.toggle("vsync"));
  EXPECT_NE(s.save_problem().find(file.string()), std::string::npos) << s.save_problem();
  // Write permission has to come back before TearDown, or remove_all could not delete the file
  // inside the folder.
  fs::permissions(file.parent_path(), fs::perms::owner_all);
  EXPECT_EQ(read(), "{}");
}

// A writer killed at random moments leaves the old file or the new one, whole,
// and no temporary files beside it once a later write has finished.
TEST_F(SettingsFile, KilledWriterNeverLeavesAHalfWrittenFile) {
  fs::create_directories(file.parent_path());
  const std::string big(200000, 'x');  // long enough that a kill lands inside a write
  // Versions differ in n but share the same pad, so a whole file of any version passes and a cut
  // one fails to parse.
  auto contents = [&](int n) { return nlohmann::json{{"n", n}, {"pad", big}}.dump(); };
  // This first version is there so that a child killed before finishing its first write still
  // leaves a whole file to read.
  ASSERT_EQ(engine::write_file_atomically(file.string(), contents(0)), "");
  // The delay before the kill grows from 2000 to 15300 microseconds over the 20 rounds, so that
  // the kill falls at different points of the write loop.
  for (int round = 0; round < 20; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The loop has no exit, so the child cannot return into the test framework and run the
      // remaining tests a second time.
      for (int n = 1;; ++n) engine::write_file_atomically(file.string(), contents(n));
    }
    ::usleep(static_cast<useconds_t>(2000 + round * 700));
    ::kill(child, SIGKILL);
    // Waiting for the child ensures it is dead before the file is read; otherwise a write could
    // still be going on.
    int status = 0;
    ::waitpid(child, &status, 0);
    // With exceptions turned off, a parse error gives a discarded value, which the assertion can
    // report with its round number.
    const auto doc = nlohmann::json::parse(read(), nullptr, false);
    ASSERT_FALSE(doc.is_discarded()) << "round " << round << ": a torn file";
    EXPECT_EQ(doc["pad"], big);
  }
  for (const auto& entry : fs::directory_iterator(file.parent_path()))
    if (entry.path() != file) fs::remove(entry.path());  // temporaries of killed writers
  // With the folder cleared down to the settings file, the count of 1 shows that a finished write
  // leaves no extra entry of its own.
  EXPECT_EQ(engine::write_file_atomically(file.string(), contents(7)), "");
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
}

TEST(SettingsPath, FollowsXdgConfigHomeElseHome) {
  // The value is copied into a string because setenv may invalidate the pointer getenv returned.
  // Unset and empty both become "", and both end as unset.
  const std::string saved_xdg = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
  ::setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
  EXPECT_EQ(engine::default_settings_path(), "/tmp/cfg/first-day/settings.json");
  ::setenv("XDG_CONFIG_HOME", "", 1);
  ::setenv("HOME", std::getenv("HOME") ? std::getenv("HOME") : "/home/x", 1);
  // An empty XDG_CONFIG_HOME counts as not set, so the path falls back to .config under HOME.
  EXPECT_EQ(engine::default_settings_path(), std::string(std::getenv("HOME")) + "/.config/first-day/settings.json");
  if (saved_xdg.empty()) ::unsetenv("XDG_CONFIG_HOME");
  else ::setenv("XDG_CONFIG_HOME", saved_xdg.c_str(), 1);
}

}  // namespace
