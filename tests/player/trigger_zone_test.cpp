/*
 * Feeds trigger enter, stay and exit events to the player's volume handler and checks how it
 * changes doors, fog, grates, camera height, speed, saved progress and the monster's alarm.
 * make_handler wires the scene objects before the handler wakes. event() then calls the handler
 * directly with the collider of a named volume, and the name decides the reaction; the last test
 * goes through physics instead. The crouch corridor has separate touch and desktop paths, and its
 * longer tests carry state from one event to the next.
 */
#include "platform/anim/animator.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "player/CharacterControl.h"
#include "player/FirstPersonController.h"
#include "player/sc_player_sentuh_cube.h"
#include "player_fixture.h"

namespace {

using engine::Vec3;

class TriggerZoneTest : public uji_player::PlayerTest {
 public:
  void make_handler(bool desktop) {
    auto& body = obj("player_body");
    // Off until the fields are set, because waking already uses them: the end marker and both
    // corridor end volumes are hidden at that point.
    body.set_active(false);
    h = &body.add<game::sc_player_sentuh_cube>();
    h->desktop = desktop;
    h->sc_Aksi_Player = aksi;
    h->sc_Gerakan_Monster = monster;
    h->sc_Gerakan_Temen = temen;
    h->sc_Dialog = dialog;
    h->main_camera = &obj("main_camera", Vec3(0.f, 1.65f, 0.f));
    h->efek_asep_kabut = &obj("efek_asep_kabut");
    h->map = &obj("map");
    // Seven slots, so that index 5, the one the fog volumes swap, exists and the size check has
    // neighbours to count.
    h->map->add<engine::MeshRenderer>().materials.resize(7, nullptr);
    h->material_kaca_ruangan_1 = &kaca_1;
    h->material_kaca_ruangan_2 = &kaca_2;
    h->pintu_ruangan_rahasia = &obj("pintu_ruangan_rahasia");
    h->anim_cc_pintu_ruangan_rahasia = &h->pintu_ruangan_rahasia->add<engine::Animator>();
    h->anim_cc_pintu_freezer = &obj("pintu_freezer").add<engine::Animator>();
    h->teralis1 = &obj("teralis1");
    h->teralis2 = &obj("teralis2");
    h->temen = &obj("temen");
    h->cekpoint_merah_ending = &box("cekpoint_merah_ending", Vec3(0.f, 0.f, 40.f), true);
    h->Cube_pembuka_pintu_rahasia_monster = &obj("Cube_pembuka_pintu_rahasia_monster");
    h->Cube_pembuka_pintu_rahasia_monster->set_active(false);
    h->Cube_penangkap_radar_jongkok = &obj("radar_jongkok");
    h->Cube_penangkap_radar_berdiri = &obj("radar_berdiri");
    h->cube_jongkok_lorong_1 = &box("Cube_jongkok_lorong_1", Vec3(0.f, 0.f, 20.f));
    h->cube_jongkok_lorong_2 = &box("Cube_jongkok_lorong_2", Vec3(0.f, 0.f, 22.f));
    h->cube_jongkok_lorong = &box("Cube_jongkok_lorong", Vec3(0.f, 0.f, 30.f));
    h->Cube_ujung_lorong_1 = &box("Cube_ujung_lorong_1", Vec3(0.f, 0.f, 28.f), true);
    h->Cube_ujung_lorong_2 = &box("Cube_ujung_lorong_2", Vec3(0.f, 0.f, 32.f), true);
    h->characterControl = &obj("touch_controls").add<game::CharacterControl>();
    h->firstPersonControl = &obj("desktop_controls").add<game::FirstPersonController>();
    body.set_active(true);
  }
  // One engine event from the volume of this name (made on first use).
  void event(const std::string& kind, const std::string& volume) {
    // find_any also finds inactive objects, so hidden volumes can still send events. An existing
    // object must carry a BoxCollider, as it is dereferenced below; a new volume goes to z = 50,
    // far from the player at the origin.
    engine::GameObject* v = s->find_any(volume);
    if (!v) v = &box(volume, Vec3(0.f, 0.f, 50.f), true);
    auto& c = *v->get<engine::BoxCollider>();
    if (kind == "enter") h->on_trigger_enter(c);
    if (kind == "stay") h->on_trigger_stay(c);
    if (kind == "exit") h->on_trigger_exit(c);
  }
  bool trigger(engine::GameObject* o) { return o->get<engine::BoxCollider>()->is_trigger; }
  int aksi_of(engine::Animator* a) { return a->get_int("aksi"); }
  float camera_height() { return h->main_camera->transform().local_position().y; }

