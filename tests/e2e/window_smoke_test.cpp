// The desktop edition in a real (virtual) window: the menu answers real clicks,
// the game scene appears after Return, the pause panel's buttons take clicks,
// and an ending shows its game-over panel and its music; judged from
// screenshots and the recorded sound.
#include <gtest/gtest.h>

#include <stb/stb_image.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace {

namespace fs = std::filesystem;

struct Picture {
  int w = 0, h = 0;
  std::vector<unsigned char> rgb;
  float mean(int y0, int y1) const {  // rows from the top, all channels
    double sum = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = 0; x < w * 3; ++x) sum += rgb[static_cast<size_t>(y * w * 3 + x)];
    return static_cast<float>(sum / (static_cast<double>(y1 - y0) * w * 3));
  }
};

Picture load(const fs::path& p) {
  Picture pic;
  int n = 0;
  unsigned char* data = stbi_load(p.c_str(), &pic.w, &pic.h, &n, 3);
  if (data) pic.rgb.assign(data, data + static_cast<size_t>(pic.w) * pic.h * 3);
  stbi_image_free(data);
  return pic;
}

float difference(const Picture& a, const Picture& b, int y0, int y1) {
  double sum = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = 0; x < a.w * 3; ++x) {
      const size_t i = static_cast<size_t>(y * a.w * 3 + x);
      sum += std::abs(static_cast<int>(a.rgb[i]) - static_cast<int>(b.rgb[i]));
    }
  return static_cast<float>(sum / (static_cast<double>(y1 - y0) * a.w * 3));
}

bool have(const char* tool) { return std::system((std::string("command -v ") + tool + " >/dev/null").c_str()) == 0; }

fs::path fresh_dir(const std::string& name) {
  const fs::path out = fs::temp_directory_path() / (name + std::to_string(::getpid()));
  fs::remove_all(out);
  fs::create_directories(out);
  return out;
}

std::string read_text(const fs::path& p) {
  std::stringstream s;
  s << std::ifstream(p).rdbuf();
  return s.str();
}

// Seconds of the first transcript line holding `what`, or -1.
double time_of(const std::string& transcript, const std::string& what) {
  const size_t at = transcript.find(what);
  if (at == std::string::npos) return -1;
  const size_t line = transcript.rfind('\n', at);
  return std::stod(transcript.substr(line == std::string::npos ? 0 : line + 1));
}

// Root mean square of each half second of a recording, 0 to 1.
std::vector<double> loudness(const engine::AudioClip& clip) {
  const size_t step = static_cast<size_t>(clip.sample_rate / 2) * static_cast<size_t>(clip.channels);
  std::vector<double> out;
  for (size_t start = 0; start + step <= clip.samples.size(); start += step) {
    double sum = 0;
    for (size_t i = start; i < start + step; ++i) sum += std::pow(clip.samples[i] / 32768.0, 2);
    out.push_back(std::sqrt(sum / static_cast<double>(step)));
  }
  return out;
}

