// Every reference field of every component in the shipped scenes is set: a
// wiring lost from a scene file fails here instead of leaving a controller
// that quietly does nothing. The fields an edition does not use, or that the
// engine fills itself when left empty, are listed below with the reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/modules.h"
#include "platform/core/scene_file.h"
#include "platform/core/type_registry.h"

namespace {

using nlohmann::json;

const std::string kScenes = std::string(FD_SOURCE_DIR) + "/assets/scenes";

const std::set<std::string> kTouch = {"Scene_fps_fix", "main_menu", "splash_screen"};
const std::set<std::string> kDesktop = {"scene_gamePC", "main_menu_PC", "splash_screen_PC"};
const std::set<std::string> kEvery = {};

struct Unwired {
  const char* component;
  const char* field;
  const std::set<std::string>& scenes;  // empty: every scene
  const char* object;                   // nullptr: every object carrying the component
  const char* reason;
};

const Unwired kUnwired[] = {
    // Engine components whose empty reference has a meaning.
    {"Label", "font", kEvery, nullptr, "an empty font is the default font"},
    {"Image", "sprite", kEvery, nullptr, "an image without a sprite is a plain coloured rectangle"},
    {"Button", "target_graphic", kEvery, nullptr, "a button without one tints its own image"},
    {"Button", "on_press", kEvery, nullptr, "most buttons act on click only"},
    {"Button", "on_release", kEvery, nullptr, "most buttons act on click only"},
    {"Button", "on_click", kTouch, nullptr, "the held run, crouch and interact controls act on press and release"},
    {"AudioSource", "clip", kEvery, nullptr, "one-shot sources get their clip from the controller that plays them"},
    {"VirtualCamera", "look_at", kEvery, nullptr, "the player's view looks along its follow target"},
    {"Fog", "fogMat", kEvery, nullptr, "made from fogShader when empty"},
    {"FocusList", "back", kEvery, nullptr, "a choice and the game-over panel have no way back"},
    {"FocusList", "widgets", kEvery, nullptr,
     "an empty list keeps the focus off the play screen, and the options screen moves its own"},
    {"ParticleSystem", "texture", kEvery, nullptr, "without a picture each particle is a round soft spot"},
    {"Portal", "leaf", kEvery, nullptr, "an open archway or a grate of bars has no door that shuts it"},
    // Set while the game runs.
    {"sc_player_melihat_target", "target", kDesktop, nullptr, "each turn names its own target"},
    // No conversation of this story switches the view to another camera.
    {"sc_camera", "camnya_melihat_target", kEvery, nullptr, "no conversation cuts to another camera"},
    {"sc_camera", "target_noleh", kEvery, nullptr, "no conversation cuts to another camera"},
    {"sc_camera", "target_camera", kEvery, nullptr, "no conversation cuts to another camera"},
    {"EnemyAI", "sss", kTouch, "monster_baru/Enemy2", "only the sweeping look (Enemy1) lets go of the head"},
    {"EnemyAI_PC", "sss", kDesktop, "monster_baru/Enemy2", "only the sweeping look (Enemy1) lets go of the head"},
    // The touch edition moves the player with CharacterControl and has no
    // desktop-only corridor volumes, view camera or turning helper.
    {"sc_aksi_player", "firstPersonControl", kTouch, nullptr, "desktop controller"},
    {"sc_aksi_player", "virtual_camera_player", kTouch, nullptr, "desktop view camera"},
    {"sc_dialog", "firstPersonControl", kTouch, nullptr, "desktop controller"},
    {"sc_player_sentuh_cube", "firstPersonControl", kTouch, nullptr, "desktop controller"},
    {"sc_player_sentuh_cube", "cube_jongkok_lorong", kTouch, nullptr, "desktop corridor volume"},
    {"sc_player_sentuh_cube", "Cube_ujung_lorong_1", kTouch, nullptr, "desktop corridor volume"},
    {"sc_player_sentuh_cube", "Cube_ujung_lorong_2", kTouch, nullptr, "desktop corridor volume"},
    {"sc_camera", "currentCam", kTouch, nullptr, "desktop view camera"},
    {"sc_camera", "cam_asli", kTouch, nullptr, "desktop view camera"},
    {"sc_camera", "sc_Player_Melihat_Target", kTouch, nullptr, "desktop turning helper"},
    // The desktop edition has no touch controller, on-screen controls,
    // advertisements, rating panel or touch corridor volumes.
    {"sc_aksi_player_PC", "characterControl", kDesktop, nullptr, "touch controller"},
    {"sc_aksi_player_PC", "inter_Iklan", kDesktop, nullptr, "advertisements are touch only"},
    {"sc_dialog_PC", "characterControl", kDesktop, nullptr, "touch controller"},
    {"sc_dialog_PC", "inter_Iklan", kDesktop, nullptr, "advertisements are touch only"},
    {"sc_dialog_PC", "tombol_2x_interact", kDesktop, nullptr, "on-screen controls are touch only"},
    {"sc_gerakan_monster_PC", "inter_Iklan", kDesktop, nullptr, "advertisements are touch only"},
    {"sc_player_sentuh_cube_PC", "characterControl", kDesktop, nullptr, "touch controller"},
    {"sc_player_sentuh_cube_PC", "cube_jongkok_lorong_1", kDesktop, nullptr, "touch corridor volume"},
    {"sc_player_sentuh_cube_PC", "cube_jongkok_lorong_2", kDesktop, nullptr, "touch corridor volume"},
    {"sc_raycast", "tombol_interact", kDesktop, nullptr, "on-screen controls are touch only"},
    {"sc_raycast", "gambar_tangan_interact", kDesktop, nullptr, "on-screen controls are touch only"},
    {"sc_main_menu_PC", "panel_rating", kDesktop, nullptr, "the rating panel is touch only"},
    {"sc_main_menu_PC", "anim_cc_rate_us", kDesktop, nullptr, "the rating panel is touch only"},
};

bool is_reference(const engine::FieldShape& s) {
  if (s.kind == "list") return is_reference(*s.item);
  return s.kind == "object" || s.kind == "component" || s.kind == "asset" || s.kind == "binding";
}

bool is_set(const json& spec, const std::string& field) {
  if (!spec.contains(field)) return false;
  const json& v = spec[field];
  return !v.is_null() && !(v.is_array() && v.empty());
}

// "scene: file: object 'path': component 'type': field 'name'" for every unset
// reference not excused; marks the excuses used.
void collect_unset(const std::string& scene, const json& objects, const std::string& parent,
                   std::vector<bool>& used, std::vector<std::string>& unset) {
  for (const auto& o : objects) {
    const std::string path = (parent.empty() ? "" : parent + "/") + o.value("name", "?");
    for (const auto& c : o.value("components", json::array())) {
      const std::string type = c["type"].get<std::string>();
      const engine::ComponentType* t = engine::component_registry().find(type);
      ASSERT_NE(t, nullptr) << type;
      for (const auto& f : t->fields) {
        if (!is_reference(f.shape) || is_set(c, f.name)) continue;
        bool excused = false;
        for (size_t i = 0; i < std::size(kUnwired) && !excused; ++i) {
          const Unwired& u = kUnwired[i];
          excused = u.component == type && u.field == f.name && (u.scenes.empty() || u.scenes.count(scene)) &&
                    (!u.object || u.object == path);
          if (excused) used[i] = true;
        }
        if (!excused)
          unset.push_back(scene + ": " + o.value("$file", "?") + ": object '" + path + "': component '" + type +
                          "': field '" + f.name + "' is not set");
      }
    }
    collect_unset(scene, o.value("children", json::array()), path, used, unset);
  }
}

TEST(SceneReferences, EveryReferenceOfEveryShippedSceneIsSet) {
  app::register_all_components();
  std::vector<std::string> scenes;
  for (const auto& f : std::filesystem::directory_iterator(kScenes))
    if (f.path().extension() == ".json") scenes.push_back(f.path().stem().string());
  std::sort(scenes.begin(), scenes.end());
  ASSERT_GE(scenes.size(), 7u);

  std::vector<bool> used(std::size(kUnwired), false);
  std::vector<std::string> unset;
  for (const auto& scene : scenes) {
    const auto doc = engine::read_scene_file(kScenes + "/" + scene + ".json", scene);
    collect_unset(scene, doc->objects, "", used, unset);
  }
  for (const auto& line : unset) ADD_FAILURE() << line;
  // An excuse no scene needs any more is taken out, so it cannot hide a loss later.
  for (size_t i = 0; i < std::size(kUnwired); ++i)
    EXPECT_TRUE(used[i]) << kUnwired[i].component << "." << kUnwired[i].field << " is excused but always set";
}

}  // namespace
