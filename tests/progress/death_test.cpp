/*
 * Checks how the player dies, changes posture and leaves the game. The shared fixture first runs
 * scene start to its end, so that sequences counted later come from the test itself. Death is
 * driven through flags on the controller, which are set by hand and then observed frame by frame.
 * Posture cases run as a table of button presses, while restart and delete write small scene files
 * to a temporary folder so that a real scene load can be seen.
 */
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "aksi_player_fixture.h"
#include "player/CharacterControl.h"

namespace {

using uji::AksiPlayerTest;

// Starts from a scene that is already running and quiet. Store values set inside these tests
// therefore arrive after the controller's start step.
class Death : public AksiPlayerTest {
 public:
  void SetUp() override {
    AksiPlayerTest::SetUp();
    mulai_scene();
    step_seconds(1.5f);  // the opening fade is over: no sequence of scene start runs on
    // Guards the sequence counts below: if the opening outlasted the 90 frames, a later count of 1
    // would not prove that death started it.
    ASSERT_EQ(s->sequence_count(), 0u);
  }
};

// mati stays true for all 40 frames. sekali2 is the latch that keeps the later frames from
// starting a second sequence, so the count is 1 after ten frames and 0 once it has ended.
TEST_F(Death, DeathSequenceStartsOnceHoweverLongTheFlagStays) {
  p->mati = true;
  step(10);
  EXPECT_TRUE(p->sekali2);
  EXPECT_EQ(s->sequence_count(*p), 1u);
  EXPECT_EQ(p->Cube_bagian_atas_player->parent(), p->yg_diparentkan);
  EXPECT_TRUE(p->Cube_penanda_jatuh->active_self());
  step_seconds(0.5f);
  EXPECT_EQ(s->sequence_count(*p), 0u) << "the monster's eat sequence may run on; the player's death runs once";
  EXPECT_TRUE(p->jatuh);
  EXPECT_FALSE(p->muter);
}

// The monster is 10 to the right and 2 higher than the player. The height difference must not tilt
// the player, so yaw changes and pitch stays 0.
TEST_F(Death, DeadPlayerTurnsTowardTheMonsterThenTipsOver) {
  p->transform().set_position({0.f, 1.f, 0.f});
  p->transform().set_euler_angles({0.f, 0.f, 0.f});
  p->monster_baru->transform().set_position({10.f, 3.f, 0.f});  // to the right, above
  p->mati = true;
  p->muter = true;
  step();
  // One frame turns by 3.5 x frame time of the 90 degrees between them.
  const float yaw = p->transform().euler_angles().y;
  // 90 x 3.5 / 60 gives 5.25 degrees for the first frame.
  EXPECT_NEAR(yaw, 90.f * 3.5f * uji::kFrame, 0.05f);
  EXPECT_NEAR(p->transform().euler_angles().x, 0.f, 1e-3) << "the turn stays level";
  step_seconds(0.5f);
  ASSERT_TRUE(p->jatuh);
  // The tip is measured as the angle between two rotations, 7.5 degrees in one frame, so the check
  // does not depend on which axis the body falls around.
  const engine::Quat before = p->transform().rotation();
  step();
  EXPECT_NEAR(engine::angle_between(before, p->transform().rotation()), 7.5f, 1e-2);
  p->jatuh = false;  // the fall trigger
  const engine::Quat still = p->transform().rotation();
  step();
  EXPECT_NEAR(engine::angle_between(still, p->transform().rotation()), 0.f, 1e-3);
}

// The button leaves muter false, unlike the test above that sets it, so this death has no turn
// toward the monster.
TEST_F(Death, DieButtonShowsTheMonsterAndKillsWithoutTurning) {
  p->fungsi_tombol_mati();
  EXPECT_TRUE(p->monster_baru->active_self());
  step();
  EXPECT_TRUE(p->sekali2);
  EXPECT_FALSE(p->muter);
}

// Crouch and run, touch edition: walking speed, camera height and detection target.
struct Sikap {
  const char* label;
  // A plain function pointer, so the lambdas in the table must not capture anything.
  void (*tekan)(game::sc_aksi_player&);
  float kecepatan;
  float tinggi_kamera;
  bool target_jongkok;
};

// Each row gets a fresh scene, so presses do not carry over between rows.
class Posture : public Death, public ::testing::WithParamInterface<Sikap> {};

TEST_P(Posture, Table) {
  const Sikap& sikap = GetParam();
  auto* holder = obj("kontrol");
  holder->set_active(false);  // only its speed is read here
  auto& control = holder->add<game::CharacterControl>();
  // The presses write the speed through this reference, so it has to be set before tekan runs.
  p->characterControl = &control;
  sikap.tekan(*p);
  EXPECT_FLOAT_EQ(control.walkingSpeed, sikap.kecepatan);
  // Crouching lowers the camera by exactly 1, from 1.65 to 0.65, and must leave its sideways
  // offset alone.
  EXPECT_FLOAT_EQ(p->main_camera->transform().local_position().y, sikap.tinggi_kamera);
  EXPECT_FLOAT_EQ(p->main_camera->transform().local_position().x, 0.2f);
  EXPECT_EQ(p->Cube_penangkap_radar_jongkok->active_self(), sikap.target_jongkok);
  EXPECT_EQ(p->Cube_penangkap_radar_berdiri->active_self(), !sikap.target_jongkok);
}

// Speeds are 4 walking, 2 crouched and 6 running. Crouching wins over running, and ada_dilorong
// blocks standing up, so both of those rows end with the crouched values.
INSTANTIATE_TEST_SUITE_P(
    CrouchRun, Posture,
    ::testing::Values(
        Sikap{"crouch", [](game::sc_aksi_player& a) { a.fungsi_tombol_jongkok(1); }, 2.f, 0.65f, true},
        Sikap{"crouch_then_stand",
              [](game::sc_aksi_player& a) {
                a.fungsi_tombol_jongkok(1);
                a.fungsi_tombol_jongkok(0);
              },
              4.f, 1.65f, false},
        Sikap{"stand_up_in_the_corridor_stays_low",
              [](game::sc_aksi_player& a) {
                a.fungsi_tombol_jongkok(1);
                a.ada_dilorong = true;
                a.fungsi_tombol_jongkok(0);
              },
              2.f, 0.65f, true},
        Sikap{"run", [](game::sc_aksi_player& a) { a.fungsi_tombol_lari(1); }, 6.f, 1.65f, false},
        Sikap{"run_then_walk",
              [](game::sc_aksi_player& a) {
                a.fungsi_tombol_lari(1);
                a.fungsi_tombol_lari(0);
              },
              4.f, 1.65f, false},
        Sikap{"run_while_crouched_changes_nothing",
              [](game::sc_aksi_player& a) {
                a.fungsi_tombol_jongkok(1);
                a.fungsi_tombol_lari(1);
              },
              2.f, 0.65f, true}),
    [](const auto& rij) { return std::string(rij.param.label); });

TEST_F(Death, RestartClearsTheStoryKeepsTheLanguageAndReloadsTheGame) {
  // The process id keeps test processes running at the same time out of each other's folder.
  const auto folder = std::filesystem::temp_directory_path() / ("first_day_progress_restart_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  // The replacement scene has the same name but no objects, so the missing player is what shows
  // that a load took place.
  std::ofstream(folder / "Scene_fps_fix.json") << R"({"objects": []})";
  e.set_scene_folder(folder.string());
  store().set_int("bahasa", 1);
  store().set_int("cek_point", 3);
  store().set_int("id_item_player_1", 5);
  store().set_int("sakelar_yg_terpasang_1", 1);
  store().set_int("id_mayat_yg_ada_korek", 4);
  p->fungsi_tombol_restart();
  // The store is rewritten during the button call itself, before any frame runs. Only the scene
  // load is delayed.
  EXPECT_EQ(store().get_text("id_player"), "asd");
  for (const char* key : {"cek_point", "id_item_player_1", "sakelar_yg_terpasang_1", "id_mayat_yg_ada_korek"})
    EXPECT_EQ(store().get_int(key), 0) << key;
  EXPECT_EQ(store().get_int("bahasa"), 1);
  // After 54 frames the old scene is still there, and 12 frames later it is gone, which places the
  // load between 0.9 and 1.1 seconds.
  step_seconds(0.9f);
  EXPECT_NE(e.current_scene().find("player"), nullptr);
  step_seconds(0.2f);
  EXPECT_EQ(e.current_scene().find("player"), nullptr) << "the game scene was loaded again";
  EXPECT_EQ(e.current_scene().name(), "Scene_fps_fix");
}

// Restart and delete are on the pause panel too, where time stands still.
class PausedButtons : public Death, public ::testing::WithParamInterface<bool> {};

TEST_P(PausedButtons, StillLeaveTheScene) {
  const bool restart = GetParam();
  const auto folder = std::filesystem::temp_directory_path() / ("first_day_paused_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  for (const char* name : {"Scene_fps_fix", "splash_screen"}) std::ofstream(folder / (std::string(name) + ".json")) << R"({"objects": []})";
  e.set_scene_folder(folder.string());
  // With the scale at 0, a delay counted in scaled time would never end. The 72 frames below
  // suffice only if the wait uses unscaled time, and the scale must be back at 1 afterwards.
  e.set_time_scale(0.f);
  restart ? p->fungsi_tombol_restart() : p->fungsi_tombol_delete();
  step_seconds(1.2f);
  EXPECT_EQ(e.current_scene().name(), restart ? "Scene_fps_fix" : "splash_screen");
  EXPECT_EQ(e.time().scale, 1.f);
}

// true is the restart case and false the delete case.
INSTANTIATE_TEST_SUITE_P(RestartOrDelete, PausedButtons, ::testing::Bool());

// Unlike restart, this removes the language too, and it has done so by the time the call returns.
TEST_F(Death, DeleteEmptiesTheStore) {
  store().set_int("bahasa", 1);
  store().set_int("cek_point", 2);
  p->fungsi_tombol_delete();
  EXPECT_TRUE(store().dump().empty());
}

}  // namespace
