// The text size option in the shipped game scenes: the dialogue's letters grow
// by the size's factor and the box grows with them, so that every line of the
// story, in both languages, still stands inside the box at every screen shape.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dialogue/dialog_script.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/input/input.h"
#include "platform/settings/player_settings.h"
#include "platform/ui/label.h"
#include "platform/ui/text_fit.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_system.h"
#include "support/headless_game.h"

namespace {

TEST(TextSize, TheDialogueBoxGrowsSoEveryLineFitsAtEverySize) {
  struct Size {
    const char* name;
    // Whole numbers: 51 is one and a half times 34, and 43 is about one and a quarter times.
    int line_font;  // the line's font size, canvas units
  };
  // Kept in ascending order, because the height check below compares each size with the one before
  // it.
  const Size sizes[] = {{"normal", 34}, {"large", 43}, {"largest", 51}};
  for (const char* scene : {"scene_gamePC", "Scene_fps_fix"})
    for (const engine::Vec2 screen : {engine::Vec2(1280, 720), engine::Vec2(1024, 768), engine::Vec2(2560, 1080)}) {
      // A new game for each pair of scene and screen, so no text size or layout carries over. The
      // screen size is set before the scene loads.
      test::HeadlessGame g;
      auto& settings = g.engine.services().add(std::make_unique<engine::PlayerSettings>());
      g.engine.service<engine::Input>()->set_screen_size(screen);
      g.engine.load_scene_now(scene);
      g.run(0.2);
      engine::GameObject& box = *g.engine.scene()->find_any("panel_dialog");
      auto* line = g.engine.scene()->find_any("Text_dialognya")->get<engine::Label>();
      // An object counts as shown only if all its parents are active, so the whole chain above the
      // line is switched on.
      for (engine::GameObject* o = &line->object(); o; o = o->parent()) o->set_active(true);
      auto* speaker = g.engine.scene()->find_any("Text_nama_orang")->get<engine::Label>();
      engine::Font* font = g.engine.scene()->system<engine::UiSystem>()->default_font(false);
      engine::Font* bold = g.engine.scene()->system<engine::UiSystem>()->default_font(true);
      ASSERT_TRUE(font && bold);
      // Starts at zero, so the first size only needs some height and each later one must be
      // strictly taller.
      float last_height = 0;
      for (const Size& s : sizes) {
        SCOPED_TRACE(std::string(scene) + " " + std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y)) +
                     " " + s.name);
        ASSERT_EQ(settings.set("text_size", s.name), std::nullopt);
        // Lets the new size reach the labels and the layout before the font size and boxes are
        // read.
        g.run(0.05);
        EXPECT_EQ(line->font_size, s.line_font);
        const float height = box.get<engine::UiRect>()->size().y;
        EXPECT_GT(height, last_height) << "the box grows with the text";
        last_height = height;
        // Both boxes are measured once per size. The loops below swap the label's text without
        // running a frame, and text_fits checks each text directly against these measurements.
        const engine::Vec2 line_box = line->object().get<engine::UiRect>()->size();
        const engine::Vec2 speaker_box = speaker->object().get<engine::UiRect>()->size();
        for (const auto& entry : game::naskah::semua()) {
          // Script entries that are not spoken lines have no text to fit.
          if (!entry.baris()) continue;
          for (const char* text : {entry.inggris, entry.indonesia}) {
            line->text = text;
            EXPECT_TRUE(engine::text_fits(*font, *line, line_box)) << "\"" << text << "\" in " << line_box.x << "x" << line_box.y;
          }
          // The speaker's name has its own box and is measured with the bold font, in both
          // languages, since a translated name may be longer.
          for (bool indonesian : {false, true}) {
            speaker->text = entry.pembicara->label(indonesian);
            EXPECT_TRUE(engine::text_fits(*bold, *speaker, speaker_box)) << speaker->text;
          }
        }
      }
    }
}

}  // namespace
