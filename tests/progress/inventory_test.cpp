/*
 * Drives the player's inventory: tests fill slots by item name, choose one through a button
 * method, the keyboard or the shoulder-button walk, step simulated time and then read the held id,
 * the hand animator and the visible hand objects. Slot numbers 1 to 3 and item ids are separate:
 * the crowbar is item 1 and the lighter item 2 whatever slot they lie in. A choice starts a hand
 * movement that needs time, so a check made before a step sees the change under way, and another
 * choice made then is refused.
 */
#include "aksi_player_fixture.h"
#include "platform/anim/animator.h"
#include "platform/input/input.h"

namespace {

using uji::AksiPlayerTest;

class Inventory : public AksiPlayerTest {
 public:
  void SetUp() override {
    AksiPlayerTest::SetUp();
    // The animator is created and wired to the player before mulai_scene(), so the scene starts
    // with a hand it can drive.
    hand = &p->tangan->add<engine::Animator>();
    p->anim_cc_tangan = hand;
    mulai_scene();
  }
  engine::Animator* hand = nullptr;
};

TEST_F(Inventory, ChoosingASlotRaisesItsItemAndAChangeRefusesChoices) {
  isi_slot(2, "item_korek");
  isi_slot(3, "item_linggis");
  // The argument is a slot, while id_item is an item id. Both are 2 here only because the lighter
  // lies in slot 2; the crowbar in slot 3 gives id 1 below.
  p->fungsi_tombol_pilih_item(2);
  EXPECT_EQ(p->id_item, 2);
  EXPECT_TRUE(p->korek_tangan->active_self());
  EXPECT_EQ(hand->get_int("aksi"), 1);
  EXPECT_EQ(p->image_border_2->sprite->name, "border_kuning");
  p->fungsi_tombol_pilih_item(3);  // refused while the hand moves
  EXPECT_EQ(p->id_item_yg_ditekan, 2);
  step_seconds(0.4f);
  EXPECT_FALSE(p->lagi_tekan_pilih_item);

  // With an item up, the hand goes down and comes back with the new one.
  p->fungsi_tombol_pilih_item(3);
  EXPECT_EQ(hand->get_int("aksi"), 2);
  EXPECT_EQ(p->image_border_2->sprite->name, "border_hitam");
  // A change takes two movements. After the first 0.4 s the crowbar has already replaced the
  // lighter, and the second 0.4 s brings the hand up and ends the busy state.
  step_seconds(0.4f);
  EXPECT_EQ(p->id_item, 1);
  EXPECT_FALSE(p->korek_tangan->active_self());
  EXPECT_TRUE(p->linggis_tangan->active_self());
  step_seconds(0.4f);
  EXPECT_EQ(hand->get_int("aksi"), 1);
  EXPECT_FALSE(p->lagi_tekan_pilih_item);
}

// After a use the hand goes down and empties; an item chosen on the way down
// stays in the hand and works (it used to be shown but count as no item).
TEST_F(Inventory, HandLoweredAfterAUseEmptiesUnlessAnItemIsChosenMeanwhile) {
  // Both passes use the same player, so the second starts from the empty hand that the first one
  // left.
  for (bool choose : {false, true}) {
    SCOPED_TRACE(choose ? "crowbar chosen on the way down" : "nothing chosen");
    isi_slot(1, "item_linggis");
    isi_slot(2, "item_korek");
    pegang(2);
    p->start_sequence(p->proses_tangan_kebawah_setelah_pakai_item(p->korek_tangan));
    step_seconds(0.4f);  // the hand is down, the lowering not yet over
    // The choice falls inside the running lowering sequence. When that sequence ends it must not
    // set id_item back to 0 over the crowbar's 1.
    if (choose) p->fungsi_tombol_pilih_item(1);
    step_seconds(1.0f);
    EXPECT_EQ(p->id_item, choose ? 1 : 0);
    EXPECT_EQ(p->linggis_tangan->active_self(), choose);
    EXPECT_EQ(hand->get_int("aksi"), choose ? 1 : 0);
    EXPECT_FALSE(p->lagi_tekan_pilih_item);
  }
}

TEST_F(Inventory, EmptySlotOrKadavirmaCannotBeChosen) {
  isi_slot(2, "item_kadarvirma");
  // Slot 1 is empty, slot 2 holds an item that cannot be taken in hand, and 0 and 4 lie just
  // outside the slot range.
  for (int id : {1, 2, 0, 4}) {
    p->fungsi_tombol_pilih_item(id);
    EXPECT_FALSE(p->lagi_tekan_pilih_item) << id;
  }
  EXPECT_EQ(p->image_border_1->sprite->name, "item_kosong") << "no border change";
}

TEST_F(Inventory, PickupGoesToTheLowestFreeSlot) {
  isi_slot(1, "item_korek");
  isi_slot(3, "item_kunci");
  // With slots 1 and 3 taken, one slot is free and the lowest is 2. The same call sets the flags
  // for owning the lighter and the key.
  p->cek_item_yg_tersedia();
  EXPECT_EQ(p->jml_item_yg_avaiable, 1);
  EXPECT_EQ(p->id_item_yg_avaiable, 2);
  EXPECT_TRUE(p->udah_punya_korek);
  EXPECT_TRUE(p->udah_punya_kunci);
  isi_slot(2, "item_linggis");
  p->cek_item_yg_tersedia();
  // The count has to be read before the id: with 0 free slots the id still says 2, although slot 2
  // is now taken.
  EXPECT_EQ(p->jml_item_yg_avaiable, 0);
  EXPECT_EQ(p->id_item_yg_avaiable, 2) << "keeps the value of the earlier count";
}

TEST_F(Inventory, EmptyingAllSlotsLowersTheHandButKeepsTheHeldId) {
  isi_slot(1, "item_linggis");
  pegang(1);
  ASSERT_EQ(hand->get_int("aksi"), 1);
  p->kosongkan_item_semua();
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(slot(i), "item_kosong");
  // No frame is stepped after the call, so this is the state it leaves at once: slots empty, hand
  // on its way down, id 1 still held.
  EXPECT_EQ(hand->get_int("aksi"), 2);
  EXPECT_EQ(p->id_item, 1);
}

TEST_F(Inventory, SavingWritesItemIdsPerSlot) {
  isi_slot(1, "item_skering_2");
  isi_slot(3, "item_kunci");
  p->update_database_item_list();
  // Fuse 2 is stored as 4 and the key as 6; an empty slot is stored as 0, not left out.
  EXPECT_EQ(store().get_int("id_item_player_1"), 4);
  EXPECT_EQ(store().get_int("id_item_player_2"), 0);
  EXPECT_EQ(store().get_int("id_item_player_3"), 6);
  EXPECT_TRUE(e.transcript().contains("update_database_item_list"));
}

// The desktop edition reads the keyboard in its frame step.
class DesktopKeys : public AksiPlayerTest {
 public:
  void SetUp() override {
    AksiPlayerTest::SetUp();
    input = &e.services().add(std::make_unique<engine::Input>());
    p->desktop = true;
    mulai_scene();
  }
  engine::Input* input = nullptr;
};

TEST_F(DesktopKeys, HoldingEActsOncePerPress) {
  rayacast->bisa_interak = true;
  tunjuk("toolboxnya");
  input->press_key("e");
  step(10);
  EXPECT_EQ(transcript("notice").size(), 1u);
  // The release needs a frame of its own: sekali drops back to false in that step, and the next
  // press can then act.
  input->release_key("e");
  step();
  EXPECT_FALSE(p->sekali);
  input->press_key("e");
  step();
  EXPECT_EQ(transcript("notice").size(), 2u);
}

TEST_F(DesktopKeys, SpaceAsksForTheNextLineOnlyWhenAllowed) {
  dialog->ada_dialog = true;
  dialog->bs_lanjut = true;
  input->press_key("space");
  // Space stays down for five frames but the dialog moves on by one line, because the first
  // request clears bs_lanjut.
  step(5);
  EXPECT_EQ(dialog->dialog_ke, 1);
  EXPECT_FALSE(dialog->bs_lanjut);
}

TEST_F(DesktopKeys, ChoiceKeysWorkOnlyWhileTheChoiceIsOpen) {
  input->press_key("y");
  step();
  EXPECT_NE(dialog->id_dialog, 54);
  p->memilih_ending = true;
  // The key is neither released nor pressed again; only memilih_ending has changed since the frame
  // that ignored it.
  step();
  EXPECT_EQ(dialog->id_dialog, 54);
  EXPECT_FALSE(p->memilih_ending);
  EXPECT_FALSE(e.transcript().contains("Join them 54")) << "the desktop writes no diagnostic line";
}

TEST_F(DesktopKeys, NumberKeysChooseSlots) {
  isi_slot(3, "item_korek");
  input->press_key("3");
  step(30);
  EXPECT_EQ(p->id_item, 2);
}

}  // namespace

namespace {

// A controller's shoulder buttons walk round the slots that hold an item,
// skipping the empty ones, both ways.
TEST_F(Inventory, ShoulderButtonsChooseTheNextSlotHoldingAnItem) {
  isi_slot(1, "item_linggis");
  isi_slot(3, "item_korek");  // slot 2 is empty
  struct Step {
    const char* button;
    int chosen;
  };
  // From an empty hand, right gives 1, right skips 2 to 3, right wraps to 1, left wraps back to 3
  // and left skips 2 to 1.
  const Step steps[] = {{"rightshoulder", 1}, {"rightshoulder", 3}, {"rightshoulder", 1},
                        {"leftshoulder", 3},  {"leftshoulder", 1}};
  for (const Step& st : steps) {
    p->pilih_item_bergilir(std::string(st.button) == "rightshoulder" ? 1 : -1);
    EXPECT_EQ(p->id_item_yg_ditekan, st.chosen) << st.button;
    // Swapping items takes two movements of up to 0.4 s each. A shorter wait could leave the hand
    // busy and the next choice refused.
    step_seconds(1.0f);  // the hand has come back up
  }
}

}  // namespace
