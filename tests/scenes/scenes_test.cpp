// Every shipped scene loads with every component class registered, and the two
// game scenes hold the objects the story reaches for by name and tag.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/modules.h"
#include "app/options.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/nav/nav_system.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/core/scene_file.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/nav/register.h"
#include "platform/physics/register.h"
#include "platform/store/store.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/ui/image.h"
#include "dialogue/sc_dialog.h"
#include "progress/progress_keys.h"
#include "progress/sc_aksi_player.h"
#include "support/headless_game.h"

namespace {

using test::HeadlessGame;
using test::kAssets;

// Scene names are the file names without ".json", the form load_scene_now takes. Directory order
// is unspecified, so sorting keeps the order of loads and failures the same on every machine.
std::vector<std::string> shipped_scenes() {
  std::vector<std::string> names;
  for (const auto& f : std::filesystem::directory_iterator(kAssets + "/scenes"))
    if (f.path().extension() == ".json") names.push_back(f.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(ShippedScenes, EveryOneLoads) {
  const auto names = shipped_scenes();
  // Guards against a pass that proves nothing: with an empty folder the loop below would have no
  // scene to load.
  ASSERT_GE(names.size(), 7u);
  for (const auto& name : names) {
    // A new game for each scene, so a scene cannot load merely because an earlier one left
    // something behind.
    HeadlessGame game;
    // A SceneError becomes a non-fatal failure and the loop goes on, so one run names every scene
    // that is broken in this way, not just the first.
    try {
      game.engine.load_scene_now(name);
    } catch (const engine::SceneError& e) {
      ADD_FAILURE() << name << ": " << e.what();
    }
  }
}

// The menus are not silent: each plays its music, looped, from the moment it opens.
TEST(ShippedScenes, EachMenuPlaysItsMusic) {
  for (const char* menu : {"main_menu", "main_menu_PC"}) {
    HeadlessGame game;
    engine::Scene& scene = game.engine.load_scene_now(menu);
    // Half a second of frames lets the scene's start-up code run before is_playing is asked.
    game.run(0.5);
    bool music = false;
    // One and the same source must meet every condition: a looping source with another clip and a
    // silent one with the right clip do not add up to a pass.
    for (auto* source : scene.find_components<engine::AudioSource>())
      music = music || (source->clip && source->clip->name == "musik_menu" && source->loop && source->is_playing());
    EXPECT_TRUE(music) << menu << ": no looping source plays musik_menu";
  }
}

// Checks by name what the count in EveryOneLoads cannot: a renamed scene file would still be
// counted there.
TEST(ShippedScenes, TheSevenScenesOfTheProgramExist) {
  HeadlessGame game;
  for (const char* name : {"splash_screen", "splash_screen_PC", "main_menu", "main_menu_PC", "Scene_fps_fix",
                           "scene_gamePC", "loading_screen"})
    EXPECT_TRUE(game.engine.scene_exists(name)) << name;
}

// ---- the game scenes --------------------------------------------------------------

struct Needed {
  const char* name;
  const char* tag;  // nullptr: any tag
};

// Objects the controllers, the trigger zones and the interaction dispatch find
// by name, with the tag they must start with where the story relies on it.
const Needed kStoryObjects[] = {
    {"Player", "Player"}, {"main_camera", "MainCamera"}, {"camera_player", nullptr}, {"temen", "temen"},
    {"monster_baru", nullptr}, {"Enemy1", nullptr}, {"Enemy2", nullptr}, {"rumah_monster", nullptr},
    {"agen_mib", nullptr}, {"pintu_pabrik", nullptr}, {"target_agen", nullptr}, {"Camera_cinematik", nullptr},
    {"body_mayat_1", "mayat"}, {"body_mayat_2", "mayat"}, {"body_mayat_3", "mayat"}, {"body_mayat_4", "mayat"},
    {"body_mayat_5", "mayat"}, {"batu_es_1", "es"}, {"batu_es_2", "es"}, {"batu_es_3", "es"},
    {"skeringnya_di_tanah_1", nullptr}, {"skeringnya_di_tanah_2", nullptr}, {"skeringnya_di_tanah_3", nullptr},
    {"box_sakelar", nullptr}, {"gembok_sakelar", nullptr}, {"skering_1", nullptr}, {"skering_2", nullptr},
    {"skering_3", nullptr}, {"Point_Light_hijau", nullptr}, {"Point_Light_merah", nullptr},
    {"Point_Light_biru", nullptr}, {"linggis_di_tanah", nullptr}, {"toolboxnya", nullptr}, {"buku", nullptr},
    {"pintu_freezer", nullptr}, {"tombol_pintu", nullptr}, {"lok_duduk", nullptr}, {"lokasi_temen_berdiri", nullptr},
    {"Cube_penghenti_temen", nullptr}, {"pintu_ruangan_rahasia", nullptr}, {"kunci_di_pintu", nullptr},
    {"teralis_1", nullptr}, {"teralis_2", nullptr}, {"Cube_pemuncul_fog", "kabut"}, {"Cube_penghilang_fog", "kabut"},
    {"Cube_penutup_awal", nullptr}, {"kabut_depan_freezer", nullptr}, {"efek_kabut", nullptr},
    {"efek_asep_kabut", nullptr}, {"Cube_penutup_pintu_freezer", nullptr}, {"Cube_penutup_pintu_freezer_luar", nullptr},
    {"Cube_penghalang_monster_keluar", nullptr}, {"Cube_pembatas_biar_monster_gak_keluar", nullptr},
    {"Cube_pemuncul_sakelar", nullptr}, {"Cube_pemuncul_linggis_di_tanah", nullptr}, {"Cube_pemuncul_monster", nullptr},
    {"cube2x_pemancing_monster", nullptr}, {"cube2x_pemancing_1", nullptr}, {"cube2x_pemancing_2", nullptr},
    {"cube2x_pemancing_3", nullptr}, {"Cube_penutup_pintu_rahasia", nullptr},
    {"Cube_pembuka_pintu_rahasia_monster", nullptr}, {"cekpoint_merah_ending", nullptr}, {"map", nullptr},
    {"map_besar", nullptr}, {"map_kecil", nullptr}, {"isi_freezer_room", nullptr}, {"box_kadavirma_1", nullptr},
    {"camera_persembahan", nullptr}, {"lokasi_temen_pingsan", nullptr}, {"lokasi_monster_pingsan_1", nullptr},
    {"lokasi_monster_pingsan_2", nullptr}, {"camera_makan", nullptr}, {"Cube_penangkap_radar_berdiri", nullptr},
    {"Cube_penangkap_radar_jongkok", nullptr}, {"Cube_bagian_atas_player", nullptr}, {"Cube_penanda_jatuh", nullptr},
    {"yg_diparentkan", nullptr}, {"tangan", nullptr}, {"linggis_tangan", nullptr}, {"korek_tangan", nullptr},
    {"bara_api", nullptr}, {"kunci_tangan", nullptr}, {"panel_dialog", nullptr}, {"tombol_next_dialog", nullptr},
    {"Panel_game_over", nullptr}, {"Panel_pause", nullptr}, {"Panel_efek_darah", nullptr},
    {"panel_tombol2x_item_cekpoint_progress", nullptr}, {"progressbarnya", nullptr}, {"panel_buku", nullptr},
};

// HoldsOnlyItsOwnEditionsCrouchCorridor uses both lists in both directions: a name must be found
// in its own edition's scene and must be absent from the other. An object added to both scenes
// therefore belongs in neither list.
const char* const kTouchOnly[] = {"Cube_jongkok_lorong_1", "Cube_jongkok_lorong_2", "Cube_awal_jongkok",
                                  "Cube_sebelum_sesudah_lorong_1", "Cube_sebelum_sesudah_lorong_2", "joystick",
                                  "TouchField", "tombol_interact", "tombol_2x_interact"};
const char* const kDesktopOnly[] = {"Cube_jongkok_lorong", "Cube_ujung_lorong_1", "Cube_ujung_lorong_2",
                                    "virtual_camera_player"};

// Position in world units and yaw in degrees about the vertical: 0 faces +z, 90 faces +x and -90
// faces -x.
struct Checkpoint {
  float x, y, z, yaw;
};
// Saved games stand the player here; the markers must agree.
const Checkpoint kCheckpoints[] = {
    {12, 1, -10.67f, -90}, {-0.15f, 1, -3.11f, 0}, {-4.68f, 1, 88.56f, 0}, {-27.72f, 1, 35.92f, 90}, {-7.25f, 1, 37.65f, -90}};

// The parameter is the scene's name. Each test gets a fresh game with the scene loaded but no
// frame run by the fixture, so a test that depends on start-up behaviour runs some frames itself
// first.
class GameScene : public ::testing::TestWithParam<const char*> {
 protected:
  HeadlessGame game;
  engine::Scene* scene = nullptr;
  void SetUp() override { scene = &game.engine.load_scene_now(GetParam()); }
  // The parameter is a C string, so it is wrapped in std::string to compare the text and not the
  // pointers.
  bool desktop() const { return std::string(GetParam()) == "scene_gamePC"; }
};

TEST_P(GameScene, HoldsTheStoryObjectsWithTheirTags) {
  for (const auto& n : kStoryObjects) {
    // find_any also sees objects that start inactive, which is allowed here. Where being active
    // matters, as for rumah_monster below, the test uses find.
    engine::GameObject* o = scene->find_any(n.name);
    ASSERT_NE(o, nullptr) << n.name;
    if (n.tag) {
      EXPECT_EQ(o->tag(), n.tag) << n.name;
    }
  }
}

TEST_P(GameScene, HoldsOnlyItsOwnEditionsCrouchCorridor) {
  for (const char* name : kTouchOnly) {
    // Comparing two booleans catches both mistakes: in the desktop scene "joystick" must give
    // false == false, so finding it there fails just as losing it from the touch scene does.
    EXPECT_EQ(scene->find_any(name) != nullptr, !desktop()) << name;
  }
  for (const char* name : kDesktopOnly) {
    EXPECT_EQ(scene->find_any(name) != nullptr, desktop()) << name;
  }
  // Asked for the desktop only, since in the touch scene this name must not exist and there would
  // be no object to read a tag from.
  if (desktop()) {
    EXPECT_EQ(scene->find_any("Cube_jongkok_lorong")->tag(), "kabut");
  }
}

TEST_P(GameScene, CheckpointMarkersStandWhereSavedGamesResume) {
  engine::GameObject* set = scene->find_any("lokasi_lokasi_cek_point");
  ASSERT_NE(set, nullptr);
  // Child i is compared with kCheckpoints[i], so the order of the markers under this object
  // matters. Further markers may follow the first five, but none may be put before or between
  // them.
  ASSERT_GE(set->children().size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    const engine::Transform& t = set->child(i)->transform();
    const engine::Vec3 p = t.position();
    EXPECT_NEAR(p.x, kCheckpoints[i].x, 1e-3) << i;
    EXPECT_NEAR(p.y, kCheckpoints[i].y, 1e-3) << i;
    EXPECT_NEAR(p.z, kCheckpoints[i].z, 1e-3) << i;
    const engine::Vec3 f = t.forward();
    // Taken from the forward vector because Euler angles can express one heading in several ways,
    // such as 270 for -90. Forward (-1, 0, 0) gives atan2(-1, 0), which is -90. A marker facing
    // 180 would need more care, as atan2 may return either 180 or -180 there.
    const float yaw = glm::degrees(std::atan2(f.x, f.z));
    EXPECT_NEAR(yaw, kCheckpoints[i].yaw, 0.5) << i;
  }
}

TEST_P(GameScene, TheMonsterHasEightMarkersAndAnActiveHome) {
  engine::GameObject* set = scene->find_any("lokasi_lokasi_monster");
  ASSERT_NE(set, nullptr);
  EXPECT_GE(set->children().size(), 8u);
  // find instead of find_any makes being active part of the check.
  engine::GameObject* home = scene->find("rumah_monster");
  ASSERT_NE(home, nullptr) << "the home point must be active: the monster finds it by name";
}

// The low duct is for a crouching player only: the monster's way from the
// secret room toward the duct's far end never leads through it (it goes round
// by the door, or stops in the room while the door is shut).
TEST_P(GameScene, TheMonsterCannotWalkThroughTheLowDuct) {
  const engine::Vec3 far_end{-24.f, 1.f, 18.5f};
  const auto path = engine::NavSystem::of(*scene).mesh().find_path({-28.f, 1.f, 36.f}, far_end);
  ASSERT_FALSE(path.empty());
  float length = 0.f;
  for (size_t i = 1; i < path.size(); ++i) length += glm::length(path[i] - path[i - 1]);
  // A path may end short of its goal. One whose last point is a metre or more from the far end
  // counts as not arriving, and its length is then of no interest; one that arrives must be longer
  // than 30 m, so the 18 m way through the duct fails.
  const bool arrives = glm::length(path.back() - far_end) < 1.f;
  EXPECT_TRUE(!arrives || length > 30.f) << "through the duct it is about 18 m; this way is " << length << " m";
  // The box covers the inside of the duct, with both ends of the request outside it. This catches
  // a path that bends or stops inside; a straight run through leaves no corner there and is caught
  // by its length above.
  for (const engine::Vec3& corner : path)
    EXPECT_FALSE(corner.x > -25.f && corner.x < -23.f && corner.z > 22.5f && corner.z < 31.5f)
        << "a corner inside the duct at z " << corner.z;
}

// The duct's gate: from its mouth by grate 2, W held for six seconds takes a
// crouching player (left ctrl held) through to grate 1; a standing one is
// held at the mouth. Desktop keys, from a saved game at checkpoint 1.
struct GateCase {
  bool crouching;
  // Exclusive bounds on the player's z after the walk. Both are needed: the lower one shows that
  // the player was not pushed back, the upper one that they stopped where expected.
  float min_z, max_z;
};

class CrouchGate : public ::testing::TestWithParam<GateCase> {};

TEST_P(CrouchGate, LetsOnlyACrouchingPlayerThroughTheDuct) {
  HeadlessGame game;
  // The edition and the saved values are set before the scene loads, so that its start-up code
  // already finds them.
  game.engine.edition = engine::Edition::desktop;
  game.store->set_int("cek_point", 1);
  game.store->set_int("id_item_player_1", 1);
  engine::Scene& scene = game.engine.load_scene_now("scene_gamePC");
  auto* input = game.engine.service<engine::Input>();
  ASSERT_NE(input, nullptr);
  // Steps the engine by a fixed 1/60 s instead of waiting, so the result does not depend on the
  // machine's speed: run(0.5f) is 30 steps and run(6.f) is 360.
  const auto run = [&](float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.f); ++i) game.engine.step(1.f / 60.f);
  };
  // Lets the saved game finish placing the player first; moved any earlier, the player could be
  // put back at the checkpoint.
  run(1.f);
  engine::GameObject* player = scene.find_with_tag("Player");
  ASSERT_NE(player, nullptr);
  player->transform().set_position({-24.f, 1.f, 22.3f});
  player->transform().set_euler_angles({0.f, 0.f, 0.f});  // facing the duct, north
  run(0.5f);
  // Ctrl goes down half a second before W, so the player is already low on reaching the mouth.
  // Neither key is released, so both stay held for the whole walk.
  if (GetParam().crouching) input->press_key("left ctrl");
  run(0.5f);
  input->press_key("w");
  run(6.f);
  // North is +z, so z alone tells how far the player got from the start at 22.3.
  const float z = player->transform().position().z;
  EXPECT_GT(z, GetParam().min_z);
  EXPECT_LT(z, GetParam().max_z);
}

// A player who pauses while the opening black is still fading sees the pause
// panel: the fade runs on the real clock, not the stopped game clock.
TEST_P(GameScene, OpeningFadeClearsWhileThePauseIsUp) {
  game.run(0.3);
  auto dialogs = scene->find_components<game::sc_dialog>();
  ASSERT_EQ(dialogs.size(), 1u);
  dialogs.front()->fungsi_tombol_pause();
  // A precondition of the test: with the game clock still running, the fade would clear anyway and
  // prove nothing.
  ASSERT_EQ(game.engine.time().scale, 0.f);
  game.run(3.0);
  engine::GameObject* black = scene->find("Panel_hitam_pembuka");
  ASSERT_NE(black, nullptr);
  EXPECT_LT(black->get<engine::Image>()->color.a, 0.01f);
}

// A saved game with the three fuses fitted lights the fuse box's lamps: each
// lit lamp is the one under its own fuse's coloured light, on the box's model.
TEST_P(GameScene, EachFittedFuseLightsTheLampUnderItsLight) {
  game.run(0.3);
  auto players = scene->find_components<game::sc_aksi_player>();
  ASSERT_EQ(players.size(), 1u);
  game::sc_aksi_player& p = *players.front();
  ASSERT_NE(p.mesh_lampu_skering, nullptr);
  const engine::GameObject* box = scene->find_any("box_sakelar");
  ASSERT_NE(box, nullptr);
  bool on_the_box = false;
  // Starts at the lamps' own object and climbs to the root, so the lamps may be the box itself or
  // sit at any depth below it.
  for (const engine::GameObject* o = &p.mesh_lampu_skering->object(); o; o = o->parent()) on_the_box |= o == box;
  EXPECT_TRUE(on_the_box) << "the lamps are not part of the fuse box";
  const engine::Mesh* mesh = p.mesh_lampu_skering->mesh;
  ASSERT_NE(mesh, nullptr);
  ASSERT_EQ(mesh->submeshes().size(), 3u);

  // The flags are written after the scene has started, so load_database has to be called again to
  // bring them into the scene.
  for (const auto key : game::progress::key::sakelar_yg_terpasang) game.engine.store().set_int(key, 1);
  p.load_database(0);

  const struct {
    engine::Material* lit;
    const char* light;
  } lamps[] = {{p.material_lampu_skering_nyala_1, "Point_Light_hijau"},
               {p.material_lampu_skering_nyala_2, "Point_Light_merah"},
               {p.material_lampu_skering_nyala_3, "Point_Light_biru"}};
  const auto runs = mesh->submeshes();
  for (const auto& lamp : lamps) {
    ASSERT_NE(lamp.lit, nullptr);
    const auto& slots = p.mesh_lampu_skering->materials;
    // A material's slot number is also the number of the submesh it draws: a lit material found in
    // slot 1 means that the triangles of runs[1] are glowing.
    const auto slot = std::find(slots.begin(), slots.end(), lamp.lit) - slots.begin();
    ASSERT_LT(static_cast<size_t>(slot), runs.size()) << lamp.light << ": its lamp is not lit";
    engine::Vec3 centre{0.f};
    const auto& run = runs[static_cast<size_t>(slot)];
    // Averages the corners of the submesh's triangles. A vertex shared by several triangles counts
    // once for each, which is close enough for a small lamp. The sum is in the mesh's own space,
    // so it is moved to world space below before being compared with the lights.
    for (uint32_t i = 0; i < run.index_count; ++i)
      centre += mesh->vertices()[mesh->triangles()[run.first_index + i]];
    centre = p.mesh_lampu_skering->transform().transform_point(centre / static_cast<float>(run.index_count));
    std::string nearest;
    float best = 1e9f;
    // Measures against all three lights, not just the expected one, so two lamps with swapped
    // materials are noticed even when they sit close together.
    for (const auto& other : lamps) {
      const float d = glm::distance(scene->find_any(other.light)->transform().position(), centre);
      if (d < best) best = d, nearest = other.light;
    }
    EXPECT_EQ(nearest, lamp.light) << "the lamp lit for " << lamp.light << " is under another fuse's light";
    // Being nearest is not enough: a lamp far from every light still has a nearest one.
    EXPECT_LT(best, 0.5f) << lamp.light;
  }
}

// A fuse seat throws one short spray of sparks when it appears: not unseen
// at the scene's load, and not a fountain that keeps going beside the lamps.
TEST_P(GameScene, AFittedFuseSparksOnceAsItAppears) {
  game.run(0.3);
  auto players = scene->find_components<game::sc_aksi_player>();
  ASSERT_EQ(players.size(), 1u);
  ASSERT_NE(players.front()->skering_2, nullptr);
  auto* sparks = players.front()->skering_2->get_in_children<engine::ParticleSystem>();
  ASSERT_NE(sparks, nullptr);
  // Taken before the fuse is fitted: particles here would mean the spray had already started with
  // the scene.
  EXPECT_TRUE(sparks->particles().empty());
  game.engine.store().set_int(game::progress::key::sakelar_yg_terpasang_2, 1);
  players.front()->load_database(0);
  // No frame runs between load_database and this check, so the burst has to be there as soon as
  // the seat appears.
  EXPECT_FALSE(sparks->particles().empty());
  // 90 steps of 1/60 s make 1.5 seconds, the longest the spray may stay visible.
  for (int frame = 0; frame < 90; ++frame) sparks->simulate(1.f / 60.f);  // the renderer's part, headless
  EXPECT_TRUE(sparks->particles().empty());
  // Having no particles could also be a gap between two bursts; no longer emitting shows that none
  // will follow.
  EXPECT_FALSE(sparks->emitting());
}

// The start is at z 22.3. Crouching must bring the player almost nine metres on, to between 31 and
// 32, while standing allows barely more than one. The lambda names the cases in the test output,
// and those names must differ from each other.
INSTANTIATE_TEST_SUITE_P(Desktop, CrouchGate,
                         ::testing::Values(GateCase{true, 31.f, 32.f}, GateCase{false, 22.f, 23.5f}),
                         [](const auto& p) { return p.param.crouching ? "crouching" : "standing"; });

// Runs every GameScene test once for each scene, so a new test there must hold for both editions
// or branch on desktop().
INSTANTIATE_TEST_SUITE_P(BothEditions, GameScene, ::testing::Values("Scene_fps_fix", "scene_gamePC"));

}  // namespace
