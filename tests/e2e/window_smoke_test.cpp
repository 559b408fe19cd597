// The desktop edition in a real (virtual) window: the menu answers real clicks
// and the game scene appears after Return, judged from screenshots.
#include <gtest/gtest.h>

#include <stb/stb_image.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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

TEST(Window, MenuAnswersClicksAndTheGameAppears) {
  if (!have("Xvfb") || !have("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool";
  const fs::path out = fs::temp_directory_path() / ("fd_window_" + std::to_string(::getpid()));
  fs::remove_all(out);
  fs::create_directories(out);
  const std::string cmd = std::string(FD_SOURCE_DIR) + "/tests/e2e/window_smoke.sh " + FD_EXE + " " + out.string() +
                          " " + std::to_string(90 + ::getpid() % 100);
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
}

}  // namespace
