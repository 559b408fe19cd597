/*
 * Checks that a label under a debug overlay stays hidden by default and becomes visible when the
 * debug_hud setting is "1".
 */
#include "platform/core/settings.h"
#include "platform/ui/ui_visibility.h"
#include "ui_test_support.h"

namespace {

const char* kScene = R"({"objects": [
  {"name": "main", "components": [{"type": "Canvas"}], "children": [
    {"name": "debug_hud", "components": [{"type": "DebugOverlay"}], "children": [
      {"name": "text_test", "components": [{"type": "UiRect", "size_delta": [200, 40]},
        {"type": "Label", "text": "bahasa:0"}]}]}]}
]})";

class DebugOverlay : public uitest::UiTest {};

// The label itself is active and has a size; what hides it is the DebugOverlay on its parent.
TEST_F(DebugOverlay, HiddenFromPlayers) {
  load(kScene);
  EXPECT_FALSE(engine::visibility_of(*e.scene(), obj("text_test"), input->screen_size()));
}

TEST_F(DebugOverlay, ShownWhenAskedFor) {
  // Set before the load, so the overlay starts out with it.
  e.settings().set("debug_hud", "1");
  load(kScene);
  EXPECT_TRUE(engine::visibility_of(*e.scene(), obj("text_test"), input->screen_size()));
}

}  // namespace
