/*
 * Follows the fuse box from its padlock to the lever, and the secret door with its key. A press
 * goes through interact with an item in the hand, and a latch on the controller refuses a second
 * use until the release is called. Pictures, lamps and store entries change at once, while the
 * interaction count follows about half a second later. Tests therefore release and wait between
 * stages. The lamps are checked by the names of their materials.
 */
#include "aksi_player_fixture.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "support/store_steps.h"

namespace {

using uji::AksiPlayerTest;

// Adds the lamp renderer and its six materials, which must be set before a fuse is fitted.
class FuseBox : public AksiPlayerTest {
 public:
  void SetUp() override {
    AksiPlayerTest::SetUp();
    for (int i = 0; i < 6; ++i) {
      auto m = std::make_unique<engine::Material>();
      // Indices 0 to 2 become the unlit lamps 1 to 3, and 3 to 5 the lit ones: i = 4 gives
      // lampu_nyala_2.
      m->name = i < 3 ? "lampu_mati_" + std::to_string(i + 1) : "lampu_nyala_" + std::to_string(i - 2);
      materials_.push_back(std::move(m));
    }
    p->mesh_lampu_skering = &obj("lampu_skering")->add<engine::MeshRenderer>();
    // The renderer starts with the three unlit materials. Fitting fuse n replaces entry n - 1,
    // which is why lampu(1) is the lamp of fuse 2.
    p->mesh_lampu_skering->materials = {materials_[0].get(), materials_[1].get(), materials_[2].get()};
    p->material_lampu_skering_nyala_1 = materials_[3].get();
    p->material_lampu_skering_nyala_2 = materials_[4].get();
    p->material_lampu_skering_nyala_3 = materials_[5].get();
  }
  // One press and release of the interact control on the fuse box.
  void tekan_sakelar() {
    // Leaves the control pressed: sekali stays true until the test calls fungsi_tombol_up_interak.
    // Calling this twice in a row therefore counts as one long press.
    tunjuk("box_sakelar");
    p->interact();
  }
  std::string lampu(size_t i) const { return p->mesh_lampu_skering->materials.at(i)->name; }
  // Brings the box to the stage where fuses fit: padlock off, latch released, and the stored count
  // at 1 after the 0.6 s wait. It starts the scene itself, so a test must not call mulai_scene as
  // well, and the crowbar is still in the hand afterwards.
  void buka_kotak() {
    mulai_scene();
    dialog->bisa_buka_sakelar = true;
    isi_slot(1, "item_linggis");
    pegang(1);
    tekan_sakelar();
    p->fungsi_tombol_up_interak();
    step_seconds(0.6f);
  }

