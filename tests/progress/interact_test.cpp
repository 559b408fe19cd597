/*
 * Checks what one press of interact does for each kind of target. A table gives, per row, the
 * preparation, the pointed-at name and the expected changes, and a single test body runs the rows
 * in a fresh scene. Outcomes are read from the dialogue number, slots, tags, stored values and
 * recorded notices. A second, smaller table covers the co-worker's answers, and the tests after it
 * cover timing and sequences of presses.
 */
#include "aksi_player_fixture.h"

namespace {

using uji::AksiPlayerTest;
using T = AksiPlayerTest;

// One row of the interact table: what the story has done before, the name under
// the pointer, and what the press must change.
struct Row {
  // Describes the row for readers. The test name is built from the row index, so this text may
  // hold spaces and commas.
  const char* label;
  const char* nama;
  // Runs after scene start and before the press. Its own notices are dropped, because the
  // transcript is cleared after it.
  void (*siapkan)(T&);
  void (*periksa)(T&);
};

// For rows that need no preparation. The test calls siapkan unconditionally, so a null pointer
// would crash.
void tidak_ada(T&) {}

const Row kRows[] = {
    {"first corpse starts dialogue 0, no search", "body_mayat_3", tidak_ada,
     [](T& t) {
       // The start value of id_dialog is not pinned down here, so the two progress checks do the
       // rest of the work: no search may have begun.
       EXPECT_EQ(t.dialog->id_dialog, 0);
       EXPECT_FALSE(t.p->progressbarnya->active_self());
       EXPECT_FALSE(t.p->lg_mencairkan);
     }},
    {"searchable corpse starts the search", "body_mayat_3", [](T& t) { t.p->untagged_body_mayat("mayat"); },
     [](T& t) {
       // The same corpse as above, but tagged as searchable. The digit in its name becomes
       // id_mayat_yg_diperiksa.
       EXPECT_EQ(t.p->id_bekuan_es, 19);
       EXPECT_EQ(t.p->id_mayat_yg_diperiksa, 3);
       EXPECT_TRUE(t.p->progressbarnya->active_self());
       EXPECT_EQ(t.p->text_keterangan_progress->text, "checking corpse");
     }},
    {"book opens and the monster waits at marker 2", "buku", tidak_ada,
     [](T& t) {
       EXPECT_TRUE(t.p->monster_baru->active_self());
       auto* m = t.p->lokasi_lokasi_monster->child(2);
       // Marker 2 stands at x = 30, away from the other markers, so a wrong index fails the check.
       EXPECT_LT(glm::length(t.p->monster_baru->transform().position() - m->transform().position()), 1e-4);
     }},
    {"book does nothing while the monster hunts", "buku", [](T& t) { t.monster->menemukan_player = true; },
     [](T& t) { EXPECT_FALSE(t.p->monster_baru->active_self()); }},
    {"first kadavirma box starts dialogue 61", "kotak_kadavirma_2", [](T& t) { t.dialog->id_dialog = -1; },
     [](T& t) {
       // The row sets the number to -1 beforehand, so 61 must come from this press. The slot stays
       // empty because the first box is only looked at.
       EXPECT_EQ(t.dialog->id_dialog, 61);
       EXPECT_TRUE(t.p->menemukan_kadavirma);
       EXPECT_EQ(t.slot(1), "item_kosong");
     }},
    {"freezer door starts dialogue 1", "pintu_freezer", tidak_ada, [](T& t) { EXPECT_EQ(t.dialog->id_dialog, 1); }},
    {"frozen secret door answers nothing", "pintu_ruangan_rahasia", tidak_ada,
     [](T& t) { EXPECT_TRUE(t.transcript("notice").empty()); }},
    {"locked secret door without the key", "pintu_ruangan_rahasia", [](T& t) { t.p->pintu_bs_dibuka = true; },
     [](T& t) {
       EXPECT_EQ(t.transcript("notice"), std::vector<std::string>{"*door is locked\nNeed a key to open it"});
     }},
    {"unexamined fuse box starts dialogue 2", "box_sakelar", tidak_ada,
     [](T& t) {
       EXPECT_EQ(t.dialog->id_dialog, 2);
       // Looking at the box also tags the crowbar on the floor.
       EXPECT_EQ(t.p->linggis_di_tanah->tag(), "es");
     }},
    {"first ice block starts dialogue 71", "batu_es_2", tidak_ada,
     [](T& t) { EXPECT_EQ(t.dialog->id_dialog, 71); }},
    {"ice block without the lighter", "batu_es_2", [](T& t) { t.dialog->sudah_melihat_bekuan_es = true; },
     [](T& t) {
       EXPECT_EQ(t.transcript("notice"), std::vector<std::string>{"*not match"});
       // The progress text changes even though the lighter is missing, so lg_mencairkan is the
       // value that shows whether melting began.
       EXPECT_EQ(t.p->text_keterangan_progress->text, "melting the ice");
       EXPECT_FALSE(t.p->lg_mencairkan);
     }},
    {"toolbox without the crowbar", "toolboxnya", tidak_ada,
     [](T& t) { EXPECT_EQ(t.transcript("notice"), std::vector<std::string>{"*not match"}); }},
    {"floor crowbar goes into the lowest free slot", "linggis_di_tanah", [](T& t) { t.isi_slot(1, "item_korek"); },
     [](T& t) {
       // Slot 1 is taken by the lighter, so the search for a free slot ends at 2.
       EXPECT_EQ(t.slot(2), "item_linggis");
       EXPECT_FALSE(t.p->linggis_di_tanah->active_self());
       // The object that brings up the crowbar is renamed by the pickup, and the field still
       // points to it.
       EXPECT_EQ(t.p->Cube_pemuncul_linggis_di_tanah->name(), "TTTTTTTT");
       EXPECT_EQ(t.store().get_int("id_item_player_2"), 0) << "the crowbar is saved later";
     }},
    {"floor crowbar with full slots", "linggis_di_tanah",
     [](T& t) {
       for (int i = 1; i <= 3; ++i) t.isi_slot(i, "item_korek");
     },
     [](T& t) {
       EXPECT_FALSE(t.p->linggis_di_tanah->active_self());
       EXPECT_EQ(t.transcript("notice"), std::vector<std::string>{"*items full"});
     }},
    {"fuse 1 stores checkpoint 2", "skeringnya_di_tanah_1", tidak_ada,
     [](T& t) {
       EXPECT_EQ(t.slot(1), "item_skering_1");
       // Fuse n is stored as item id n + 2, so fuse 1 gives 3 and fuse 3 gives 5.
       EXPECT_EQ(t.store().get_int("id_item_player_1"), 3);
       EXPECT_EQ(t.store().get_int("bekuan_es_1"), 1);
       // A fuse is stored at once with its checkpoint, unlike the crowbar, whose slot entry is
       // still 0 after the pickup.
       EXPECT_EQ(t.store().get_int("cek_point"), 2);
       EXPECT_EQ(t.store().get_int("monster_muncul"), 1);
       EXPECT_EQ(t.transcript("checkpoint"), std::vector<std::string>{"2"});
       EXPECT_TRUE(t.p->cube2x_pemancing_monster->active_self());
     }},
    {"fuse 3 puts the monster before the secret room", "skeringnya_di_tanah_3",
     [](T& t) { t.store().set_int("cek_point", 4); },
     [](T& t) {
       // The row begins at checkpoint 4, so 3 shows that the value is overwritten and not merely
       // raised.
       EXPECT_EQ(t.store().get_int("cek_point"), 3);
       EXPECT_EQ(t.store().get_int("id_item_player_1"), 5);
       EXPECT_EQ(t.p->pintu_ruangan_rahasia->tag(), "terkam");
       EXPECT_EQ(t.p->teralis_1->tag(), "pintu");
       EXPECT_TRUE(t.p->monster_baru->active_self());
     }},
    {"fuse with full slots", "skeringnya_di_tanah_2",
     [](T& t) {
       for (int i = 1; i <= 3; ++i) t.isi_slot(i, "item_korek");
     },
     [](T& t) {
       // With no free slot the fuse stays in the world and no checkpoint is stored, so it can be
       // picked up later.
       EXPECT_TRUE(t.p->skeringnya_di_tanah_2->active_self());
       EXPECT_EQ(t.store().get_int("cek_point"), 0);
       EXPECT_EQ(t.transcript("notice"), std::vector<std::string>{"*items full"});
     }},
    {"grate 2 with the crowbar stores 2", "teralis_2",
     [](T& t) {
       // The picture must be in the slot before pegang chooses it.
       t.isi_slot(1, "item_linggis");
       t.pegang(1);
     },
     [](T& t) {
       // The stored value is the grate's own number, not a plain flag, and the other grate's entry
       // is untouched.
       EXPECT_EQ(t.store().get_int("buka_teralis_2"), 2);
       EXPECT_EQ(t.store().get_int("buka_teralis_1"), 0);
     }},
    {"grate without the crowbar", "teralis_1", tidak_ada,
     [](T& t) {
       EXPECT_EQ(t.store().get_int("buka_teralis_1"), 0);
       EXPECT_EQ(t.transcript("notice"), std::vector<std::string>{"*not match"});
     }},
    {"toolbox with the crowbar opens and frees fuse 2", "toolboxnya",
     [](T& t) {
       // Tagged first so that the change to Untagged can be seen.
       t.p->toolboxnya->set_tag("toolbox");
       t.isi_slot(1, "item_linggis");
       t.pegang(1);
     },
     [](T& t) {
       EXPECT_EQ(t.p->toolboxnya->tag(), "Untagged");
       // Fuse 2 gets its tag only when the toolbox is opened.
       EXPECT_EQ(t.p->skeringnya_di_tanah_2->tag(), "sekering");
       EXPECT_TRUE(t.transcript("notice").empty());
     }},
    {"an empty name does nothing", "", [](T& t) { t.dialog->id_dialog = -1; },
     [](T& t) {
       // -1 is not a dialogue number used in these tests, so finding it unchanged means that
       // nothing was started.
       EXPECT_EQ(t.dialog->id_dialog, -1);
       EXPECT_TRUE(t.transcript("notice").empty());
     }},
};

class Dispatch : public AksiPlayerTest, public ::testing::WithParamInterface<Row> {};

// The order matters: the scene must have started before siapkan changes its state, and the
// transcript is cleared last so that periksa sees the events of the press alone.
TEST_P(Dispatch, Row) {
  const Row& row = GetParam();
  mulai_scene();
  row.siapkan(*this);
  e.transcript().clear();
  tunjuk(row.nama);
  p->interact();
  row.periksa(*this);
}

// Test names may not contain spaces, so row 0 is called row0. Inserting a row shifts the names of
// those after it.
INSTANTIATE_TEST_SUITE_P(Interact, Dispatch, ::testing::ValuesIn(kRows),
                         [](const auto& rij) { return "row" + std::to_string(rij.index); });

struct Temen {
  // Both of these are stored flags, 0 or 1.
  int sekring_3;
  int baca_buku;
  // Expected dialogue number.
  int dialog;
};

class CoWorker : public AksiPlayerTest, public ::testing::WithParamInterface<Temen> {};

// The flags are stored before scene start. One talk also removes the tag from the co-worker.
TEST_P(CoWorker, AnswersByFuse3AndTheBook) {
  const Temen t = GetParam();
  store().set_int("sakelar_yg_terpasang_3", t.sekring_3);
  store().set_int("sudah_baca_buku", t.baca_buku);
  mulai_scene();
  p->temen->set_tag("temen");
  tunjuk("temen");
  p->interact();
  EXPECT_EQ(dialog->id_dialog, t.dialog);
  EXPECT_EQ(p->temen->tag(), "Untagged");
}

// Without fuse 3 the answer is 51 whether or not the book was read. With it, the book decides
// between 52 and 53.
INSTANTIATE_TEST_SUITE_P(Interact, CoWorker,
                         ::testing::Values(Temen{0, 0, 51}, Temen{0, 1, 51}, Temen{1, 0, 52}, Temen{1, 1, 53}));

// Still visible after 27 frames and gone after 33, so the limit of 30 frames lies between with a
// margin of three on either side.
TEST_F(AksiPlayerTest, NoticeShowsForHalfASecond) {
  mulai_scene();
  tunjuk("toolboxnya");
  p->interact();
  EXPECT_TRUE(p->text_not_match->active_self());
  step_seconds(0.45f);
  EXPECT_TRUE(p->text_not_match->active_self());
  step_seconds(0.1f);
  EXPECT_FALSE(p->text_not_match->active_self());
}

// The line goes from 2 to 3, and the button hides itself.
TEST_F(AksiPlayerTest, NextDialogueAdvancesTheLine) {
  mulai_scene();
  dialog->dialog_ke = 2;
  p->fungsi_tombol_next_dialog();
  EXPECT_EQ(dialog->dialog_ke, 3);
  EXPECT_FALSE(p->tombol_next_dialog->active_self());
}

// The checkpoint follows the latest fuse and not the highest number: fuse 2 stores 4, then fuse 3
// replaces it with 3. The fuses fill slots 1 and 2 in the order they were taken.
TEST_F(AksiPlayerTest, Fuse2ThenFuse3StoresCheckpoint4Then3) {
  mulai_scene();
  tunjuk("skeringnya_di_tanah_2");
  p->interact();
  EXPECT_EQ(store().get_int("cek_point"), 4);
  tunjuk("skeringnya_di_tanah_3");
  p->interact();
  EXPECT_EQ(store().get_int("cek_point"), 3);
  EXPECT_EQ(slot(1), "item_skering_2");
  EXPECT_EQ(slot(2), "item_skering_3");
}

}  // namespace
