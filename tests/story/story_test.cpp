// The story played through the first-day executable with input scripts: each
// script plays the story up to a point from the shared stretches in
// stretches/ (one file per stretch, included in order); the talks are tapped
// through until their closing line shows, and the `expect` lines name the
// dialogue, task, checkpoint and store texts each stretch must show.
#include <gtest/gtest.h>

#include <string>

#include "support/run_program.h"

namespace {

struct Played {
  int status = -1;
  std::string out;  // stdout and stderr together
};

Played play(const std::string& script, const std::string& edition) {
  const auto r = test::run_program("--headless --memory-store --seed 1 --transcript --edition " + edition +
                                   " --script " + FD_SOURCE_DIR + "/tests/story/" + script);
  return {r.status, r.out};
}

struct Stretch {
  const char* script;
  const char* edition;
};

class StoryTest : public testing::TestWithParam<Stretch> {};

TEST_P(StoryTest, PlaysThroughWithEveryExpectedText) {
  const Stretch s = GetParam();
  const Played r = play(s.script, s.edition);
  // A failed expect or a walk that got stuck ends the run with status 3 and says which line.
  EXPECT_EQ(r.status, 0) << r.out.substr(r.out.size() > 3000 ? r.out.size() - 3000 : 0);
  EXPECT_EQ(r.out.find("kena playerr"), std::string::npos) << "the monster caught the player";
}

INSTANTIATE_TEST_SUITE_P(Desktop, StoryTest,
                         testing::Values(Stretch{"desktop_freezer_box.txt", "desktop"},
                                         Stretch{"desktop_lighter_fuse_1.txt", "desktop"},
                                         Stretch{"desktop_fuse_2.txt", "desktop"},
                                         Stretch{"desktop_secret_room.txt", "desktop"},
                                         Stretch{"desktop_ending_1.txt", "desktop"},
                                         Stretch{"desktop_ending_2.txt", "desktop"},
                                         Stretch{"desktop_ending_3.txt", "desktop"},
                                         Stretch{"desktop_pad_fuse_1.txt", "desktop"}),
                         [](const testing::TestParamInfo<Stretch>& p) {
                           const std::string name = p.param.script;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
