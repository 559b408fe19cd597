// The monster: stands, walks, runs at the player while it hunts, walks home,
// is lured to bait positions, catches the player with its trigger volume and
// plays the eat sequence that reloads the game scene at the last checkpoint.
//
// Desktop twin "sc_gerakan_monster_PC" (desktop = true): no advertisement in the
// eat sequence, reloads "scene_gamePC", fade-in only while active, other log lines.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/forward.h"
#include "platform/core/sequence.h"

namespace game {
class sc_aksi_player;
class EnemyAI;
class inter_iklan;

// The monster's movement modes; each is also its animation controller's "aksi".
enum class ModeMonster { berdiri = 0, jalan = 1, lari = 2, makan = 3 };
// What standing still also does: fade the laugh to half or out, or forget the way back.
enum class SambilBerdiri { tidak_ada = 0, tawa_setengah = 1, tawa_hilang = 2, tidak_balik = 5 };

class sc_gerakan_monster : public engine::Component {
 public:
  bool desktop = false;

  // Editor-set references.
  engine::Animator* anim_cc_monster = nullptr;
  engine::NavAgent* navMeshAgent = nullptr;
  engine::GameObject* target = nullptr;
  engine::GameObject* main_camera = nullptr;
  engine::GameObject* camera_makan = nullptr;
  engine::GameObject* target_kejar = nullptr;
  engine::GameObject* player = nullptr;
  engine::GameObject* lokasi_lokasi_monster = nullptr;
  engine::GameObject* Panel_efek_darah = nullptr;
  engine::GameObject* panel_tombol2x_item_cekpoint_progress = nullptr;
  engine::GameObject* panel_dialog = nullptr;
  engine::Material* material_muka_monster_2 = nullptr;
  engine::MeshRenderer* mesh_render_monster = nullptr;  // skinned; slot 1 is the face
  game::sc_aksi_player* sc_Aksi_Player = nullptr;
  game::EnemyAI* enemyAI1 = nullptr;
  game::inter_iklan* inter_Iklan = nullptr;  // touch edition only
  engine::AudioSource* audio_ketawa_monster = nullptr;
  engine::AudioSource* audio_langkah_monster = nullptr;
  engine::AudioSource* audio_napas_monster = nullptr;
  engine::AudioSource* audio_player = nullptr;
  engine::AudioSource* audio_player_2 = nullptr;
  engine::AudioClip* suara_player_teriak = nullptr;
  engine::AudioClip* suara_efek_darah = nullptr;

  // Runtime state.
  std::vector<engine::Material*> mats;
  bool player_hidup = false;
  bool menemukan_player = false;
  // Ending 2: it goes for the co-worker only; the player watching is out of its reach.
  bool makan_temen = false;
  bool balik = false;
  std::string posisi_awal;  // editor-set: name of the home point
  float kec_awal = 0.f;
  bool habis_kejar = false;
  bool sekali = false;

  // Engine hooks.
  void awake() override;
  void update() override;
  void on_trigger_enter(engine::Collider& other) override;

  void gerak(ModeMonster mode, SambilBerdiri sambil = SambilBerdiri::tidak_ada);
  // The same by number (the modes' and SambilBerdiri's values), as the story's callers pass them.
  void gerakan_monster_idle(int id, int y) { gerak(static_cast<ModeMonster>(id), static_cast<SambilBerdiri>(y)); }
  void ganggu_player_interak();
  void invoke_balik_ke_true();
  void kembali_ke_posisi_awal();
  void pause_gerakan_monster();
  void lanjutkan_gerakan_monster();
  void monster_makan_temen(engine::GameObject* targetnya);
  void monster_bersuara();
  void invoke_fade_in();
  void monster_menghilang_the_end(float durasi);
  void tempatkan_monster_di_lokasi_pemancing(int id);
  void monster_navnya_jalan();

  // Timed sequences.
  engine::Sequence ubah_wajah_monster();
  engine::Sequence FadeOut(engine::AudioSource* audioSource, float FadeTime, float target_vol);
  engine::Sequence FadeIn(engine::AudioSource* audioSource, float FadeTime);

  static void describe(engine::TypeBuilder<sc_gerakan_monster>& t);
};

}  // namespace game
