// Letter-by-letter typing, the delayed next button and the pause.
#include <algorithm>

#include "dialog_fixture.h"

namespace {

using uji::DialogScene;

TEST(DialogTyping, OneCharacterPerFrameThenTheNextButtonAfterThreeQuarters) {
  DialogScene t;
  t.wake();
  t.start(51);  // "Excuse me, Sir": 14 characters
  EXPECT_EQ(t.d->Text_nama_orang->text, "Me:");
  EXPECT_FALSE(t.d->tombol_next_dialog->active_self());

  // start() itself types nothing: 13 frames give 13 characters, and the 14th frame completes the
  // line and schedules the next button in that same frame.
  t.step(13);
  EXPECT_EQ(t.d->Text_dialognya->text, "Excuse me, Si");
  EXPECT_FALSE(t.d->is_invoking("invoke_jeda_dialog"));
  t.step();
  EXPECT_EQ(t.d->Text_dialognya->text, "Excuse me, Sir");
  EXPECT_TRUE(t.d->is_invoking("invoke_jeda_dialog"));

  // 0.75 s = 45 frames; the delayed call is stepped after the frame's updates.
  t.step(44);
  EXPECT_FALSE(t.d->tombol_next_dialog->active_self());
  t.step();
  EXPECT_TRUE(t.d->tombol_next_dialog->active_self());
  EXPECT_TRUE(t.d->ada_dialog) << "the line stays up until a closing clears it";
}

TEST(DialogTyping, EachLineSchedulesTheNextButtonExactlyOnce) {
  DialogScene t;
  t.wake();
  t.start(0);
  int scheduled = 0;
  bool was = false;
  for (int i = 0; i < 300; ++i) {
    t.step();
    const bool now = t.d->is_invoking("invoke_jeda_dialog");
    // Counts the moments when the call goes from not pending to pending. The 300 frames are five
    // seconds, while the line and its delay need about 59 frames, so a repeat after the first call
    // had run would raise the count to 2.
    if (now && !was) ++scheduled;
    was = now;
  }
  EXPECT_EQ(scheduled, 1);
  EXPECT_TRUE(t.d->tombol_next_dialog->active_self());
  EXPECT_FALSE(t.d->is_invoking("invoke_jeda_dialog"));
}

TEST(DialogTyping, APairWithoutAnEntryRetypesThePreviousLine) {
  DialogScene t;
  t.wake();
  t.start(0);
  t.until_next_button();
  t.d->dialog_ke = 40;  // no such line
  t.d->ini_dialognya();
  EXPECT_FALSE(t.d->tombol_next_dialog->active_self());
  EXPECT_EQ(t.d->str_dialog, "What is this ?");
  t.step();
  EXPECT_EQ(t.d->Text_dialognya->text, "W") << "typed again from its first character";
  const int frames = t.until_next_button();
  // Typing takes 14 frames and the delay 45, less the one frame already stepped above: 58.
  EXPECT_EQ(frames, 14 + 45 - 1);
  EXPECT_EQ(t.d->Text_dialognya->text, "What is this ?");
  EXPECT_EQ(t.transcript("dialogue").size(), 1u) << "a retyped line is not a new story line";
}

TEST(DialogTyping, PauseFreezesTypingAndTheNextButton) {
  DialogScene t;
  t.wake();
  t.start(0);
  // Five frames type "What " with its space. The 120 paused frames must add nothing, so nine more
  // after resuming complete the 14 characters.
  t.step(5);
  t.d->fungsi_tombol_pause();
  EXPECT_TRUE(t.d->Panel_pause->active_self());
  t.step(120);
  EXPECT_EQ(t.d->Text_dialognya->text, "What ");
  t.d->fungsi_tombol_pause_continue();
  EXPECT_FALSE(t.d->Panel_pause->active_self());
  t.step(9);
  EXPECT_EQ(t.d->Text_dialognya->text, "What is this ?");

  t.d->fungsi_tombol_pause();  // the 0.75 s wait for the next button is frozen too
  t.step(200);
  EXPECT_FALSE(t.d->tombol_next_dialog->active_self());
  t.d->fungsi_tombol_pause_continue();
  // The line was finished just before this pause, so the full 45 frames of delay are still to run,
  // although 200 frames passed meanwhile.
  t.step(45);
  EXPECT_TRUE(t.d->tombol_next_dialog->active_self());
}

// The scenes type one character per frame; a slower pace must still finish the
// line and bring the next button, or the game would be stuck on it.
TEST(DialogTyping, ASlowerPaceStillCompletesTheLine) {
  for (float per_character : {0.f, 0.01f, 0.05f, 0.2f}) {
    DialogScene t;
    // Set before wake(), so the pace is in place when the scene is created.
    t.d->time_perkata = per_character;
    t.wake();
    t.start(0);
    const int frames = t.until_next_button(5000);
    EXPECT_TRUE(t.d->tombol_next_dialog->active_self()) << per_character;
    EXPECT_TRUE(t.d->ada_dialog) << per_character;
    EXPECT_EQ(t.d->Text_dialognya->text, "What is this ?") << per_character;
    // Fourteen characters have 13 gaps between them, and a gap cannot be shorter than a frame. At
    // 0.2 s this gives 2.6 s of typing and 3.35 s in all, about 201 frames, far below the limit of
    // 5000.
    const float typing = std::max(per_character, uji::kFrame) * 13;
    EXPECT_NEAR(frames * uji::kFrame, typing + 0.75f, 2.5f * std::max(per_character, uji::kFrame)) << per_character;
  }
}

TEST(DialogTyping, TheMonsterStandsStillFromTheFirstLine) {
  DialogScene t;
  t.wake();
  t.start(0);
  EXPECT_EQ(t.nav_monster->speed, 0.f);
  EXPECT_EQ(t.d->kec_awal_monster, 3.5f);
  // The monster's speed is 0 by now, so saving it again on a later line would replace 3.5 with 0
  // and the monster would stay still after the dialogue.
  t.next();  // later lines save nothing
  EXPECT_EQ(t.d->kec_awal_monster, 3.5f);
}

TEST(DialogTyping, ADialogueStartedWhileTheMonsterIsStoppedRestoresZero) {
  DialogScene t;
  t.wake();
  t.nav_monster->speed = 0.f;
  // Playing to the end puts back the saved speed. Here that is 0, so a monster that was already
  // standing must not be set moving by a fixed default.
  t.play_through(0);
  EXPECT_EQ(t.d->kec_awal_monster, 0.f);
  EXPECT_EQ(t.nav_monster->speed, 0.f);
}

TEST(DialogPanel, OpeningHidesTheInteractControlAndStopsTheDesktopPlayer) {
  for (bool desktop : {false, true}) {
    DialogScene t({desktop, false});
    t.wake();
    // Set to true first, so that the desktop check shows the panel taking movement away. Closing
    // the panel must give back what opening it took: movement on desktop, the interact button on
    // touch, and the prompt text in both.
    t.first_person->bisa_gerak = true;
    t.d->munculkan_panel_dialog(true);
    EXPECT_TRUE(t.d->panel_dialog->active_self());
    EXPECT_TRUE(t.d->bg_dialog->active_self());
    EXPECT_EQ(t.d->text_interact->text, "");
    if (desktop) {
      EXPECT_FALSE(t.first_person->bisa_gerak);
    } else {
      EXPECT_FALSE(t.d->tombol_2x_interact->active_self());
    }

    t.d->munculkan_panel_dialog(false);
    EXPECT_FALSE(t.d->ada_dialog);
    EXPECT_FALSE(t.d->panel_dialog->active_self());
    EXPECT_EQ(t.d->text_interact->text, desktop ? "[E] Interact" : "Interact");
    if (desktop) {
      EXPECT_TRUE(t.first_person->bisa_gerak);
    } else {
      EXPECT_TRUE(t.d->tombol_2x_interact->active_self());
    }
  }
}

}  // namespace