  // Owns the materials that the renderer and the controller point to.
  std::vector<std::unique_ptr<engine::Material>> materials_;
};

// The first use hides the padlock and sets the latch. The second is refused with a notice and must
// not raise the count, which ends at 1 and not 2.
TEST_F(FuseBox, CrowbarOpensThePadlockOncePerPress) {
  mulai_scene();
  dialog->bisa_buka_sakelar = true;
  isi_slot(1, "item_linggis");
  pegang(1);
  tekan_sakelar();
  EXPECT_FALSE(p->gembok_sakelar->active_self());
  EXPECT_TRUE(p->sekali);
  tekan_sakelar();  // the same press again
  EXPECT_EQ(transcript("notice"), std::vector<std::string>{"*not match"});
  EXPECT_EQ(store().get_int("id_interaksi_sakelar"), 0) << "counted half a second later";
  step_seconds(0.6f);
  EXPECT_EQ(store().get_int("id_interaksi_sakelar"), 1);
  EXPECT_EQ(p->id_interaksi_sakelar, 1);
  EXPECT_EQ(dialog->id_dialog, 3);
  EXPECT_EQ(p->body_mayat_4->tag(), "mayat");
  EXPECT_EQ(p->batu_es_2->tag(), "es");
  EXPECT_TRUE(p->sudah_cek_mayat_awal);
  p->fungsi_tombol_up_interak();
  EXPECT_FALSE(p->sekali);
}

// A held item is not enough: the lighter leaves the padlock in place.
TEST_F(FuseBox, PadlockRefusesAnyOtherItem) {
  mulai_scene();
  dialog->bisa_buka_sakelar = true;
  isi_slot(1, "item_korek");
  pegang(1);
  tekan_sakelar();
  EXPECT_TRUE(p->gembok_sakelar->active_self());
  EXPECT_EQ(transcript("notice"), std::vector<std::string>{"*not match"});
}

// Fuse 2 goes in while no other fuse is fitted, so the stored checkpoint falls from 4 to 1.
TEST_F(FuseBox, Fuse2FirstLightsTheRedLampAndLowersTheCheckpointTo1) {
  buka_kotak();
  store().set_int("cek_point", 4);
  isi_slot(2, "item_skering_2");
  pegang(2);
  // Fuse 2 has item id 4. Checking it here separates a failed pick from a failed fitting.
  ASSERT_EQ(p->id_item, 4);
  // Drops the events of the opening stage, so the exact lists below hold just what these presses
  // produce.
  e.transcript().clear();
  tekan_sakelar();
  EXPECT_EQ(lampu(0), "lampu_mati_1");
  EXPECT_EQ(lampu(1), "lampu_nyala_2");
  EXPECT_EQ(lampu(2), "lampu_mati_3");
  EXPECT_TRUE(p->Point_Light_merah->active_self());
  EXPECT_FALSE(p->Point_Light_hijau->active_self());
  EXPECT_TRUE(p->skering_2->active_self());
  EXPECT_EQ(store().get_int("sakelar_yg_terpasang_2"), 1);
  EXPECT_EQ(store().get_int("cek_point"), 1);
  EXPECT_EQ(transcript("checkpoint"), std::vector<std::string>{"1"});
  EXPECT_EQ(slot(2), "item_kosong");
  EXPECT_EQ(store().get_int("id_item_player_2"), 0);

  tekan_sakelar();  // still the same press: refused
  EXPECT_EQ(transcript("notice"), std::vector<std::string>{"*not match"});
  step_seconds(0.6f);
  // The slot was emptied at once, but the hand is cleared with the delayed step that also raises
  // the count to 2.
  EXPECT_EQ(p->id_item, 0);
  EXPECT_EQ(store().get_int("id_interaksi_sakelar"), 2);
}

// The slot emptied, the fuse fitted and the checkpoint: one transaction, so a
// kill can never leave the fuse gone from the slot and not in the box.
TEST_F(FuseBox, FittingAFuseIsStoredAllOrNothing) {
  buka_kotak();
  store().set_int("cek_point", 4);
  isi_slot(2, "item_skering_2");
  pegang(2);
  // Created after the preparation, so it hears the writes of the fitting and not those of the
  // setup.
  test::StepWatch watch(store());
  tekan_sakelar();
  // At least three writes are expected: the emptied slot, the fitted fuse and the checkpoint.
  EXPECT_GE(watch.writes_heard(), 3);
  EXPECT_TRUE(watch.whole());
  EXPECT_EQ(store().get_int("sakelar_yg_terpasang_2"), 1);
  EXPECT_EQ(store().get_int("id_item_player_2"), 0);
}

// Fuses 1 and 2 are written to the store after scene start, yet the count reaches 3, so fitting
// takes the earlier fuses from the store. With all three in place the checkpoint stays at 3.
TEST_F(FuseBox, ThirdFuseKeepsTheCheckpointAndThenTheLeverOpensTheDoor) {
  buka_kotak();
  store().set_int("sakelar_yg_terpasang_1", 1);
  store().set_int("sakelar_yg_terpasang_2", 1);
  store().set_int("cek_point", 3);
  isi_slot(2, "item_skering_3");
  pegang(2);
  tekan_sakelar();
  // Without this release the next press would be refused by the latch and the lever would not
  // move.
  p->fungsi_tombol_up_interak();
  EXPECT_EQ(store().get_int("cek_point"), 3);
  EXPECT_EQ(p->jml_sekring_terpasang, 3);
  step_seconds(0.6f);

  tekan_sakelar();
  EXPECT_TRUE(p->sekring_sudah_komplit);
  EXPECT_TRUE(p->Cube_penutup_pintu_freezer_luar->active_self());
  EXPECT_TRUE(monster->menemukan_player);
  // Marker 3 is the one at x = 40. The distance check allows for rounding.
  auto* marker = p->lokasi_lokasi_monster->child(3);
  EXPECT_LT(glm::length(p->monster_baru->transform().position() - marker->transform().position()), 1e-4);
}

// buka_kotak leaves the crowbar held, so this press offers it to a box that now wants a fuse. The
// latch is set, but the count stays at 1.
TEST_F(FuseBox, WrongItemInTheOpenBoxIsRefused) {
  buka_kotak();
  tekan_sakelar();  // the crowbar is still in the hand
  EXPECT_EQ(transcript("notice").back(), "*not match");
  EXPECT_TRUE(p->sekali);
  EXPECT_EQ(store().get_int("id_interaksi_sakelar"), 1);
}

// Using the key takes it from slot and store at once, while pintu_terkunci changes only after the
// delay. The door therefore needs a second interact to open.
TEST_F(FuseBox, KeyUnlocksTheSecretDoorAndTheNextUseOpensIt) {
  mulai_scene();
  p->pintu_bs_dibuka = true;
  isi_slot(1, "item_kunci");
  pegang(1);
  tunjuk("pintu_ruangan_rahasia");
  p->interact();
  EXPECT_TRUE(p->kunci_di_pintu->active_self());
  EXPECT_EQ(slot(1), "item_kosong");
  EXPECT_EQ(store().get_int("pintu_ruangan_rahasia_tidak_terkunci"), 1);
  EXPECT_EQ(store().get_int("id_item_player_1"), 0);
  EXPECT_TRUE(p->pintu_terkunci) << "unlocked half a second later, not opened";
  step_seconds(0.6f);
  EXPECT_FALSE(p->pintu_terkunci);

  // Set by hand here. In play, picking up fuse 3 gives the door this tag.
  p->pintu_ruangan_rahasia->set_tag("terkam");
  p->interact();
  EXPECT_TRUE(monster->menemukan_player) << "opening it while the monster waits gives the player away";
}

}  // namespace
