// Key hints name the controller's button for the same action, from the
// controller layout, keeping the rest of the text and its brackets.
#include <gtest/gtest.h>

#include "player/ControlHint.h"

namespace {

TEST(ControlHint, TheKeysWordBecomesThePadControlStandingForTheKey) {
  struct Case {
    const char* key;
    const char* shown_as;
    bool in_menu;
    const char* text;
    const char* for_pad;
  };
  const Case cases[] = {
      {"e", "E", false, "E  INTERACT", "A  INTERACT"},  // the E inside INTERACT stays
      {"e", "E", false, "E  INTERAKSI", "A  INTERAKSI"},
      {"e", "[E]", false, "[E] Interact", "[A] Interact"},
      {"left shift", "SHIFT", false, "SHIFT  RUN", "L3  RUN"},
      {"1", "1 2 3", false, "1 2 3  ITEMS", "D-pad  ITEMS"},
      {"space", "SPACE", false, "SPACE", "X"},
      {"return", "Enter", false, "Tekan Enter untuk lanjut", "Tekan A untuk lanjut"},
      {"escape", "[ESC]", true, "[ESC]", "[B]"},  // in a menu B is back; Start also works, B comes first
      {"return", "[ENTER]", true, "[ENTER]", ""},  // in a menu A presses the focused button: no hint
      {"e", "E", false, "", ""},                  // the caption is blank while nothing is in reach
      {"f", "F", false, "F  FLY", ""},            // no pad control for it
  };
  for (const Case& c : cases) {
    game::ControlHint hint;
    hint.key = c.key;
    hint.shown_as = c.shown_as;
    hint.in_menu = c.in_menu;
    EXPECT_EQ(hint.for_pad(c.text), c.for_pad) << c.text;
  }
}

}  // namespace
