// The task banner: fuse tasks always show the count still missing, and the
// banner's height depends on the task.
#include <string>

#include "dialog_fixture.h"

namespace {

using uji::DialogScene;

struct FuseCase {
  bool indonesian;
  int fitted;  // sakelar_yg_terpasang_1.. set to 1, in order
  const char* given;
  const char* shown;
};

// The number shown is 3 minus the fitted fuses, so one fitted gives 2, and at three the text turns
// into the lever task. The language comes from the setting, not from the text passed in: "Find 3
// fuses" becomes "Cari 3 sekring". Tasks that do not mention fuses pass through unchanged, even
// with all three fitted.
const FuseCase kFuseCases[] = {
    {false, 0, "Find 3 fuses", "Find 3 fuses"},
    {false, 1, "Find 3 fuses", "Find 2 fuses"},
    {false, 2, "Find 3 fuses", "Find 1 fuses"},
    {false, 3, "Find 3 fuses", "Pull the door lever"},
    {true, 0, "Find 3 fuses", "Cari 3 sekring"},
    {true, 2, "Cari 3 sekring", "Cari 1 sekring"},
    {true, 3, "Find 3 fuses", "Tarik tuas untuk membuka pintu"},
    {false, 1, "any sekring text", "Find 2 fuses"},
    {false, 0, "Find kadavirma", "Find kadavirma"},
    {true, 3, "Cari kadavirma", "Cari kadavirma"},
};

TEST(TaskBanner, FuseTasksShowTheFusesStillMissing) {
  for (const FuseCase& c : kFuseCases) {
    DialogScene t({false, c.indonesian});
    t.wake();
    // Stored after creation, so the count has to be taken when the task is shown.
    for (int i = 1; i <= c.fitted; ++i) t.store().set_int("sakelar_yg_terpasang_" + std::to_string(i), 1);
    t.d->munculkan_task(true, c.given, 1);
    EXPECT_EQ(t.d->Text_task->text, c.shown) << c.given << " with " << c.fitted << " fitted";
    EXPECT_EQ(t.transcript("task").back(), c.shown);
  }
}

TEST(TaskBanner, OnlyAStoredOneCountsAsFitted) {
  DialogScene t;
  t.wake();
  t.store().set_int("sakelar_yg_terpasang_2", 1);
  t.store().set_int("sakelar_yg_terpasang_3", 2);
  t.d->munculkan_task(true, "Find 3 fuses", 1);
  // Slot 1 is unset and slot 3 holds 2, so only slot 2 counts as fitted. Despite its name the
  // field holds the fuses still missing: 3 - 1 = 2.
  EXPECT_EQ(t.d->jumlah_skering_yg_terpasang, 2);
}

TEST(TaskBanner, HeightIs50ForTaskOneAnd60ForOthers) {
  DialogScene t;
  t.wake();
  auto* rect = t.d->bg_task->get<engine::UiRect>();
  EXPECT_EQ(rect->size_delta, engine::Vec2(300.f, 50.f)) << "hidden at creation with id 1";
  // Id 1 comes first, so the following ids must really change the height from 50 to 60. The width
  // stays 300 throughout.
  for (auto [id, height] : {std::pair{1, 50.f}, {2, 60.f}, {0, 60.f}, {7, 60.f}}) {
    t.d->munculkan_task(true, "Talk to senior", id);
    EXPECT_EQ(rect->size_delta, engine::Vec2(300.f, height)) << "id " << id;
  }
}

TEST(TaskBanner, HidingShowsNothingToThePlayer) {
  DialogScene t;
  t.wake();
  t.d->munculkan_task(true, "Talk to senior", 2);
  EXPECT_TRUE(t.d->bg_task->active_self());
  t.d->munculkan_task(false, "", 0);
  EXPECT_FALSE(t.d->bg_task->active_self());
  // The hiding call passes an empty text, which must not add an entry of its own.
  EXPECT_EQ(t.transcript("task"), std::vector<std::string>{"Talk to senior"});
}

TEST(TaskBanner, CreationHidesTheBannerAndTheEndPanels) {
  DialogScene t({true, false});
  // Switched on before wake(), otherwise the checks below would pass even if creation hid nothing.
  // The crowbar is also placed first, so that creation finds it in its slot.
  for (auto* o : {t.d->bg_task, t.d->Cube_pemuncul_monster, t.d->map_kecil, t.d->bg_dialog_pilihan,
                  t.d->Panel_putih_flash, t.d->Panel_game_over, t.d->tombol_game_over, t.d->Panel_pause,
                  t.d->Panel_hitam_aja})
    o->set_active(true);
  t.hold(3, "item_linggis");
  t.wake();
  for (auto* o : {t.d->bg_task, t.d->Cube_pemuncul_monster, t.d->map_kecil, t.d->bg_dialog_pilihan,
                  t.d->Panel_putih_flash, t.d->Panel_game_over, t.d->tombol_game_over, t.d->Panel_pause,
                  t.d->Panel_hitam_aja})
    EXPECT_FALSE(o->active_self()) << o->name();
  EXPECT_TRUE(t.d->punya_linggis);
  EXPECT_FALSE(t.d->punya_korek);
  EXPECT_TRUE(t.d->bs_tekan_esc);
}

TEST(InventoryChecks, FlagsFollowTheSlotSpritesAndNeverTurnOff) {
  DialogScene t;
  t.wake();
  t.d->cek_punya_korek();
  EXPECT_FALSE(t.d->punya_korek);
  t.hold(2, "item_korek");
  t.d->cek_punya_korek();
  t.d->cek_punya_linggis();
  EXPECT_TRUE(t.d->punya_korek);
  EXPECT_FALSE(t.d->punya_linggis);
  // Replaces the lighter in slot 2. The check may only set the flag, so running it again without a
  // lighter must leave it true.
  t.hold(2, "item_kosong");
  t.d->cek_punya_korek();
  EXPECT_TRUE(t.d->punya_korek) << "a lighter once held still counts";
}

}  // namespace
