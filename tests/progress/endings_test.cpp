/*
 * Plays the story's endings: taking three kadavirma boxes, attacking the monster, or joining it.
 * Each test starts the scene, triggers one ending through interact or a button, and checks the
 * dialogue number, the objects shown and the transcript. The attack runs as a timed sequence, so
 * its test steps through the delays.
 */
#include "aksi_player_fixture.h"

namespace {

using uji::AksiPlayerTest;

TEST_F(AksiPlayerTest, KadavirmaEndsTheGameAtTheThirdBoxTaken) {
  mulai_scene();
  // wire does not make these boxes, and interact needs objects with these names to hide.
  for (int i = 1; i <= 4; ++i) s->create_object("kotak_kadavirma_" + std::to_string(i));
  p->kosongkan_item_semua();

  tunjuk("kotak_kadavirma_1");
  p->interact();
  EXPECT_EQ(dialog->id_dialog, 61);
  EXPECT_TRUE(s->find_any("kotak_kadavirma_1")->active_self()) << "the first box is only looked at";
  EXPECT_EQ(slot(1), "item_kosong");

  // Begins again at box 1, since the first look left it in place. Box i lands in slot i, and the
  // black panel appears at the third.
  for (int i = 1; i <= 3; ++i) {
    tunjuk("kotak_kadavirma_" + std::to_string(i));
    p->interact();
    EXPECT_FALSE(s->find_any("kotak_kadavirma_" + std::to_string(i))->active_self());
    EXPECT_EQ(slot(i), "item_kadarvirma");
    EXPECT_EQ(p->Panel_hitam_penutup_cerita->active_self(), i == 3);
  }
  EXPECT_EQ(p->jml_item_kadarvirma, 3);
  EXPECT_TRUE(e.transcript().contains("The end"));
}

// The stored 1 must survive even though the slot now shows a box.
TEST_F(AksiPlayerTest, KadavirmaBoxesCannotBeChosenNorSaved) {
  store().set_int("id_item_player_1", 1);
  mulai_scene();
  isi_slot(1, "item_kadarvirma");
  p->fungsi_tombol_pilih_item(1);
  EXPECT_FALSE(p->lagi_tekan_pilih_item);
  p->update_database_item_list();
  EXPECT_EQ(store().get_int("id_item_player_1"), 1) << "the box keeps the value stored before";
}

TEST_F(AksiPlayerTest, HitHimRunsWithoutACrowbarAndShowsTheSacrifice) {
  mulai_scene();
  // Switched on here so that finding it off later proves the sequence did it.
  p->camera_player->set_active(true);
  p->fungsi_tombol_hit_him();
  step_seconds(6.1f);  // 1 + 3 + 1 + 1: the sacrifice begins
  EXPECT_TRUE(p->monster_baru->active_self());
  EXPECT_TRUE(p->camera_persembahan->active_self());
  EXPECT_FALSE(p->camera_player->active_self());
  step_seconds(5.5f + 1.f + 0.5f);
  EXPECT_EQ(dialog->id_dialog, 56);
  EXPECT_TRUE(e.transcript().contains("Join them 56"));
}

// The crowbar is found in slot 2 without being chosen first.
TEST_F(AksiPlayerTest, HitHimRaisesTheCrowbarFromItsSlot) {
  mulai_scene();
  isi_slot(2, "item_linggis");
  p->fungsi_tombol_hit_him();
  step_seconds(0.5f);
  EXPECT_EQ(p->id_item, 1);
  EXPECT_EQ(p->id_item_yg_ditekan, 2);
}

TEST_F(AksiPlayerTest, JoinThemStartsDialogue54) {
  mulai_scene();
  p->fungsi_tombol_join_them();
  EXPECT_EQ(dialog->id_dialog, 54);
  EXPECT_TRUE(e.transcript().contains("Join them 54"));
}

}  // namespace
