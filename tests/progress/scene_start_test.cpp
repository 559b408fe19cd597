/*
 * Checks the state the player component builds when its scene starts: where player and monster
 * stand, which doors, lights and ice blocks show, what the slots hold and which corpses hide the
 * lighter and the key. Tests write store keys or player fields first and call mulai_scene()
 * afterwards, because the stored progress is read during the start. Suites with a table run one
 * body per row, and the remaining tests each pin a single restored situation. The shuffle test
 * calls the draw directly, without starting the scene.
 */
#include <set>

#include "aksi_player_fixture.h"

namespace {

using uji::AksiPlayerTest;

TEST_F(AksiPlayerTest, ShuffleNeverPutsLighterInCorpse1OrKeyInCorpse2) {
  std::set<std::pair<int, int>> seen;
  for (uint64_t seed = 1; seed <= 500; ++seed) {
    // Reseeding makes each draw repeatable, so a seed named in a failure message reproduces it.
    e.random().reseed(seed);
    std::vector<std::string> a = {"1", "2", "3", "4", "5"};
    p->Shuffle(a);
    // Shuffle() both stores the draw and sets the player's fields; the two must agree, since a
    // later load reads only the store.
    const int korek = store().get_int("id_mayat_yg_ada_korek");
    const int kunci = store().get_int("id_mayat_yg_ada_kunci");
    ASSERT_EQ(korek, p->id_mayat_yg_ada_korek);
    ASSERT_EQ(kunci, p->id_mayat_yg_ada_kunci);
    ASSERT_GE(korek, 2) << "seed " << seed;
    ASSERT_LE(korek, 5);
    ASSERT_NE(kunci, 2) << "seed " << seed;
    ASSERT_NE(korek, kunci) << "seed " << seed;
    seen.insert({korek, kunci});
  }
  // The draw is one cycle through all five, so lighter 2 with key 1 (a swap of
  // two) never happens; the other twelve pairs all turn up.
  EXPECT_EQ(seen.count({2, 1}), 0u);
  // Lighter 2 allows keys 1, 3, 4 and 5, and lighters 3, 4 and 5 allow three keys each, which
  // makes 13. Taking away the pair 2 and 1 leaves 12.
  EXPECT_EQ(seen.size(), 12u);
}

TEST_F(AksiPlayerTest, CorpsesAreDrawnOnceAndKeptOnTheNextLoad) {
  mulai_scene();
  const int korek = store().get_int("id_mayat_yg_ada_korek");
  const int kunci = store().get_int("id_mayat_yg_ada_kunci");
  // A key that was never written reads as 0, so another value shows that the draw was stored.
  EXPECT_NE(korek, 0);
  EXPECT_EQ(p->id_mayat_yg_ada_korek, korek);

  // A second load of the scene reads the two corpses and writes nothing.
  int writes = 0;
  store().set_observer([&](const engine::StoreEvent&) { ++writes; });
  auto& again = e.load_empty_scene("Scene_fps_fix");
  // This player is new and has nothing wired. With no write heard, its two corpse numbers can only
  // come from the store.
  auto& q = again.create_object("player").add<game::sc_aksi_player>();
  e.step(uji::kFrame);
  // The observer counts into a local variable, so it is removed before the test ends.
  store().set_observer(nullptr);
  EXPECT_EQ(writes, 0);
  EXPECT_EQ(q.id_mayat_yg_ada_korek, korek);
  EXPECT_EQ(q.id_mayat_yg_ada_kunci, kunci);
}

TEST_F(AksiPlayerTest, DesktopTwinIsRegisteredWithItsFlag) {
  const auto* pc = engine::component_registry().find("sc_aksi_player_PC");
  ASSERT_NE(pc, nullptr);
  auto made = pc->create();
  // The registry hands back the component through a general pointer. The cast holds because the
  // desktop entry creates the same class with its flag set.
  EXPECT_TRUE(static_cast<game::sc_aksi_player&>(*made).desktop);
  EXPECT_NE(pc->method("invoke_penambahan_id_interaksi_sakelar"), nullptr);
  EXPECT_NE(pc->field("body_mayat_5"), nullptr);
}

struct Tempat {
  int cek_point;
  engine::Vec3 posisi;
  float yaw;
};

class CheckpointPlacement : public AksiPlayerTest, public ::testing::WithParamInterface<Tempat> {};

TEST_P(CheckpointPlacement, PlayerStandsAtTheStoredCheckpoint) {
  const Tempat t = GetParam();
  store().set_int("cek_point", t.cek_point);
  mulai_scene();
  const engine::Vec3 pos = p->transform().local_position();
  EXPECT_NEAR(pos.x, t.posisi.x, 1e-4);
  EXPECT_NEAR(pos.y, t.posisi.y, 1e-4);
  EXPECT_NEAR(pos.z, t.posisi.z, 1e-4);
  // Directions are compared instead of angles, so -90 and 270 degrees count as the same. A yaw of
  // 0 gives x 0 and z 1, and 90 gives x 1 and z 0.
  const engine::Vec3 facing = p->transform().forward();
  const float yaw = glm::radians(t.yaw);
  EXPECT_NEAR(facing.x, std::sin(yaw), 1e-4);
  EXPECT_NEAR(facing.z, std::cos(yaw), 1e-4);
  EXPECT_EQ(p->text_test->text, "CEK:cek_point_" + std::to_string(t.cek_point));
  // Checkpoint 3 is the one start at which the cover of the secret door is gone.
  EXPECT_EQ(p->Cube_penutup_pintu_rahasia->active_self(), t.cek_point != 3);
}

INSTANTIATE_TEST_SUITE_P(Checkpoints, CheckpointPlacement,
                         ::testing::Values(Tempat{0, {12.f, 1.f, -10.67f}, -90.f}, Tempat{1, {-0.15f, 1.f, -3.11f}, 0.f},
                                           Tempat{2, {-4.68f, 1.f, 88.56f}, 0.f},
                                           Tempat{3, {-27.72f, 1.f, 35.92f}, 90.f},
                                           Tempat{4, {-7.25f, 1.f, 37.65f}, -90.f}));

TEST_F(AksiPlayerTest, NewGameStartsWithoutMonsterPadlockedAndEmptySlots) {
  // The test stores nothing beforehand, so this is the start without any progress.
  mulai_scene();
  EXPECT_FALSE(p->monster_baru->active_self());
  EXPECT_TRUE(p->gembok_sakelar->active_self());
  EXPECT_FALSE(p->efek_kabut->active_self());
  for (auto* light : {p->Point_Light_hijau, p->Point_Light_merah, p->Point_Light_biru}) EXPECT_FALSE(light->active_self());
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(slot(i), "item_kosong");
  EXPECT_TRUE(p->pintu_terkunci);
  EXPECT_FALSE(p->cube_pemuncul_monster->active_self());
}

// Monster placement by checkpoint once it has appeared: marker, and what else shows.
struct Monster {
  int cek_point;
  int marker;
  bool dengan_rotasi;
  bool kabut;
  bool pemancing;
};

class MonsterRestore : public AksiPlayerTest, public ::testing::WithParamInterface<Monster> {};

TEST_P(MonsterRestore, MonsterStandsAtItsMarker) {
  const Monster m = GetParam();
  store().set_int("cek_point", m.cek_point);
  store().set_int("monster_muncul", 1);
  // A yaw of 7 serves as a trace. In the row without rotation it must survive the start, so a yaw
  // copied from the marker by mistake would show.
  p->monster_baru->transform().set_euler_angles({0.f, 7.f, 0.f});
  mulai_scene();
  ASSERT_TRUE(p->monster_baru->active_self());
  auto* marker = p->lokasi_lokasi_monster->child(static_cast<size_t>(m.marker));
  const engine::Vec3 d = p->monster_baru->transform().position() - marker->transform().position();
  EXPECT_LT(glm::length(d), 1e-4);
  const float yaw = p->monster_baru->transform().euler_angles().y;
  EXPECT_NEAR(yaw, m.dengan_rotasi ? marker->transform().euler_angles().y : 7.f, 1e-3);
  EXPECT_EQ(p->efek_kabut->active_self(), m.kabut);
  EXPECT_EQ(p->cube2x_pemancing_monster->active_self(), m.pemancing);
  EXPECT_TRUE(p->sudah_cek_mayat_awal);
  EXPECT_EQ(p->box_sakelar->tag(), "sakelar");
}

// The marker is not simply the checkpoint less one: checkpoints 1 to 3 use children 0 to 2, but
// checkpoint 4 uses child 5. Checkpoint 1 keeps the old yaw and has no lure cube, and checkpoint 3
// has no fog.
INSTANTIATE_TEST_SUITE_P(Checkpoints, MonsterRestore,
                         ::testing::Values(Monster{1, 0, false, true, false}, Monster{2, 1, true, true, true},
                                           Monster{3, 2, true, false, true}, Monster{4, 5, true, true, true}));

TEST_F(AksiPlayerTest, MonsterSeenButCheckpoint0WaitsForTheTriggerZone) {
  store().set_int("monster_muncul", 1);
  mulai_scene();
  EXPECT_FALSE(p->monster_baru->active_self());
  // In a new game this trigger cube is off. A stored appearance turns it on, while checkpoint 0
  // gives the monster no place to stand yet.
  EXPECT_TRUE(p->cube_pemuncul_monster->active_self());
}

TEST_F(AksiPlayerTest, Checkpoint3TagsTheSecretDoorByFuse3) {
  store().set_int("cek_point", 3);
  store().set_int("monster_muncul", 1);
  mulai_scene();
  // No fitted fuse 3 is stored here, which gives the door this tag; the next test stores one and
  // gets "pintu" instead.
  EXPECT_EQ(p->pintu_ruangan_rahasia->tag(), "terkam");
  EXPECT_EQ(p->teralis_1->tag(), "pintu");
  EXPECT_EQ(p->teralis_2->tag(), "pintu");
}

TEST_F(AksiPlayerTest, Checkpoint3WithFuse3FittedTagsTheDoorPintu) {
  store().set_int("cek_point", 3);
  store().set_int("monster_muncul", 1);
  // This one key shows in several places: fuse 3 in the box, the blue light, the missing third ice
  // block and the door's tag.
  store().set_int("sakelar_yg_terpasang_3", 1);
  // The value 2 marks a grate already opened. Without it, as in the test before, the grate is
  // tagged "pintu".
  store().set_int("buka_teralis_2", 2);
  mulai_scene();
  EXPECT_EQ(p->pintu_ruangan_rahasia->tag(), "pintu");
  EXPECT_TRUE(p->skering_1->active_self() == false);
  EXPECT_TRUE(p->skering_3->active_self());
  EXPECT_TRUE(p->Point_Light_biru->active_self());
  EXPECT_FALSE(p->batu_es_3->active_self());
  EXPECT_EQ(p->teralis_2->tag(), "Untagged") << "an opened grate is not offered again";
}

// Stored item ids come back packed toward slot 1.
struct Slots {
  int tersimpan[3];
  const char* terlihat[3];
};

class SlotRestore : public AksiPlayerTest, public ::testing::WithParamInterface<Slots> {};

TEST_P(SlotRestore, StoredItemsRefillTheSlots) {
  const Slots v = GetParam();
  // The stored keys count from 1 and the array from 0, so tersimpan[0] goes to id_item_player_1.
  for (int i = 0; i < 3; ++i) store().set_int("id_item_player_" + std::to_string(i + 1), v.tersimpan[i]);
  mulai_scene();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(slot(i + 1), v.terlihat[i]) << "slot " << i + 1;
}

// Ids 1 to 6 stand for crowbar, lighter, fuses 1 to 3 and key. In the first row the 0 is passed
// over, so the crowbar moves to slot 1 and the key to slot 2. The unknown id 9 in the last row is
// dropped in the same way, and the key takes slot 1.
INSTANTIATE_TEST_SUITE_P(
    Packing, SlotRestore,
    ::testing::Values(Slots{{0, 1, 6}, {"item_linggis", "item_kunci", "item_kosong"}},
                      Slots{{2, 0, 5}, {"item_korek", "item_skering_3", "item_kosong"}},
                      Slots{{3, 4, 5}, {"item_skering_1", "item_skering_2", "item_skering_3"}},
                      Slots{{0, 0, 0}, {"item_kosong", "item_kosong", "item_kosong"}},
                      Slots{{9, 6, 0}, {"item_kunci", "item_kosong", "item_kosong"}}));

TEST_F(AksiPlayerTest, StoredCrowbarHidesTheFloorCrowbarAndItsTrigger) {
  store().set_int("id_item_player_1", 1);
  mulai_scene();
  EXPECT_FALSE(p->linggis_di_tanah->active_self());
  EXPECT_FALSE(p->Cube_pemuncul_linggis_di_tanah->active_self());
  // Besides being hidden, the trigger gets another name, so a later search for its usual name does
  // not find it. The desktop flag in the next test turns this renaming off.
  EXPECT_EQ(p->Cube_pemuncul_linggis_di_tanah->name(), "TTTTTTTT");
}

TEST_F(AksiPlayerTest, DesktopRestoredCrowbarTriggerKeepsItsName) {
  p->desktop = true;
  store().set_int("id_item_player_1", 1);
  // This key records the opened box. It brings back the tags of corpses and ice blocks, which are
  // checked below.
  store().set_int("id_interaksi_sakelar", 1);
  mulai_scene();
  EXPECT_FALSE(p->Cube_pemuncul_linggis_di_tanah->active_self());
  EXPECT_EQ(p->Cube_pemuncul_linggis_di_tanah->name(), "Cube_pemuncul_linggis_di_tanah");
  EXPECT_EQ(p->body_mayat_2->tag(), "mayat") << "an opened box makes the corpses searchable";
  EXPECT_EQ(p->batu_es_1->tag(), "es");
  // The line carries the lighter's corpse first and the key's second, for example "id:3,id:5".
  EXPECT_TRUE(e.transcript().contains("id:" + std::to_string(p->id_mayat_yg_ada_korek) + ",id:" +
                                      std::to_string(p->id_mayat_yg_ada_kunci)));
}

TEST_F(AksiPlayerTest, StoredFuseHidesItsIceBlockAndFloorFuse) {
  // Item 4 is fuse 2, so block 2 and the fuse on the floor beneath that number disappear, while
  // block 1 stays.
  store().set_int("id_item_player_1", 4);
  mulai_scene();
  EXPECT_EQ(slot(1), "item_skering_2");
  EXPECT_FALSE(p->skeringnya_di_tanah_2->active_self());
  EXPECT_FALSE(p->batu_es_2->active_self());
  EXPECT_TRUE(p->batu_es_1->active_self());
}

TEST_F(AksiPlayerTest, UnlockedSecretDoorIsRestored) {
  // This single key stands in for the whole unlocking: the flags, the key in the door and the
  // door's tag return without any interaction.
  store().set_int("pintu_ruangan_rahasia_tidak_terkunci", 1);
  mulai_scene();
  EXPECT_TRUE(p->pintu_bs_dibuka);
  EXPECT_FALSE(p->pintu_terkunci);
  EXPECT_TRUE(p->kunci_di_pintu->active_self());
  EXPECT_EQ(p->pintu_ruangan_rahasia->tag(), "pintu");
}

}  // namespace
