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

  static void describe(engine::TypeBuilder<sc_player_sentuh_cube>& t);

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
