/*
 * Tests the corpse searches and ice melts that interact() starts and the following frames advance
 * while lg_disorot stays true. The fixture starts at checkpoint 1, and its helpers point at a
 * numbered target and begin the work. Looking away stops the work but keeps its progress;
 * finishing it changes slots, tags or stored keys. The step counts are measured on the progress
 * value itself, so the tests pin both how many advances a task takes and how far apart they are.
 */
#include "aksi_player_fixture.h"
#include "support/store_steps.h"

namespace {

using uji::AksiPlayerTest;

// Steps `frames` frames and counts the frames in which `value` grew, checking
// that no two growing frames follow each other.
struct Langkah {
  int jumlah = 0;
  bool berurutan = false;
};

Langkah hitung_langkah(AksiPlayerTest& t, const float& value, int frames) {
  Langkah l;
  float before = value;
  bool last_grew = false;
  for (int i = 0; i < frames; ++i) {
    t.step();
    // A fall in the value, such as a reset to 0, is not a step, but it becomes the new baseline
    // for the next frame.
    const bool grew = value > before;
    if (grew) ++l.jumlah;
    if (grew && last_grew) l.berurutan = true;
    last_grew = grew;
    before = value;
  }
  return l;
}

class ProgressEngine : public AksiPlayerTest {
 public:
  void SetUp() override {
    AksiPlayerTest::SetUp();
    // The checkpoint is stored before mulai_scene() because the scene reads it while starting.
    store().set_int("cek_point", 1);
    mulai_scene();
    p->untagged_body_mayat("mayat");
    rayacast->lg_disorot = true;
  }
  void cari_mayat(int n) {
    tunjuk("body_mayat_" + std::to_string(n));
    p->interact();
  }
  // Prepares what the melt needs before interacting: the dialog flag, then the lighter in slot 1,
  // then that slot's item in the hand. pegang() takes a slot number, so the slot must be filled
  // first.
  void cairkan(int n) {
    dialog->sudah_melihat_bekuan_es = true;
    isi_slot(1, "item_korek");
    pegang(1);
    tunjuk("batu_es_" + std::to_string(n));
    p->interact();
  }
};

TEST_F(ProgressEngine, CorpseTakes134StepsAtMostEverySecondFrame) {
  cari_mayat(p->id_mayat_yg_ada_korek);
  // With no two steps on neighbouring frames, 134 steps need at least 267 frames, so 400 leaves
  // room for the search to end.
  const Langkah l = hitung_langkah(*this, p->proses_cek_mayat, 400);
  EXPECT_EQ(l.jumlah, 134);
  EXPECT_FALSE(l.berurutan);
  EXPECT_EQ(slot(1), "item_korek");
  EXPECT_EQ(store().get_int("punya_korek"), 1);
  EXPECT_EQ(store().get_int("cek_point"), 2);
  EXPECT_EQ(store().get_int("id_item_player_1"), 2);
  EXPECT_FALSE(p->progressbarnya->active_self());
  EXPECT_FALSE(p->lg_mencairkan);
}

// The lighter in its slot, checkpoint 2 and the find: one transaction.
TEST_F(ProgressEngine, CorpseSearchIsStoredAllOrNothing) {
  cari_mayat(p->id_mayat_yg_ada_korek);
  test::StepWatch watch(store());
  step(400);
  // Asking for at least three writes keeps the next check from passing on a search that stored
  // nothing.
  EXPECT_GE(watch.writes_heard(), 3);
  EXPECT_TRUE(watch.whole());
  EXPECT_EQ(store().get_int("punya_korek"), 1);
}

struct Es {
  int n;
  int langkah;
  const char* dilepas;  // the object whose tag the melt changes
  const char* tag;
};

class IceBlocks : public ProgressEngine, public ::testing::WithParamInterface<Es> {};

TEST_P(IceBlocks, MeltTakesItsStepsThenReleasesWhatItHeld) {
  const Es es = GetParam();
  const float* progres[] = {&p->proses_beku_batuan_es_1, &p->proses_beku_batuan_es_2, &p->proses_beku_batuan_es_3};
  cairkan(es.n);
  EXPECT_TRUE(p->nyalakan_korek);
  EXPECT_TRUE(p->bara_api->active_self());
  // The longest melt, 286 steps with a gap between them, needs at least 571 frames; 700 covers it.
  // Blocks count from 1 and the array from 0, so block 2 reads progres[1].
  const Langkah l = hitung_langkah(*this, *progres[es.n - 1], 700);
  EXPECT_EQ(l.jumlah, es.langkah);
  EXPECT_FALSE(l.berurutan);
  EXPECT_EQ(s->find_any(es.dilepas)->tag(), es.tag);
  EXPECT_EQ(s->find_any("batu_es_" + std::to_string(es.n))->tag(), "Untagged");
  EXPECT_FALSE(p->bara_api->active_self());
  EXPECT_FALSE(p->nyalakan_korek);
  EXPECT_EQ(p->id_item, 0) << "the lighter is put away";
  EXPECT_EQ(slot(1), "item_korek") << "and stays in its slot";
  // Block 3 alone opens the secret door; for blocks 1 and 2 the flag must still be false.
  EXPECT_EQ(es.n == 3, p->pintu_bs_dibuka);
}

INSTANTIATE_TEST_SUITE_P(Melt, IceBlocks,
                         ::testing::Values(Es{1, 201, "skeringnya_di_tanah_1", "sekering"},
                                           Es{2, 286, "toolboxnya", "toolbox"},
                                           Es{3, 286, "pintu_ruangan_rahasia", "pintu"}));

TEST_F(ProgressEngine, LookingAwayPutsTheFlameOutAndTheMeltResumes) {
  cairkan(2);
  step(40);
  const float kept = p->proses_beku_batuan_es_2;
  EXPECT_GT(kept, 0.f);
  rayacast->lg_disorot = false;
  // The loss of sight is noticed in a frame step, not when the flag is set, so a few frames pass
  // before the checks.
  step(4);
  EXPECT_FALSE(p->nyalakan_korek);
  EXPECT_FALSE(p->bara_api->active_self());
  EXPECT_FALSE(p->lg_mencairkan);
  EXPECT_FLOAT_EQ(p->proses_beku_batuan_es_2, kept);
  rayacast->lg_disorot = true;
  // No item is chosen again before this call: interact() alone relights the flame, and the melt
  // goes on from the kept value.
  p->interact();
  step(10);
  EXPECT_GT(p->proses_beku_batuan_es_2, kept);
}

TEST_F(ProgressEngine, LookingAwayKeepsTheLastCorpsesProgressOnly) {
  cari_mayat(4);
  // At one step every second frame, 20 frames give at most 10 of the 134 steps, so corpse 4 cannot
  // be finished whatever it holds.
  step(20);
  rayacast->lg_disorot = false;
  step(4);
  // proses_cek_mayat is the running search. Looking away leaves its value in the corpse's own
  // field, and starting on that corpse again loads it back.
  const float kept = p->proses_cek_mayat_4;
  EXPECT_GT(kept, 0.f);
  EXPECT_FALSE(p->progressbarnya->active_self());

  // Resuming corpse 4 starts from where it was.
  rayacast->lg_disorot = true;
  cari_mayat(4);
  EXPECT_FLOAT_EQ(p->proses_cek_mayat, kept);

  // Another corpse's search ending resets corpse 4.
  rayacast->lg_disorot = false;
  step(4);
  rayacast->lg_disorot = true;
  // Corpse 5 is searched only briefly. It is the end of this search, not its completion, that
  // clears what was kept for corpse 4.
  cari_mayat(5);
  step(4);
  rayacast->lg_disorot = false;
  step(4);
  EXPECT_EQ(p->proses_cek_mayat_4, 0.f);
  cari_mayat(4);
  EXPECT_EQ(p->proses_cek_mayat, 0.f);
}

TEST_F(ProgressEngine, EmptyCorpseShowsNothingFoundAndAtOnceTheNextTime) {
  // Finds the first corpse holding neither item. With the key in 1 and the lighter in 3, the loop
  // stops at 2; with two holders it never goes past 3.
  int kosong = 1;
  while (kosong == p->id_mayat_yg_ada_korek || kosong == p->id_mayat_yg_ada_kunci) ++kosong;
  cari_mayat(kosong);
  while (transcript("notice").empty() && e.time().frame < 400) step();
  EXPECT_EQ(transcript("notice"), std::vector<std::string>{"Nothing found"});
  EXPECT_TRUE(p->Text_nothing_found->active_self());
  EXPECT_FALSE(p->progressbarnya->active_self());
  step_seconds(0.6f);
  EXPECT_FALSE(p->Text_nothing_found->active_self());
  // No frame is stepped between this call and the check, so the answer has to come from interact()
  // itself.
  cari_mayat(kosong);
  EXPECT_TRUE(p->Text_nothing_found->active_self()) << "a completed corpse answers at once";
  EXPECT_FALSE(p->lg_mencairkan);
}

TEST_F(ProgressEngine, FullSlotsRefuseTheLighterAndTheBarStays) {
  // Three keys leave no free slot. The find is then not recorded either: punya_korek stays 0.
  for (int i = 1; i <= 3; ++i) isi_slot(i, "item_kunci");
  cari_mayat(p->id_mayat_yg_ada_korek);
  step(300);
  EXPECT_EQ(transcript("notice"), std::vector<std::string>{"*items full"});
  EXPECT_EQ(store().get_int("punya_korek"), 0);
  EXPECT_TRUE(p->progressbarnya->active_self());
  EXPECT_FALSE(p->lg_mencairkan);
}

TEST_F(ProgressEngine, TakenLighterIsNotFoundAgain) {
  cari_mayat(p->id_mayat_yg_ada_korek);
  step(300);
  ASSERT_EQ(store().get_int("punya_korek"), 1);
  // A free slot gives a second lighter room to appear, and clearing the transcript leaves only the
  // notice of the second search to compare.
  isi_slot(1, "item_kosong");
  e.transcript().clear();
  cari_mayat(p->id_mayat_yg_ada_korek);
  step(5);
  EXPECT_EQ(transcript("notice"), std::vector<std::string>{"Nothing found"});
  EXPECT_EQ(slot(1), "item_kosong");
}

TEST_F(ProgressEngine, ChangingTheHeldItemStopsTheMelt) {
  isi_slot(2, "item_linggis");
  cairkan(1);
  step(20);
  p->fungsi_tombol_pilih_item(2);
  // Forty frames let the swap finish. id_item 1 is the crowbar from slot 2, and without the
  // lighter in hand the melt must have stopped.
  step(40);
  EXPECT_EQ(p->id_item, 1);
  EXPECT_FALSE(p->lg_mencairkan);
  EXPECT_FALSE(p->nyalakan_korek);
  EXPECT_LT(p->proses_beku_batuan_es_1, 1.f);
}

}  // namespace
