// The monster's catch, its disturbance and way home, the laugh's fades and
// the eat sequence of each edition.
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>
#include <unistd.h>

#include "actors/EnemyAI.h"
#include "actors_fixture.h"
#include "frontend/inter_iklan.h"
#include "platform/anim/head_aim.h"
#include "platform/physics/character_controller.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "progress/sc_aksi_player.h"

namespace uji_aktor {
namespace {

using engine::Vec3;

class MonsterCatch : public AktorTest {};

TEST_F(MonsterCatch, SetsDeathFlagsOnceOnly) {
  auto& c = make_monster(false);
  c.object().add<engine::BoxCollider>().is_trigger = true;
  auto& parked = obj("parked");
  parked.set_active(false);
  // These components sit on an object that stays inactive; the test reads the flags and head
  // weights that the catch writes to them.
  auto* aksi_player = &parked.add<game::sc_aksi_player>();
  auto* ai = &parked.add<game::EnemyAI>();
  ai->HeadAim_monster_lihat_player = &obj("aim_player").add<engine::HeadAim>();
  ai->HeadAim_monster_lihat_cube_patrol = &obj("aim_patrol").add<engine::HeadAim>();
  c.sc_Aksi_Player = aksi_player;
  c.enemyAI1 = ai;
  c.panel_dialog = &obj("panel_dialog");
  c.panel_tombol2x_item_cekpoint_progress = &obj("panel_tombol");

  auto& body = obj("player", Vec3(0.f, 0.f, 0.3f));
  body.set_tag("Player");
  body.add<engine::CharacterController>();
  frame(2);

  EXPECT_TRUE(aksi_player->mati);
  EXPECT_TRUE(aksi_player->muter);
  EXPECT_FALSE(c.player_hidup);
  EXPECT_TRUE(c.navMeshAgent->is_stopped);
  EXPECT_FALSE(c.panel_dialog->active_self());
  EXPECT_FALSE(c.panel_tombol2x_item_cekpoint_progress->active_self());
  EXPECT_FLOAT_EQ(ai->HeadAim_monster_lihat_player->weight, 0.f);
  EXPECT_FLOAT_EQ(ai->HeadAim_monster_lihat_cube_patrol->weight, 0.f);
  EXPECT_EQ(log_count("kena playerr"), 1);

  // Out of the volume and back in: nothing happens a second time.
  aksi_player->mati = false;
  aksi_player->muter = false;
  body.transform().set_position(Vec3(10.f, 0.f, 0.f));
  frame(2);
  body.transform().set_position(Vec3(0.f, 0.f, 0.3f));
  frame(2);
  // Both flags were cleared by hand before the body came back, so they would be true again if the
  // second entry had counted as a catch.
  EXPECT_FALSE(aksi_player->mati);
  EXPECT_FALSE(aksi_player->muter);
  EXPECT_EQ(log_count("kena playerr"), 1);
}

// Calls on_trigger_enter directly, with boxes on objects that differ in name: the barrier stops
// the agent and makes it stand, the secret door moves the monster to child 2 of the marker set, at
// (2, 0, -7).
TEST_F(MonsterCatch, BarrierAndSecretDoorVolumesStopIt) {
  auto& c = make_monster(false, Vec3(5.f, 0.f, 5.f));
  auto& set = obj("lokasi_lokasi_monster");
  for (int i = 0; i < 3; ++i) s->create_object("penanda", &set).transform().set_position(Vec3(i, 0.f, -7.f));
  c.lokasi_lokasi_monster = &set;
  frame();

  auto& barrier = obj("Cube_pembatas_biar_monster_gak_keluar");
  auto& barrier_box = barrier.add<engine::BoxCollider>();
  c.gerakan_monster_idle(1, 0);
  c.on_trigger_enter(barrier_box);
  EXPECT_TRUE(c.navMeshAgent->is_stopped);
  EXPECT_EQ(aksi(c), 0);

  auto& door = obj("Cube_pembuka_pintu_rahasia_monster");
  c.on_trigger_enter(door.add<engine::BoxCollider>());
  EXPECT_EQ(c.transform().position(), Vec3(2.f, 0.f, -7.f));
}

// Disturbed: walk to where the player was, settle, and 3 s later walk home.
class MonsterHome : public AktorTest {};

// Counted from the call, balik comes at 2 s and lets the monster settle, and about 3 s after that
// it sets off home. The checks sit on both sides of each step: 1.9 and 2.1 s, then 4.9 and 5.2 s.
TEST_F(MonsterHome, DisturbanceWalksThereThenHome) {
  auto& c = make_monster(false);
  c.player->transform().set_position(Vec3(3.f, 0.f, 4.f));
  frame();
  c.ganggu_player_interak();
  EXPECT_EQ(log_count("ganggu_player_interak"), 1);
  EXPECT_EQ(aksi(c), 1);
  EXPECT_EQ(c.target, c.player);
  EXPECT_EQ(c.navMeshAgent->destination(), Vec3(3.f, 0.f, 4.f));

  // Without a path the agent counts as arrived; settling waits for balik (2 s).
  seconds(1.9);
  EXPECT_EQ(aksi(c), 1);
  seconds(0.2);
  EXPECT_EQ(aksi(c), 0);
  EXPECT_EQ(log_count("sampe"), 1);
  seconds(2.8);
  EXPECT_EQ(aksi(c), 0);
  seconds(0.3);
  EXPECT_EQ(aksi(c), 1);
  EXPECT_EQ(c.target, home);
  EXPECT_EQ(c.navMeshAgent->destination(), home->transform().position());
  EXPECT_EQ(log_count("kembali ke posisi awal"), 1);
  // Home: it stands and schedules nothing more.
  seconds(5.0);
  EXPECT_EQ(aksi(c), 0);
  // The second arrival is the one at home; the going-home count staying at 1 shows that it did not
  // schedule another walk.
  EXPECT_EQ(log_count("sampe"), 2);
  EXPECT_EQ(log_count("kembali ke posisi awal"), 1);
}

TEST_F(MonsterHome, DesktopArrivalLineNamesTarget) {
  auto& c = make_monster(true);
  frame();
  c.ganggu_player_interak();
  EXPECT_EQ(log_count("ganggu_player_interak"), 0);
  seconds(2.1);
  EXPECT_EQ(log_count("sampe False,t:player_body"), 1);
}

// habis_kejar is the gate: a new monster has it off and running turns it on. A hunt blocks the
// call but leaves the flag set, so the next call after the hunt works without a new walk or run.
TEST_F(MonsterHome, GoingHomeNeedsAWalkOrRunAndNoHunt) {
  auto& c = make_monster(false);
  c.kembali_ke_posisi_awal();
  EXPECT_EQ(log_count("kembali ke posisi awal"), 0);  // never walked
  c.gerakan_monster_idle(2, 0);
  c.menemukan_player = true;
  c.kembali_ke_posisi_awal();
  EXPECT_EQ(log_count("kembali ke posisi awal"), 0);  // hunting
  c.menemukan_player = false;
  c.kembali_ke_posisi_awal();
  c.kembali_ke_posisi_awal();  // walking home sets habis_kejar again
  EXPECT_EQ(log_count("kembali ke posisi awal"), 2);

  // An inactive monster clears habis_kejar once and then ignores the call.
  c.object().set_active(false);
  c.kembali_ke_posisi_awal();
  c.kembali_ke_posisi_awal();
  // Only the first of the two calls logged, taking the count from 2 to 3, as no walk began that
  // would set the flag again.
  EXPECT_EQ(log_count("kembali ke posisi awal"), 3);
  EXPECT_FALSE(c.habis_kejar);
}

// Fades step once per frame by the starting volume's share of FadeTime.
class MonsterFade : public AktorTest {};

TEST_F(MonsterFade, FadeOutLastsItsShareOfFadeTime) {
  struct Case {
    float from, fade_time, target, seconds;
  } cases[] = {{1.f, 1.5f, 0.f, 1.5f}, {1.f, 1.5f, 0.5f, 0.75f}, {0.3f, 1.5f, 0.5f, 0.f}, {1.f, 0.5f, 0.f, 0.5f}};
  for (const auto& k : cases) {
    SCOPED_TRACE("to " + std::to_string(k.target) + " over " + std::to_string(k.fade_time));
    auto& c = make_monster(false);
    frame();
    auto* laugh = c.audio_ketawa_monster;
    laugh->volume = k.from;
    int steps = 0;
    // Taken before the sequence starts, so a step made at once is counted too.
    float last = laugh->volume;
    c.start_sequence(c.FadeOut(laugh, k.fade_time, k.target));
    // 600 frames are 10 s, far beyond the longest fade of 90 steps, so a fade that ran past its
    // target would add steps and fail.
    for (int i = 0; i < 600; ++i) {
      if (laugh->volume != last) ++steps;
      last = laugh->volume;
      frame();
    }
    EXPECT_NEAR(steps / 60.f, k.seconds, 1.5f / 60.f);
    EXPECT_LE(laugh->volume, std::max(k.target, k.from));
    EXPECT_GE(laugh->volume, 0.f);
    if (k.seconds == 0.f) {
      EXPECT_FLOAT_EQ(laugh->volume, k.from);
    }
  }
}

TEST_F(MonsterFade, FadeInRisesByHalfPerFadeTimeThenGoesHome) {
  auto& c = make_monster(false);
  frame();
  // Walking sets habis_kejar; without it the call home at the end of the fade would log nothing.
  c.gerakan_monster_idle(1, 0);
  c.audio_ketawa_monster->volume = 0.5f;
  c.invoke_fade_in();
  // Rising from 0.5 to 1 takes about a second, and the way home starts only once the fade is done.
  seconds(0.9);
  EXPECT_LT(c.audio_ketawa_monster->volume, 1.f);
  EXPECT_EQ(log_count("kembali ke posisi awal"), 0);
  seconds(0.2);
  EXPECT_FLOAT_EQ(c.audio_ketawa_monster->volume, 1.f);
  EXPECT_EQ(log_count("kembali ke posisi awal"), 1);
}

// menemukan_player must go off at once: a running hunt applies run mode every frame, which sets
// the laugh back to full volume and would undo the fade. The volume is checked just before and
// just after the 2.5 s.
TEST_F(MonsterFade, TheEndSilencesTheLaughOverItsDuration) {
  auto& c = make_monster(false);
  frame();
  c.menemukan_player = true;
  c.audio_ketawa_monster->volume = 1.f;
  c.monster_menghilang_the_end(2.5f);
  EXPECT_FALSE(c.menemukan_player);
  seconds(2.4);
  EXPECT_GT(c.audio_ketawa_monster->volume, 0.f);
  seconds(0.2);
  EXPECT_FLOAT_EQ(c.audio_ketawa_monster->volume, 0.f);
}

// The eat sequence: when each step shows, counted from the eat mode's call.
class MonsterEat : public AktorTest, public ::testing::WithParamInterface<bool> {
 public:
  // The sequence ends by loading a scene, so both editions' scenes are written here as files with
  // no objects. The process id in the folder name keeps test processes running side by side apart.
  void SetUp() override {
    AktorTest::SetUp();
    folder_ = std::filesystem::temp_directory_path() / ("aktor_scenes_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    for (const char* name : {"Scene_fps_fix", "scene_gamePC"}) std::ofstream(folder_ / (std::string(name) + ".json")) << R"({"objects": []})";
    e.set_scene_folder(folder_.string());
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::filesystem::path folder_;
};

// The touch edition shows an ad at 4.25 s, which puts the fade and the scene change one second
// later than on desktop: 5.25 and 7.25 s against 4.25 and 6.25 s.
TEST_P(MonsterEat, TimelinePerEdition) {
  const bool desktop = GetParam();
  auto& c = make_monster(desktop);
  auto& parked = obj("parked");
  parked.set_active(false);
  c.inter_Iklan = &parked.add<game::inter_iklan>();
  c.main_camera = &obj("main_camera");
  c.camera_makan = &obj("camera_makan");
  c.Panel_efek_darah = &obj("Panel_efek_darah");
  c.audio_player = &obj("audio_player").add<engine::AudioSource>();
  c.audio_player_2 = &obj("audio_player_2").add<engine::AudioSource>();
  c.suara_player_teriak = &clip_;
  c.suara_efek_darah = &clip_;
  engine::Material face, skin;
  c.mesh_render_monster = &obj("body").add<engine::MeshRenderer>();
  c.mesh_render_monster->set_materials({&skin, &skin});
  c.material_muka_monster_2 = &face;
  c.camera_makan->set_active(false);
  c.Panel_efek_darah->set_active(false);
  frame();

  c.gerakan_monster_idle(3, 0);
  EXPECT_FALSE(c.main_camera->active_self());
  EXPECT_TRUE(c.camera_makan->active_self());

  auto events = [&](const char* kind) {
    int n = 0;
    for (const auto& ev : e.transcript().events()) n += ev.kind == kind;
    return n;
  };
  // Scene events already in the transcript must not be taken for the load at the end of the
  // sequence.
  const int scenes_before = events("scene");
  std::map<std::string, double> first;
  // Keeps the first time a condition holds; later frames where it still holds do not move it.
  auto note = [&](const std::string& what, bool now, double t) {
    if (now && !first.count(what)) first[what] = t;
  };
  // Runs up to 9 s, past the latest step at 7.25 s. The scene check comes before the notes and
  // leaves the loop, so they do not read the monster after the scene has changed.
  for (int f = 1; f <= 9 * 60; ++f) {
    frame();
    const double t = f / 60.0;
    // The scene file is read on a background thread: give it real time.
    if (t > 6.0) std::this_thread::sleep_for(std::chrono::milliseconds(3));
    if (events("scene") > scenes_before) {
      first["scene"] = t;
      break;
    }
    note("scream", c.audio_player->one_shots_playing() > 0, t);
    note("face", c.mesh_render_monster->material(1) == &face, t);
    note("blood", c.Panel_efek_darah->active_self() && c.audio_player_2->one_shots_playing() > 0, t);
    note("ad", events("ad") > 0, t);
    note("fade", c.audio_ketawa_monster->volume < 1.f, t);
  }

  const std::map<std::string, double> expected =
      desktop ? std::map<std::string, double>{{"scream", 0.75}, {"face", 1.75}, {"blood", 3.25}, {"fade", 4.25}, {"scene", 6.25}}
              : std::map<std::string, double>{{"scream", 0.75}, {"face", 1.75}, {"blood", 3.25}, {"ad", 4.25}, {"fade", 5.25}, {"scene", 7.25}};
  for (const auto& [what, at] : expected) {
    ASSERT_TRUE(first.count(what)) << what;
    // Steps may be off by 1.5 frames, or 0.025 s; the scene gets 0.1 s because its file is read in
    // the background.
    EXPECT_NEAR(first[what], at, what == "scene" ? 0.1 : 1.5 / 60.0) << what;
  }
  // The loop above checks only the expected steps, so an ad on desktop would pass unnoticed
  // without this.
  if (desktop) {
    EXPECT_FALSE(first.count("ad"));
  }
  EXPECT_EQ(e.scene()->name(), desktop ? "scene_gamePC" : "Scene_fps_fix");
}

INSTANTIATE_TEST_SUITE_P(Editions, MonsterEat, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "desktop" : "touch"; });

}  // namespace
}  // namespace uji_aktor