TEST(Window, MenuAnswersClicksAndTheGameAppears) {
  if (!have("Xvfb") || !have("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool";
  const fs::path out = fs::temp_directory_path() / ("fd_window_" + std::to_string(::getpid()));
  fs::remove_all(out);
  fs::create_directories(out);
  const std::string cmd = std::string(FD_SOURCE_DIR) + "/tests/e2e/window_smoke.sh " + FD_EXE + " " + out.string();
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  std::stringstream transcript;
  transcript << std::ifstream(out / "out.txt").rdbuf();
  const std::string text = transcript.str();
  ASSERT_NE(text.find(" scene scene_gamePC\n"), std::string::npos) << text;
  EXPECT_NE(text.find("exit 0"), std::string::npos) << text;

  const Picture menu = load(out / "menu.png"), lang = load(out / "lang.png"), game = load(out / "game.png");
  ASSERT_EQ(menu.w, 1280);
  ASSERT_EQ(lang.w, menu.w);
  ASSERT_EQ(game.w, menu.w);
  // The button column (rows 350 to 560) changed from the main buttons to the language buttons.
  EXPECT_GT(difference(menu, lang, 350, 560), 2.f);
  // The game's view is neither the menu nor a black screen.
  EXPECT_GT(difference(lang, game, 0, game.h), 10.f);
  EXPECT_GT(game.mean(0, game.h), 15.f);
  // Escape paused the game; a click on CONTINUE played on (else the second
  // Escape would have ended the pause) and a click on home reached the menu.
  const Picture pause = load(out / "pause.png");
  ASSERT_EQ(pause.w, menu.w);
  EXPECT_GT(difference(game, pause, 0, pause.h), 5.f) << "the pause panel is over the game";
  EXPECT_NE(text.find(" scene main_menu_PC\n", text.find(" scene scene_gamePC\n")), std::string::npos) << text;
}

// A controller alone, through SDL's virtual joystick: the menus, the game and
// its pause panel, and home again.
TEST(Window, AControllerPlaysTheMenusAndThePausePanel) {
  if (!have("Xvfb")) GTEST_SKIP() << "needs Xvfb";
  const fs::path out = fresh_dir("fd_window_pad_");
  const std::string cmd = std::string(FD_SOURCE_DIR) + "/tests/e2e/window_pad.sh " + FD_EXE + " " + out.string();
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  const std::string text = read_text(out / "out.txt");
  EXPECT_NE(text.find("controller connected: Virtual Controller"), std::string::npos) << text;
  const double game = time_of(text, " scene scene_gamePC\n");
  ASSERT_GT(game, 0) << text;
  EXPECT_GT(time_of(text.substr(text.find(" scene scene_gamePC\n")), " scene main_menu_PC\n"), 0) << text;
  EXPECT_NE(text.find("exit 0"), std::string::npos) << text;
}

// From a store at checkpoint 3, played in a window to ending 3: the game-over
// panel is on screen (not a black one), and once the gong has rung out the
// ending music is still heard.
TEST(Window, EndingShowsItsPanelAndPlaysItsMusic) {
  if (!have("Xvfb") || !have("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool";
  // Two minutes of windowed play; under the sanitizers it would outrun the
  // test time limit, and the plain suite plays it.
  if (std::getenv("ASAN_OPTIONS")) GTEST_SKIP() << "too slow under the sanitizers";
  const fs::path out = fresh_dir("fd_window_ending_");
  const std::string cmd = std::string(FD_SOURCE_DIR) + "/tests/e2e/window_ending.sh " + FD_EXE + " " + out.string();
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  const std::string text = read_text(out / "out.txt");
  const double ending = time_of(text, " ending 3\n");
  ASSERT_GT(ending, 0) << text;
  EXPECT_NE(text.find("exit 0"), std::string::npos) << text;

  // The first screenshot 3 s or more after the panel came up.
  int shot = -1;
  for (int t = 30; t <= 300 && shot < 0; t += 3) {
    const double at = time_of(text, "written to " + (out / ("over_" + std::to_string(t) + ".png")).string());
    if (at >= ending + 3) shot = t;
  }
  ASSERT_GE(shot, 0) << text;
  const Picture over = load(out / ("over_" + std::to_string(shot) + ".png"));
  ASSERT_GT(over.w, 0);
  int red = 0, bright = 0;
  for (size_t i = 0; i + 2 < over.rgb.size(); i += 3) {
    const int r = over.rgb[i], g = over.rgb[i + 1], b = over.rgb[i + 2];
    red += r > 150 && g < 90 && b < 90;          // "Ending 3/3"
    bright += r > 180 && g > 180 && b > 180;     // its sentence
  }
  const int pixels = over.w * over.h;
  EXPECT_GT(red, pixels / 500) << "the ending's title is not on screen (over_" << shot << ".png)";
  EXPECT_GT(bright, pixels / 500) << "the ending's sentence is not on screen (over_" << shot << ".png)";

  // The gong is the loudest sound of the recording's last 25 s (the run stops
  // 17 s after the ending; the game's clock and the recording's drift apart
  // under load, so the transcript's time cannot place it). 10 s on it has rung
  // out, and what is heard then is the music, well above the freezer's hum
  // through the rest of the play. Medians, so one door or footstep does not decide.
  auto clip = engine::load_wav_file((out / "ending_pcm.wav").string(), "ending");
  ASSERT_TRUE(clip);
  const std::vector<double> level = loudness(*clip);
  ASSERT_GT(level.size(), 80u) << "the recording is too short";
  auto median = [&](size_t from, size_t to) {
    std::vector<double> part(level.begin() + static_cast<long>(from), level.begin() + static_cast<long>(to));
    std::nth_element(part.begin(), part.begin() + static_cast<long>(part.size() / 2), part.end());
    return part[part.size() / 2];
  };
  const auto last = level.begin() + static_cast<long>(level.size() - 50);
  const size_t gong = static_cast<size_t>(std::max_element(last, level.end()) - level.begin());
  ASSERT_GT(level.size(), gong + 24) << "the recording stops too soon after the gong";
  const double before = median(20, gong - 4), after = median(gong + 20, gong + 24);
  EXPECT_GT(after, 1.6 * before) << "after the gong: " << after << ", before it: " << before;
}

}  // namespace
