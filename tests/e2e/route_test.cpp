// The bot's route table: every route starts in the menu with the chosen
// language and ends on its own ending; only the steps the bot knows appear.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/bot/route.h"
#include "app/bot/verbs.h"

namespace {

using app::bot::route;
using app::bot::Step;


struct RouteCase {
  const char* name;
  const char* ending;
  bool reads_book;
  bool dies;
};

// The language the menu step chooses.
std::string language_button(const std::vector<Step>& steps) {
  for (const Step& s : steps)
    if (s.verb == "button" && (s.arg == "tombol_inggris" || s.arg == "tombol_indonesia")) return s.arg;
  return "";
}

class Routes : public ::testing::TestWithParam<RouteCase> {};

TEST_P(Routes, GoFromTheMenuToTheirEnding) {
  const auto& c = GetParam();
  const auto steps = route(c.name, false);
  ASSERT_TRUE(steps);
  EXPECT_EQ(steps->front().verb, "scene");
  EXPECT_EQ(language_button(*steps), "tombol_inggris");
  EXPECT_EQ(steps->back().verb, "ending");
  EXPECT_EQ(steps->back().arg, c.ending);
  for (const Step& s : *steps) EXPECT_TRUE(app::bot::verb_named(s.verb)) << s.verb;
  const auto has = [&](const char* verb) {
    return std::any_of(steps->begin(), steps->end(), [&](const Step& s) { return s.verb == verb; });
  };
  EXPECT_EQ(has("book"), c.reads_book);
  EXPECT_EQ(has("die"), c.dies);
}

INSTANTIATE_TEST_SUITE_P(Table, Routes,
                         ::testing::Values(RouteCase{"ending1", "1", false, false},
                                           RouteCase{"ending2", "2", true, false},
                                           RouteCase{"ending3", "3", true, false},
                                           RouteCase{"death", "1", false, true}));

TEST(Routes, LanguageButtonFollowsTheChoiceAndUnknownRoutesHaveNone) {
  EXPECT_EQ(language_button(*route("ending1", true)), "tombol_indonesia");
  EXPECT_FALSE(route("ending4", false));
}

// The monster may take the player only after checkpoint 2 has been stored.
TEST(Routes, DeathComesAfterCheckpoint2IsStored) {
  const auto steps = *route("death", false);
  const auto die = std::find_if(steps.begin(), steps.end(), [](const Step& s) { return s.verb == "die"; });
  const auto stored = std::find_if(steps.begin(), steps.end(),
                                   [](const Step& s) { return s.verb == "wait_checkpoint" && s.arg == "2"; });
  ASSERT_NE(die, steps.end());
  EXPECT_LT(stored - steps.begin(), die - steps.begin());
}

}  // namespace
