// The agent's scene of the third ending: opens the factory door, walks the
// agent in under the cinematic camera, starts his dialogue and offers the
// line-by-line looks, camera turns and the flash device to the script.
//
// Desktop twin "sc_gerakan_agen_mib_PC" (desktop = true): identical behaviour.
#pragma once

#include "platform/core/component.h"
#include "platform/core/forward.h"
#include "platform/core/sequence.h"

namespace game {
class sc_gerakan_temen;
class sc_dialog;

class sc_gerakan_agen_mib : public engine::Component {
 public:
  bool desktop = false;

  // Editor-set references.
  engine::Animator* anim_cc_agen_mib = nullptr;
  engine::Animator* anim_cc_pintu_pabrik = nullptr;
  engine::GameObject* target = nullptr;
  engine::GameObject* camera_player = nullptr;
  engine::GameObject* Camera_cinematik = nullptr;
  engine::GameObject* temen = nullptr;
  engine::GameObject* player = nullptr;
  engine::GameObject* flash_mib = nullptr;
  engine::GameObject* target_lihat = nullptr;  // runtime: starts as the agent's own object
  engine::NavAgent* navMeshAgent = nullptr;
  engine::HeadAim* HeadAim_temen_lihat_agen_mib = nullptr;
  engine::HeadAim* HeadAim_temen_lihat_player = nullptr;
  engine::HeadAim* HeadAim_agen_lihat_temen = nullptr;
  engine::HeadAim* Headaim_agen_lihat_player = nullptr;
  game::sc_gerakan_temen* sc_Gerakan_Temen = nullptr;
  game::sc_dialog* sc_Dialog = nullptr;
  engine::AudioSource* audio_cc_agen = nullptr;
  engine::AudioSource* audio_cc_pintu_pabrik = nullptr;
  engine::AudioClip* suara_pintu = nullptr;

  // Runtime state.
  bool camera_cinematik_gerak = false;
  bool berpaling_ke_player = false;

  // Engine hooks.
  void awake() override;
  void update() override;

  void agen_mib_masuk();
  engine::Sequence proses_agen_mib_masuk();
  void agen_mengeluarkan_flash();
  void temen_lihat_agen();
  void temen_lihat_player();
  void agen_lihat_temen();
  void agen_lihat_player();
  void kamera_cinematik_muter_ke_agen();
  void kamera_cinematik_muter_ke_temen();
  void badan_agen_muter_ke_player();
  void setelah_pakai_flash();

  static void describe(engine::TypeBuilder<sc_gerakan_agen_mib>& t);
};

}  // namespace game
