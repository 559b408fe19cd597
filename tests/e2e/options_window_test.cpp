// The options screen in a real (virtual) window, driven by pointer clicks:
// a value changed there is kept in the settings file and read back by the
// next start.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

bool have(const char* tool) { return std::system((std::string("command -v ") + tool + " >/dev/null").c_str()) == 0; }

std::string read_text(const fs::path& p) {
  std::stringstream s;
  s << std::ifstream(p).rdbuf();
  return s.str();
}

TEST(OptionsWindow, AClickedValueIsKeptAcrossARestart) {
  if (!have("Xvfb") || !have("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool";
  const fs::path out = fs::temp_directory_path() / ("fd_options_window_" + std::to_string(::getpid()));
  fs::remove_all(out);
  fs::create_directories(out);
  const std::string cmd = std::string(FD_SOURCE_DIR) + "/tests/e2e/options_window.sh " + FD_EXE + " " + out.string();
  ASSERT_EQ(std::system(cmd.c_str()), 0) << read_text(out / "out1.txt") << read_text(out / "out2.txt");
  ASSERT_TRUE(fs::exists(out / "settings.json")) << read_text(out / "out1.txt");
  const auto settings = nlohmann::json::parse(read_text(out / "settings.json"));
  // One step of 5 degrees in each run, the second from where the first left it.
  EXPECT_EQ(settings.at("field_of_view").get<double>(), 70) << settings.dump();
  EXPECT_EQ(settings.at("display_mode").get<std::string>(), "windowed") << "nothing else was changed";
  fs::remove_all(out);
}

}  // namespace
