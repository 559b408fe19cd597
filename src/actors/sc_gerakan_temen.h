// The co-worker: sits at the television, walks to the freezer door's button
// and opens the door, stands up when the player comes out, turns to the player
// or the agent, and falls as a ragdoll when the player strikes him.
//
// Desktop twin "sc_gerakan_temen_PC" (desktop = true): fewer diagnostic lines.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/forward.h"
#include "platform/core/sequence.h"

namespace game {

class sc_gerakan_temen : public engine::Component {
 public:
  bool desktop = false;

  // Editor-set references.
  engine::Animator* anim_cc_temen = nullptr;
  engine::Animator* anim_cc_pintu_freezer = nullptr;
  engine::NavAgent* navMeshAgent = nullptr;
  engine::GameObject* tombol_pintu = nullptr;
  engine::GameObject* lok_duduk = nullptr;
  engine::GameObject* kabut_depan_freezer = nullptr;
  engine::GameObject* lokasi_temen_berdiri = nullptr;
  engine::GameObject* player = nullptr;
  engine::GameObject* agen_mib = nullptr;
  engine::GameObject* target = nullptr;
  engine::HeadAim* HeadAim_temen = nullptr;
  engine::CharacterController* characterController = nullptr;
  engine::MeshRenderer* mesh_lampu_pembuka_pintu_freezer = nullptr;
  engine::Material* material_lampu_hijau_mati = nullptr;
  engine::Material* material_lampu_hijau_nyala = nullptr;
  engine::Material* material_lampu_merah_mati = nullptr;
  engine::Material* material_lampu_merah_nyala = nullptr;
  engine::AudioSource* audio_suara_pintu_kebuka = nullptr;
  engine::AudioSource* audio_suara_langkah_teman = nullptr;
  engine::AudioSource* audio_suara_televisi = nullptr;
  engine::AudioClip* suara_pintu_freezer = nullptr;
  std::vector<engine::BoxCollider*> box_collider_rig_temen;
  std::vector<engine::CapsuleCollider*> capsule_collider_rig_temen;
  engine::SphereCollider* spehere_collider_rig_temen = nullptr;
  std::vector<engine::Rigidbody*> rigid_temen;

  // Runtime state.
  std::vector<engine::Material*> mats;
  bool noleh = false;
  bool noleh_ke_mib = false;

  // Engine hooks.
  void awake() override;
  void update() override;
  void on_trigger_enter(engine::Collider& other) override;

  // Modes: 0 stand, 1 walk to the door button, 2 sit, 3 stand up and walk to `target`.
  void ganti_animasi_temen(int id);
  void temen_berdiri_dari_kursi();
  void temen_mati();
  void temen_nav_jalan();
  void invoke_temen_anim_idle();
  engine::Sequence proses_buka_pintu_freezer();

 private:
  // Lamp slot 1 green, slot 2 red.
  void pasang_lampu(engine::Material* hijau, engine::Material* merah);
  // Character controller and navigation agent on for walking.
  void nyalakan_jalan();

 public:

  static void describe(engine::TypeBuilder<sc_gerakan_temen>& t);
};

}  // namespace game