  game::sc_player_sentuh_cube* h = nullptr;
  engine::Material kaca_1, kaca_2;
};

TEST_F(TriggerZoneTest, CreationHidesTheEndMarker) {
  make_handler(true);
  EXPECT_FALSE(h->cekpoint_merah_ending->active_self());
  EXPECT_FALSE(h->Cube_ujung_lorong_1->active_self());
  EXPECT_FALSE(h->Cube_ujung_lorong_2->active_self());
}

TEST_F(TriggerZoneTest, FogVolumesSwapTheSmokeAndTheSixthMaterial) {
  make_handler(false);
  event("enter", "Cube_pemuncul_fog");
  EXPECT_TRUE(h->efek_asep_kabut->active_self());
  EXPECT_EQ(h->map->get<engine::MeshRenderer>()->material(5), h->material_kaca_ruangan_2);
  event("enter", "Cube_penghilang_fog");
  EXPECT_FALSE(h->efek_asep_kabut->active_self());
  EXPECT_EQ(h->map->get<engine::MeshRenderer>()->material(5), h->material_kaca_ruangan_1);
  EXPECT_EQ(h->map->get<engine::MeshRenderer>()->materials.size(), 7u) << "the other slots stay";
}

TEST_F(TriggerZoneTest, DoorsCloseBehindThePlayerAndSettleAfterTheirDelay) {
  make_handler(false);
  // `aksi` goes to 2 at once and back to 0 by a delayed call, with a separate delay per door.
  event("enter", "Cube_penutup_pintu_rahasia");
  event("enter", "Cube_penutup_pintu_freezer");
  EXPECT_EQ(aksi_of(h->anim_cc_pintu_ruangan_rahasia), 2);
  EXPECT_EQ(aksi_of(h->anim_cc_pintu_freezer), 2);
  EXPECT_TRUE(h->Cube_pembuka_pintu_rahasia_monster->active_self());
  frame(18);  // 0.3 s: the freezer door's call is due, the secret door's not yet
  EXPECT_EQ(aksi_of(h->anim_cc_pintu_freezer), 0);
  EXPECT_EQ(aksi_of(h->anim_cc_pintu_ruangan_rahasia), 2);
  // 18 + 15 = 33 frames, or 0.55 s, so the secret door's delay has to fall between 0.3 and 0.55 s.
  frame(15);
  EXPECT_EQ(aksi_of(h->anim_cc_pintu_ruangan_rahasia), 0);
}

TEST_F(TriggerZoneTest, SecretDoorVolumeDoesNothingWhileTheDoorIsTerkam) {
  make_handler(false);
  // The tag is set ahead of the event, since the handler goes by it on entry; the door then keeps
  // 0 and the monster's opener stays hidden.
  h->pintu_ruangan_rahasia->set_tag("terkam");
  event("enter", "Cube_penutup_pintu_rahasia");
  EXPECT_EQ(aksi_of(h->anim_cc_pintu_ruangan_rahasia), 0);
  EXPECT_FALSE(h->Cube_pembuka_pintu_rahasia_monster->active_self());
}

TEST_F(TriggerZoneTest, MonsterZoneStoresCheckpointOne) {
  make_handler(false);
  event("enter", "Cube_pemuncul_monster");
  EXPECT_EQ(store().get_int("cek_point"), 1);
  EXPECT_EQ(store().get_int("monster_muncul"), 1);
}

// `desktop` and `sudah_baca_buku` are inputs; the last two fields are what must hold after the
// freezer volume is entered. The label becomes part of the test's name, so it may hold just
// letters, digits and underscores.
struct FreezerRow {
  const char* label;
  bool desktop;
  int sudah_baca_buku;
  const char* tag_temen;
  bool penanda_akhir;
};

class FreezerOutsideTest : public TriggerZoneTest, public ::testing::WithParamInterface<FreezerRow> {};

TEST_P(FreezerOutsideTest, ShutsOnceAndBranchesOnTheBook) {
  const FreezerRow& row = GetParam();
  store().set_int("sudah_baca_buku", row.sudah_baca_buku);
  make_handler(row.desktop);
  event("enter", "Cube_penutup_pintu_freezer_luar");
  EXPECT_FALSE(s->find_any("Cube_penutup_pintu_freezer_luar")->active_self());
  EXPECT_EQ(aksi_of(h->anim_cc_pintu_freezer), 2);
  EXPECT_EQ(h->temen->tag(), row.tag_temen);
  EXPECT_EQ(h->cekpoint_merah_ending->active_self(), row.penanda_akhir);
  // With 1 stored, `temen` is left Untagged and the end marker appears. Entering the marker hides
  // it, sets the tag to `temen` and puts the speed at 0 in the control scheme of that row.
  if (row.penanda_akhir) {
    event("enter", "cekpoint_merah_ending");
    EXPECT_FALSE(h->cekpoint_merah_ending->active_self());
    EXPECT_EQ(h->temen->tag(), "temen");
    EXPECT_EQ(row.desktop ? h->firstPersonControl->MoveSpeed : h->characterControl->walkingSpeed, 0.f);
  }
}

const FreezerRow kFreezerRows[] = {
    {"touch_book_unread", false, 0, "temen", false},
    {"touch_book_read", false, 1, "Untagged", true},
    {"desktop_book_read", true, 1, "Untagged", true},
};
INSTANTIATE_TEST_SUITE_P(Rows, FreezerOutsideTest, ::testing::ValuesIn(kFreezerRows),
                         [](const ::testing::TestParamInfo<FreezerRow>& row) { return row.param.label; });

TEST_F(TriggerZoneTest, CrowbarZoneLogsOnlyOnTheDesktop) {
  make_handler(true);
  event("enter", "Cube_pemuncul_linggis_di_tanah");
  event("exit", "Cube_pemuncul_linggis_di_tanah");
  std::vector<std::string> logs;
  // Collects the log lines in order for an exact comparison, so an extra one from elsewhere in the
  // run would fail the test as well.
  for (const auto& line : e.transcript().events())
    if (line.kind == "log") logs.push_back(line.text);
  EXPECT_EQ(logs, (std::vector<std::string>{"munculkan linggis", "hilangkan linggis"}));
}

// The touch corridor as the player walks it: mouth, inside, and out again.
struct CorridorStep {
  // The steps form one walk: the gates, camera, speed and alarm keep what the step before left, so
  // the order of rows matters.
  const char* kind;
  const char* volume;
  bool crouched_before;  // the player's own crouch flag before the event
  bool gate_open;        // the corridor boxes are trigger volumes afterwards
  float camera;
  float speed;
  bool menemukan;
};

TEST_F(TriggerZoneTest, TouchCorridorGate) {
  make_handler(false);
  // Speed is 7.5 until the first step inside, 2 inside and 4 after leaving. The camera drops by 1
  // inside, from 1.65 to 0.65. Leaving by box 1 raises no alarm and leaving by box 2 does; the
  // closing row shuts the gates but keeps the alarm.
  const CorridorStep steps[] = {
      {"stay", "Cube_awal_jongkok", false, false, 1.65f, 7.5f, false},  // standing: still solid
      {"stay", "Cube_awal_jongkok", true, true, 1.65f, 7.5f, false},    // crouched: open
      {"stay", "Cube_jongkok_lorong_1", true, true, 0.65f, 2.f, false},
      {"exit", "Cube_jongkok_lorong_1", true, true, 1.65f, 4.f, false},  // back out: no alarm
      {"stay", "Cube_jongkok_lorong_2", true, true, 0.65f, 2.f, false},
      {"exit", "Cube_jongkok_lorong_2", true, true, 1.65f, 4.f, true},  // far end: the monster comes
      {"exit", "Cube_sebelum_sesudah_lorong_2", false, false, 1.65f, 4.f, true},
  };
  for (const CorridorStep& st : steps) {
    SCOPED_TRACE(std::string(st.kind) + " " + st.volume);
    aksi->lg_jongkok = st.crouched_before;
    event(st.kind, st.volume);
    EXPECT_EQ(trigger(h->cube_jongkok_lorong_1), st.gate_open);
    EXPECT_EQ(trigger(h->cube_jongkok_lorong_2), st.gate_open);
    EXPECT_FLOAT_EQ(camera_height(), st.camera);
    EXPECT_FLOAT_EQ(h->characterControl->walkingSpeed, st.speed);
    EXPECT_EQ(monster->menemukan_player, st.menemukan);
  }
}

TEST_F(TriggerZoneTest, InsideTheCorridorGratesBecomeDoorsUnlessOpened) {
  store().set_int("buka_teralis_1", 1);
  make_handler(false);
  event("stay", "Cube_jongkok_lorong_1");
  EXPECT_EQ(h->teralis1->tag(), "Untagged");
  EXPECT_EQ(h->teralis2->tag(), "pintu");
  EXPECT_TRUE(aksi->ada_dilorong);
  EXPECT_TRUE(h->Cube_penangkap_radar_jongkok->active_self());
  EXPECT_FALSE(h->Cube_penangkap_radar_berdiri->active_self());
}

struct SecretDoorRow {
  const char* volume;
  int sakelar_3;
  int teralis_2;
  const char* tag;
};

TEST_F(TriggerZoneTest, LeavingTheCorridorEndsDecidesTheSecretDoor) {
  // In these rows, leaving by volume 1 gives `pintu` when sakelar_3 is 1 and `terkam` when it is
  // 0; leaving by volume 2 gives `pintu` when teralis_2 is 2, and the door stays Untagged at 0.
  const SecretDoorRow rows[] = {
      {"Cube_sebelum_sesudah_lorong_1", 0, 0, "terkam"},
      {"Cube_sebelum_sesudah_lorong_1", 1, 0, "pintu"},
      {"Cube_sebelum_sesudah_lorong_2", 0, 0, "Untagged"},
      {"Cube_sebelum_sesudah_lorong_2", 0, 2, "pintu"},
  };
  make_handler(false);
  for (const SecretDoorRow& r : rows) {
    SCOPED_TRACE(std::string(r.volume) + " fuse3=" + std::to_string(r.sakelar_3));
    h->pintu_ruangan_rahasia->set_tag("Untagged");
    store().set_int("sakelar_yg_terpasang_3", r.sakelar_3);
    store().set_int("buka_teralis_2", r.teralis_2);
    event("exit", r.volume);
    EXPECT_EQ(h->pintu_ruangan_rahasia->tag(), r.tag);
  }
}

TEST_F(TriggerZoneTest, DesktopCorridorCrouchesInsideAndStandsUpOnlyAfterTheFlagsClear) {
  make_handler(true);
  aksi->desktop = true;
  // `aksi` takes part in this path through its crouch button call, so it is given the same control
  // and radar objects as the handler.
  aksi->firstPersonControl = h->firstPersonControl;
  aksi->Cube_penangkap_radar_jongkok = h->Cube_penangkap_radar_jongkok;
  aksi->Cube_penangkap_radar_berdiri = h->Cube_penangkap_radar_berdiri;
  h->cube_jongkok_lorong->get<engine::BoxCollider>()->is_trigger = true;  // opened by the pointer
  monster->menemukan_player = true;
  event("stay", "Cube_jongkok_lorong");
  EXPECT_TRUE(aksi->ada_dilorong);
  EXPECT_TRUE(aksi->lg_jongkok);
  EXPECT_FLOAT_EQ(h->firstPersonControl->MoveSpeed, 2.f);
  EXPECT_FALSE(monster->menemukan_player);
  EXPECT_TRUE(h->Cube_ujung_lorong_1->active_self());

  // `ada_dilorong` is still set, so the request must leave the speed at 2; the exit event below
  // clears the flag and brings 4.
  aksi->fungsi_tombol_jongkok(0);  // pressing stand up inside: refused
  EXPECT_FLOAT_EQ(h->firstPersonControl->MoveSpeed, 2.f);

  event("exit", "Cube_jongkok_lorong");
  EXPECT_FALSE(aksi->ada_dilorong);
  EXPECT_FALSE(aksi->lg_jongkok);
  EXPECT_FALSE(trigger(h->cube_jongkok_lorong));
  EXPECT_FLOAT_EQ(h->firstPersonControl->MoveSpeed, 4.f) << "the second stand-up is the one that counts";
  EXPECT_TRUE(h->Cube_penangkap_radar_berdiri->active_self());

  // Saved after the handler woke, so it has to be read when the event arrives. Leaving by the near
  // end hides both end volumes and leaves the alarm off.
  store().set_int("sakelar_yg_terpasang_3", 1);
  event("exit", "Cube_ujung_lorong_1");
  EXPECT_EQ(h->pintu_ruangan_rahasia->tag(), "pintu");
  EXPECT_FALSE(h->Cube_ujung_lorong_1->active_self());
  EXPECT_FALSE(h->Cube_ujung_lorong_2->active_self());
  EXPECT_FALSE(monster->menemukan_player);
}

TEST_F(TriggerZoneTest, DesktopFarEndAlarmsTheMonster) {
  make_handler(true);
  // This volume is inactive after creation; the direct call reaches the handler anyway. No fuse is
  // stored, yet the door becomes `pintu`, and the alarm goes up.
  event("exit", "Cube_ujung_lorong_2");
  EXPECT_EQ(h->pintu_ruangan_rahasia->tag(), "pintu");
  EXPECT_TRUE(monster->menemukan_player);
}

TEST_F(TriggerZoneTest, RealPhysicsReportsTheZoneByName) {
  make_handler(false);
  // Added to the handler's own object, so overlaps of this body reach the handler. The body stands
  // at the origin with its centre at height 1, the same point as the box below.
  auto& cc = h->object().add<engine::CharacterController>();
  cc.center = Vec3(0.f, 1.f, 0.f);
  box("Cube_pemuncul_fog", Vec3(0.f, 1.f, 0.f), true);
  frame(2);
  EXPECT_TRUE(h->efek_asep_kabut->active_self());
}

}  // namespace
