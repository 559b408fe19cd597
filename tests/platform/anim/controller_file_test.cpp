/*
 * Feeds controller JSON to the parser and checks both ways it can end: an error that tells an
 * asset writer where to look, or a controller with its defaults filled in and its keys in order.
 * The last test loads the real files from the assets folder, so a bad edit to one of them fails
 * here.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/anim/animator_controller.h"

namespace {

TEST(ControllerFile, ErrorsNameTheFileAndTheEntry) {
  struct Case {
    const char* json;
    const char* says;
  };
  // Each text breaks one rule, and the second string is a piece the message must contain. In the
  // case with two keys, the first holds two numbers and the second one, so the error names key 1,
  // counting from 0.
  const Case cases[] = {
      {R"({"states": []})", "needs a list of states"},
      {R"({"states": [{"name": "a"}, {"name": "a"}]})", "two states named 'a'"},
      {R"({"states": [{"name": "a", "type": "dance"}]})", "unknown type 'dance'"},
      {R"({"states": [{"name": "a", "tracks": [{"property": "position", "keys": []}]}]})", "state 'a' track 0"},
      {R"({"states": [{"name": "a", "tracks": [{"property": "position", "keys": [[0, [1, 2]], [1, 3]]}]}]})",
       "key 1: value has 1 numbers"},
      {R"({"states": [{"name": "a", "tracks": [{"property": "scale", "ease": "wobble", "keys": [[0, 1]]}]}]})",
       "unknown ease 'wobble'"},
      {R"({"states": [{"name": "a"}], "transitions": [{"from": "a", "to": "b"}]})", "no state named 'b'"},
      {R"({"states": [{"name": "a"}], "transitions": [{"from": "any", "to": "a",
          "when": [{"parameter": "aksi", "op": "about"}]}]})", "unknown op 'about'"},
      {R"({"parameters": {"aksi": {"type": "long"}}, "states": [{"name": "a"}]})", "parameter 'aksi'"},
      {R"({"states": [{"name": "a"}], "default_state": "b"})", "default_state"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    try {
      engine::parse_controller(nlohmann::json::parse(c.json), "assets/animation/pintu.json");
      // Does not stop the test, so the remaining cases still run.
      ADD_FAILURE() << "accepted a bad controller";
    } catch (const engine::AssetError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find("assets/animation/pintu.json"), std::string::npos) << what;
      EXPECT_NE(what.find(c.says), std::string::npos) << what;
    }
  }
}

TEST(ControllerFile, DurationDefaultsToTheLastKeyOrEvent) {
  auto c = engine::parse_controller(nlohmann::json::parse(R"({"states": [
      {"name": "a", "tracks": [{"property": "scale", "keys": [[0.5, 1], [0, 0]]}], "events": [{"time": 0.8, "method": "m"}]}]})"),
                                    "x.json");
  // No duration is given: the last key is at 0.5 and the event at 0.8, so the later one wins.
  EXPECT_FLOAT_EQ(c->states[0].duration, 0.8f);
  EXPECT_FLOAT_EQ(c->states[0].tracks[0].keys.front().time, 0.f);  // keys sorted by time
}

TEST(ControllerFile, EveryShippedControllerLoads) {
  const std::string dir = std::string(FD_SOURCE_DIR) + "/assets/animation";
  int count = 0;
  for (const auto& f : std::filesystem::directory_iterator(dir)) {
    if (f.path().extension() != ".json") continue;
    SCOPED_TRACE(f.path().string());
    auto c = engine::load_controller_file(f.path().string(), f.path().stem().string());
    EXPECT_FALSE(c->states.empty());
    // The default state's index must lead to a name that can be looked up again.
    EXPECT_GE(c->state_index(c->states[c->default_state].name), 0);
    ++count;
  }
  // Without a minimum, an empty folder would pass with nothing checked.
  EXPECT_GE(count, 5);
}

}  // namespace
