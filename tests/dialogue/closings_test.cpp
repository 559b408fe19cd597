// What the last entry of each dialogue leaves behind: the panel, the task, the
// monster's speed, the stored progress and the scene changes the story needs.
#include <functional>
#include <optional>
#include <string>

#include "support/store_steps.h"
#include "dialog_fixture.h"

namespace {

using uji::DialogScene;

// Plays story dialogues to their last entry and compares what they leave behind with the rows of a
// table. For a row, the loop builds a new DialogScene, wakes the presenter, runs the row's before
// hook and plays the dialogue through. It then checks the task banner, the monster's speed and the
// panel, and hands over to the row's check for what is particular to that ending. Separate tests
// cover store writes, Indonesian texts and two moments in the middle of a dialogue.
struct Closing {
  const char* name;
  int id;
  bool desktop;
  // Without a value, the transcript must hold no task line at all.
  std::optional<std::string> task;  // the last banner text shown, if one is shown
  // True expects the 3.5 that the fixture gave the agent; false expects 0, with the monster still
  // held.
  bool speed_restored;
  // closed also requires ada_dialog to be false. hidden_still_talking requires just a hidden panel
  // here and leaves the line state to the row's check.
  enum Panel { closed, open, hidden_still_talking } panel;  // after the last entry
  // Runs after the presenter has woken and before the first line, so waking cannot overwrite what
  // it sets up.
  std::function<void(DialogScene&)> before;
  std::function<void(DialogScene&)> check;
};

// Fills the hooks a row does not need, since calling an empty std::function throws.
void nothing(DialogScene&) {}

const Closing kClosings[] = {
    {"meeting the co-worker", 51, false, "Find kadavirma", true, Closing::closed, nothing, nothing},
    {"the first corpse", 0, false, "Go back to freezer door", true, Closing::closed, nothing,
     [](DialogScene& t) {
       // The fixture creates the door Untagged, so this tag was given during the run.
       EXPECT_EQ(t.d->pintu_freezer->tag(), "pintu");
       for (auto* body : t.mayat) EXPECT_EQ(body->tag(), "Untagged");
       EXPECT_TRUE(t.player->sudah_cek_mayat_awal);
     }},
    {"the locked door", 1, false, "Find manual door opener", true, Closing::closed,
     [](DialogScene& t) { t.d->pintu_freezer->set_tag("pintu"); },
     [](DialogScene& t) {
       // The before hook tagged the door "pintu". Without that the check would hold from the
       // start, because fixture objects begin Untagged.
       EXPECT_EQ(t.d->pintu_freezer->tag(), "Untagged");
       EXPECT_EQ(t.d->sakelar->tag(), "sakelar");
     }},
    {"the fuse box, no crowbar", 2, false, "Find a tool to open the box", true, Closing::closed, nothing,
     [](DialogScene& t) {
       EXPECT_TRUE(t.d->bisa_buka_sakelar);
       EXPECT_TRUE(t.d->Cube_pemuncul_monster->active_self());
       // The slots hold item_kosong here. The next row puts item_linggis in slot 2 and gets a
       // different task from the same dialogue.
       EXPECT_FALSE(t.d->punya_linggis);
     }},
    {"the fuse box, crowbar picked up during it", 2, false, "Use crowbar to open the box", true, Closing::closed,
     [](DialogScene& t) { t.hold(2, "item_linggis"); },
     [](DialogScene& t) { EXPECT_TRUE(t.d->punya_linggis); }},
    {"the monster's noise (touch)", 72, false, std::nullopt, true, Closing::closed,
     [](DialogScene& t) { t.character->walkingSpeed = 7.5f; },
     [](DialogScene& t) { EXPECT_EQ(t.character->walkingSpeed, 4.f); }},
    {"the monster's noise (desktop)", 72, true, std::nullopt, true, Closing::closed,
     [](DialogScene& t) { t.first_person->MoveSpeed = 6.f; },
     [](DialogScene& t) {
       EXPECT_TRUE(t.first_person->bisa_gerak);
       // The hook set 6 beforehand, so reading 4 shows that the value was rewritten during the
       // dialogue.
       EXPECT_EQ(t.first_person->MoveSpeed, 4.f);
     }},
    {"the empty fuse box", 3, false, "Find 3 fuses", true, Closing::closed, nothing,
     [](DialogScene& t) {
       EXPECT_EQ(t.store().get_int("cek_point"), 1);
       EXPECT_EQ(t.store().get_int("monster_muncul"), 1);
       // Comparing the whole list also catches a checkpoint that is announced twice.
       EXPECT_EQ(t.transcript("checkpoint"), std::vector<std::string>{"1"});
     }},
    {"the first ice block", 71, false, std::nullopt, true, Closing::closed, nothing,
     [](DialogScene& t) {
       EXPECT_EQ(t.store().get_int("sudah_melihat_bekuan_es"), 1);
       EXPECT_TRUE(t.d->sudah_melihat_bekuan_es);
     }},
    {"outside, book not read", 52, false, "Find kadavirma", false, Closing::closed, nothing,
     [](DialogScene& t) {
       EXPECT_FALSE(t.d->monster_baru->active_self());
       EXPECT_FALSE(t.d->map_besar->active_self());
       EXPECT_TRUE(t.d->map_kecil->active_self());
       EXPECT_FALSE(t.d->isi_freezer_room->active_self());
       // The fixture keeps no pointer to this object, so it is looked up by name; find_any also
       // returns objects that are inactive.
       EXPECT_FALSE(t.s->find_any("Cube_penutup_pintu_freezer")->active_self());
     }},
    {"the kadavirma boxes", 61, false, "Take all kadavirma", false, Closing::closed, nothing, nothing},
    {"outside, book read (touch)", 53, false, std::nullopt, false, Closing::open, nothing,
     [](DialogScene& t) {
       EXPECT_FALSE(t.d->ada_dialog);
       EXPECT_FALSE(t.d->bg_dialog->active_self());
       EXPECT_TRUE(t.d->bg_dialog_pilihan->active_self());
       EXPECT_EQ(t.d->Text_judul_what_you_choose->text, "What you choose ?");
       EXPECT_EQ(t.d->Text_join_them->text, "Join Them");
       EXPECT_EQ(t.d->Text_hit_him->text, "Hit Him");
       EXPECT_FALSE(t.player->memilih_ending);
       // These 120 frames give a delayed next button two seconds to show up before the check.
       t.step(120);
       EXPECT_FALSE(t.d->tombol_next_dialog->active_self()) << "only the two choices go on";
     }},
    {"outside, book read (desktop)", 53, true, std::nullopt, false, Closing::open, nothing,
     [](DialogScene& t) {
       EXPECT_EQ(t.d->Text_join_them->text, "[Y] Join Them");
       EXPECT_EQ(t.d->Text_hit_him->text, "[N] Hit Him");
       EXPECT_TRUE(t.player->memilih_ending) << "keys Y and N choose";
     }},
    {"joining the cult", 54, false, std::nullopt, false, Closing::open, nothing,
     [](DialogScene& t) {
       EXPECT_FALSE(t.d->ada_dialog);
       EXPECT_FALSE(t.d->bg_dialog->active_self());
     }},
    {"the agent's flash", 55, false, std::nullopt, false, Closing::open, nothing,
     [](DialogScene& t) {
       EXPECT_TRUE(t.d->ada_dialog) << "the flash covers the panel without closing it";
       EXPECT_TRUE(t.d->Panel_putih_flash->active_self());
       EXPECT_EQ(t.d->Panel_putih_flash->get<engine::Animator>()->get_int("aksi"), 1);
       EXPECT_EQ(t.d->str_text_ending, "Ending 3/3");
       EXPECT_EQ(t.d->Text_pesan_game_over->text, "\"I don't remember what happened that day\"");
     }},
    {"after hitting him", 56, false, std::nullopt, false, Closing::hidden_still_talking, nothing,
     [](DialogScene& t) {
       EXPECT_TRUE(t.d->ada_dialog) << "the panel goes, the line state stays";
       EXPECT_EQ(t.d->str_text_ending, "Ending 2/3");
       EXPECT_EQ(t.d->Text_pesan_game_over->text, "\"Don't f*ck with me !\"");
     }},
};

TEST(DialogClosings, EachDialogueLeavesTheStoryReadyForItsNextStep) {
  for (const Closing& c : kClosings) {
    SCOPED_TRACE(c.name);
    // A new engine and store for each row keep the tags, speeds and stored keys of one ending out
    // of the next.
    DialogScene t({c.desktop, false});
    t.wake();
    c.before(t);
    t.play_through(c.id);
    const auto tasks = t.transcript("task");
    if (c.task) {
      // Fatal because back() on an empty vector is undefined.
      ASSERT_FALSE(tasks.empty());
      EXPECT_EQ(tasks.back(), *c.task);
      EXPECT_TRUE(t.d->bg_task->active_self());
    } else {
      EXPECT_TRUE(tasks.empty());
    }
    EXPECT_EQ(t.nav_monster->speed, c.speed_restored ? 3.5f : 0.f);
    EXPECT_EQ(t.d->panel_dialog->active_self(), c.panel == Closing::open);
    if (c.panel == Closing::closed) {
      EXPECT_FALSE(t.d->ada_dialog);
    }
    c.check(t);
  }
}

// Only the closings listed above write the store; the lines never do.
TEST(DialogClosings, OnlyTheFuseBoxAndTheIceWriteProgress) {
  // Dialogues 3 and 71 are left out because their closings do write the store, as their table rows
  // check.
  for (int id : {51, 0, 1, 2, 72, 52, 61, 53, 54}) {
    DialogScene t;
    t.wake();
    // Taken after waking, so the language key and anything stored at creation are part of the
    // baseline.
    const auto before = t.store().dump();
    t.play_through(id);
    EXPECT_EQ(t.store().dump(), before) << "dialogue " << id;
  }
}

// The fuse box's closing stores checkpoint 1, the monster and the slots as
// one step: a kill never leaves some of them written.
TEST(DialogClosings, AClosingThatWritesSeveralKeysStoresThemAllOrNothing) {
  DialogScene t;
  t.wake();
  // The watch starts after waking, so it hears the dialogue's writes and not those of the setup.
  test::StepWatch watch(t.store());
  t.play_through(3);
  // With fewer than two writes, whole() would say nothing about several keys being stored
  // together.
  EXPECT_GE(watch.writes_heard(), 2);
  EXPECT_TRUE(watch.whole());
  EXPECT_EQ(t.store().get_int("cek_point"), 1);
  EXPECT_EQ(t.store().get_int("monster_muncul"), 1);
}

TEST(DialogClosings, IndonesianTasksAndChoices) {
  DialogScene t({false, true});
  t.wake();
  t.play_through(0);
  EXPECT_EQ(t.transcript("task").back(), "Kembali ke pintu masuk");
  // A second dialogue can follow in the same scene because start() puts dialog_ke back to 0.
  t.play_through(53);
  EXPECT_EQ(t.d->Text_judul_what_you_choose->text, "Apa pilihanmu ?");
  EXPECT_EQ(t.d->Text_join_them->text, "Ikut bergabung");
  EXPECT_EQ(t.d->Text_hit_him->text, "Pukul dia");

  DialogScene pc({true, true});
  pc.wake();
  pc.play_through(53);
  EXPECT_EQ(pc.d->Text_join_them->text, "[Y] Ikut bergabung");
  EXPECT_EQ(pc.d->Text_hit_him->text, "[N] Pukul dia");
}

TEST(DialogClosings, TheFlashSentenceDiffersByEditionInIndonesian) {
  for (bool desktop : {false, true}) {
    DialogScene t({desktop, true});
    t.wake();
    t.play_through(55);
    // The desktop sentence differs in wording and also has a space before its closing quote, so
    // the comparison has to be exact.
    EXPECT_EQ(t.d->Text_pesan_game_over->text, desktop ? "\"Saya tidak ingat apapun yang terjadi di hari itu \""
                                                       : "\"Saya tidak mengingat apa-apa yang terjadi di hari itu\"");
  }
}

TEST(DialogLines, TheCoWorkerTurnsHisHeadAtHisFirstLine) {
  DialogScene t;
  t.wake();
  t.temen->HeadAim_temen->weight = 0.f;
  t.start(51);
  EXPECT_EQ(t.temen->HeadAim_temen->weight, 0.f);
  t.until_next_button();
  t.next();
  EXPECT_EQ(t.temen->HeadAim_temen->weight, 1.f);
}

TEST(DialogLines, TheAgentTurnsToThePlayerOneAndAQuarterSecondsAfterLine16) {
  DialogScene t;
  t.wake();
  t.d->id_dialog = 55;
  t.d->dialog_ke = 16;
  t.d->ini_dialognya();
  EXPECT_TRUE(t.d->is_invoking("invoke_munculkan_flash_mib"));
  // 1.2 s is 72 frames and the 0.1 s below adds 6. The 1.25 s delay is 75 frames, so the call is
  // still pending at 72 and has run by 78.
  t.step_seconds(1.2);
  EXPECT_TRUE(t.d->is_invoking("invoke_munculkan_flash_mib"));
  t.step_seconds(0.1);
  EXPECT_FALSE(t.d->is_invoking("invoke_munculkan_flash_mib"));
}

}  // namespace
