// The trigger-zone handler on the player's body: reacts by volume name when the
// body enters, stays in or leaves a trigger volume (doors, fog, crowbar and fuse
// box, the monster's first appearance, bait, the crouch corridor, the ending).
//
// Desktop twin "sc_player_sentuh_cube_PC" (desktop = true): one corridor box with two
// end volumes, crouching through the player action controller, MoveSpeed.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/forward.h"
#include "platform/core/sequence.h"

namespace game {
class sc_aksi_player;
class CharacterControl;
class FirstPersonController;
class sc_gerakan_temen;
class sc_gerakan_monster;
class sc_dialog;

class sc_player_sentuh_cube : public engine::Component {
 public:
  bool desktop = false;

  // Editor-set references.
  engine::GameObject* efek_asep_kabut = nullptr;
  engine::GameObject* map = nullptr;
  engine::GameObject* main_camera = nullptr;
  engine::GameObject* cube_jongkok_lorong_1 = nullptr;  // touch edition
  engine::GameObject* cube_jongkok_lorong_2 = nullptr;  // touch edition
  engine::GameObject* Cube_penangkap_radar_jongkok = nullptr;
  engine::GameObject* Cube_penangkap_radar_berdiri = nullptr;
  engine::GameObject* pintu_ruangan_rahasia = nullptr;
  engine::GameObject* teralis1 = nullptr;
  engine::GameObject* teralis2 = nullptr;
  engine::GameObject* cekpoint_merah_ending = nullptr;
  engine::GameObject* temen = nullptr;
  engine::GameObject* Cube_pembuka_pintu_rahasia_monster = nullptr;
  engine::GameObject* cube_jongkok_lorong = nullptr;  // desktop: the one corridor box
  engine::GameObject* Cube_ujung_lorong_1 = nullptr;  // desktop: corridor end volumes
  engine::GameObject* Cube_ujung_lorong_2 = nullptr;
  engine::Animator* anim_cc_pintu_ruangan_rahasia = nullptr;
  engine::Animator* anim_cc_pintu_freezer = nullptr;
  engine::Material* material_kaca_ruangan_1 = nullptr;
  engine::Material* material_kaca_ruangan_2 = nullptr;
  game::sc_aksi_player* sc_Aksi_Player = nullptr;
  game::CharacterControl* characterControl = nullptr;         // touch edition
  game::FirstPersonController* firstPersonControl = nullptr;  // desktop edition
  engine::GameObject* efek_kabut = nullptr;  // not used
  game::sc_gerakan_temen* sc_Gerakan_Temen = nullptr;
  game::sc_gerakan_monster* sc_Gerakan_Monster = nullptr;
  game::sc_dialog* sc_Dialog = nullptr;
  engine::AudioSource* audio_suara_pintu_freezer = nullptr;
  engine::AudioSource* audio_suara_freezer = nullptr;  // desktop: freezer-room ambience
  engine::AudioClip* suara_pintu_freezer = nullptr;

  // Runtime state.
  std::vector<engine::Material*> mats;

  // Engine hooks.
  void awake() override;
  void on_trigger_enter(engine::Collider& other) override;
  void on_trigger_stay(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;

  void invoke_pintu_tertutup();
  void invoke_pintu_freezer_tertutup();

  template <class Table>
  static void describe(Table& t) {
    t.field("efek_asep_kabut", &sc_player_sentuh_cube::efek_asep_kabut);
    t.field("map", &sc_player_sentuh_cube::map);
    t.field("main_camera", &sc_player_sentuh_cube::main_camera);
    t.field("cube_jongkok_lorong_1", &sc_player_sentuh_cube::cube_jongkok_lorong_1);
    t.field("cube_jongkok_lorong_2", &sc_player_sentuh_cube::cube_jongkok_lorong_2);
    t.field("Cube_penangkap_radar_jongkok", &sc_player_sentuh_cube::Cube_penangkap_radar_jongkok);
    t.field("Cube_penangkap_radar_berdiri", &sc_player_sentuh_cube::Cube_penangkap_radar_berdiri);
    t.field("pintu_ruangan_rahasia", &sc_player_sentuh_cube::pintu_ruangan_rahasia);
    t.field("teralis1", &sc_player_sentuh_cube::teralis1);
    t.field("teralis2", &sc_player_sentuh_cube::teralis2);
    t.field("cekpoint_merah_ending", &sc_player_sentuh_cube::cekpoint_merah_ending);
    t.field("temen", &sc_player_sentuh_cube::temen);
    t.field("Cube_pembuka_pintu_rahasia_monster", &sc_player_sentuh_cube::Cube_pembuka_pintu_rahasia_monster);
    t.field("cube_jongkok_lorong", &sc_player_sentuh_cube::cube_jongkok_lorong);
    t.field("Cube_ujung_lorong_1", &sc_player_sentuh_cube::Cube_ujung_lorong_1);
    t.field("Cube_ujung_lorong_2", &sc_player_sentuh_cube::Cube_ujung_lorong_2);
    t.field("anim_cc_pintu_ruangan_rahasia", &sc_player_sentuh_cube::anim_cc_pintu_ruangan_rahasia);
    t.field("anim_cc_pintu_freezer", &sc_player_sentuh_cube::anim_cc_pintu_freezer);
    t.field("material_kaca_ruangan_1", &sc_player_sentuh_cube::material_kaca_ruangan_1);
    t.field("material_kaca_ruangan_2", &sc_player_sentuh_cube::material_kaca_ruangan_2);
    t.field("sc_Aksi_Player", &sc_player_sentuh_cube::sc_Aksi_Player);
    t.field("characterControl", &sc_player_sentuh_cube::characterControl);
    t.field("firstPersonControl", &sc_player_sentuh_cube::firstPersonControl);
    t.field("efek_kabut", &sc_player_sentuh_cube::efek_kabut);
    t.field("sc_Gerakan_Temen", &sc_player_sentuh_cube::sc_Gerakan_Temen);
    t.field("sc_Gerakan_Monster", &sc_player_sentuh_cube::sc_Gerakan_Monster);
    t.field("sc_Dialog", &sc_player_sentuh_cube::sc_Dialog);
    t.field("audio_suara_pintu_freezer", &sc_player_sentuh_cube::audio_suara_pintu_freezer);
    t.field("audio_suara_freezer", &sc_player_sentuh_cube::audio_suara_freezer);
    t.field("suara_pintu_freezer", &sc_player_sentuh_cube::suara_pintu_freezer);
    t.method("invoke_pintu_tertutup", &sc_player_sentuh_cube::invoke_pintu_tertutup);
    t.method("invoke_pintu_freezer_tertutup", &sc_player_sentuh_cube::invoke_pintu_freezer_tertutup);
  }

 private:
  void ganti_kaca_ruangan(engine::Material* kaca);
  void tutup_freezer_dari_luar(engine::GameObject& volume);
  void set_menemukan_player(bool menemukan);
  void tandai_teralis();
  // The crouch corridor (sc_player_sentuh_cube_lorong.cpp).
  void di_dalam_lorong(const std::string& nama);
  void keluar_lorong(const std::string& nama);
  void di_awal_jongkok();
  void keluar_sebelum_sesudah_lorong(const std::string& nama);
  void keluar_ujung_lorong_PC(const std::string& nama);
};

}  // namespace game
