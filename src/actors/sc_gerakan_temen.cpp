// The co-worker: his four modes, his turning to the player or the agent, the
// freezer door he opens at the button, standing up, and the ragdoll death.
#include "actors/sc_gerakan_temen.h"

#include "actors/actor_calls.h"
#include "actors/turning.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/nav/nav_agent.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "platform/store/store.h"
#include "progress/progress_keys.h"

namespace game {

namespace {
// This is a share of the remaining turn per second. At 60 frames a second the fraction is 0.75 /
// 60 = 0.0125 a frame, so the turn is quick at first and eases out near its goal.
constexpr float kTurnRate = 0.75f;
constexpr size_t kGreenLamp = 1;
constexpr size_t kRedLamp = 2;

void pause(engine::AudioSource* source) {
  if (source) source->pause();
}
void play(engine::AudioSource* source) {
  if (source) source->play();
}
}  // namespace

void sc_gerakan_temen::awake() {
  // Mode 2 pauses the television, so he has to be seated before the play call below; in the other
  // order the set would start silent.
  ganti_animasi_temen(2);
  play(audio_suara_televisi);
  pasang_lampu(material_lampu_hijau_mati, material_lampu_merah_nyala);
  const bool has_store = engine().has_store();
  if (has_store && engine().store().get_int(progress::key::id_item_player_1) == 0)
    aktor::set_active(lokasi_temen_berdiri, false);
  // The ragdoll's colliders stay off while he is animated. temen_mati switches the same three sets
  // on.
  for (auto* c : box_collider_rig_temen) aktor::set_enabled(c, false);
  for (auto* c : capsule_collider_rig_temen) aktor::set_enabled(c, false);
  aktor::set_enabled(spehere_collider_rig_temen, false);
  // A saved checkpoint above 0 silences the television that was started above. Without a store it
  // keeps playing.
  if (has_store && engine().store().get_int(progress::key::cek_point) > 0) pause(audio_suara_televisi);
}

// Reads the renderer's present list into mats, changes the two lamp slots and hands the whole list
// back, so slot 0 and any slot past 2 keep their materials. A list shorter than three is padded
// with null first, which keeps both indexed writes in range.
void sc_gerakan_temen::pasang_lampu(engine::Material* hijau, engine::Material* merah) {
  if (!mesh_lampu_pembuka_pintu_freezer) return;
  mats = mesh_lampu_pembuka_pintu_freezer->materials;
  if (mats.size() <= kRedLamp) mats.resize(kRedLamp + 1, nullptr);
  mats[kGreenLamp] = hijau;
  mats[kRedLamp] = merah;
  mesh_lampu_pembuka_pintu_freezer->set_materials(mats);
}

// Turning the agent on again puts it where the body now stands, as it would
// be placed when it is switched on.
void sc_gerakan_temen::nyalakan_jalan() {
  aktor::set_enabled(characterController, true);
  if (!navMeshAgent) return;
  // The old state has to be read before the agent is enabled, since afterwards it would read as
  // on. An agent that was already on skips the resync and so is not placed anew in the middle of a
  // walk.
  const bool was_on = navMeshAgent->enabled();
  navMeshAgent->set_enabled(true);
  if (!was_on) aktor::resync_agent(navMeshAgent);
}

// Ids 0, 1 and 2 go straight to the animator, while 3 borrows the walk's value 1 at the end of its
// own case. An id above 3 changes nothing.
void sc_gerakan_temen::ganti_animasi_temen(int id) {
  if (id <= 2) aktor::set_aksi(anim_cc_temen, id);
  switch (id) {
    case 0:  // stand
      aktor::set_weight(HeadAim_temen, 1.f);
      break;
    case 1:  // walk to the door button
      // With this left on, update would keep turning him to the player while the agent walks him
      // away.
      noleh = false;
      aktor::set_weight(HeadAim_temen, 0.f);
      // Sitting leaves the controller and the agent off, so both come on before the destination is
      // given.
      nyalakan_jalan();
      if (navMeshAgent && tombol_pintu) navMeshAgent->set_destination(tombol_pintu->transform().position());
      play(audio_suara_langkah_teman);
      engine().log("jalan ke tombol " + aktor::number_text(navMeshAgent ? navMeshAgent->speed : 0.f));
      break;
    case 2:  // sit
      aktor::set_weight(HeadAim_temen, 0.f);
      // Both are switched off ahead of the placement below, so that the seat alone decides where
      // he is. nyalakan_jalan reverses this for modes 1 and 3.
      aktor::set_enabled(characterController, false);
      aktor::set_enabled(navMeshAgent, false);
      if (lok_duduk) aktor::place_at(object(), *lok_duduk);
      pause(audio_suara_televisi);
      pause(audio_suara_langkah_teman);
      break;
    case 3: {  // stand up and walk to `target`
      aktor::set_weight(HeadAim_temen, 1.f);
      nyalakan_jalan();
      if (navMeshAgent && target) navMeshAgent->set_destination(target->transform().position());
      aktor::set_aksi(anim_cc_temen, 1);
      if (!desktop) {
        const int aksi = anim_cc_temen ? anim_cc_temen->get_int("aksi") : 1;
        const engine::Vec3 goal = navMeshAgent ? navMeshAgent->destination() : engine::Vec3(0.f);
        engine().log("Temen " + std::to_string(aksi) + ",d:" + aktor::vector_text(goal));
      }
      break;
    }
    default:
      break;
  }
}

void sc_gerakan_temen::update() {
  const float fraction = time().delta * kTurnRate;
  // With both flags set the two turns run one after the other in the same frame, the second
  // starting from the rotation the first left.
  if (noleh && player) turn_flat_towards(transform(), player->transform().position(), fraction);
  if (noleh_ke_mib && agen_mib) turn_flat_towards(transform(), agen_mib->transform().position(), fraction);
}

void sc_gerakan_temen::on_trigger_enter(engine::Collider& other) {
  engine::GameObject& o = other.object();
  if (o.name() == "Cube_penghenti_temen") start_sequence(proses_buka_pintu_freezer());
  if (o.name() == "lokasi_temen_berdiri") {
    // Once switched off, the spot cannot fire again and halt a later walk.
    o.set_active(false);
    aktor::set_aksi(anim_cc_temen, 0);
    // temen_nav_jalan lifts this flag again; the dialogue step that sends him to the freezer calls
    // it after choosing mode 1.
    if (navMeshAgent) navMeshAgent->is_stopped = true;
  }
}

// Spread over frames: he halts at once, the lamps, door and sound follow after 1 s, and the fog
// comes 0.15 s later, 1.15 s after he met the trigger.
engine::Sequence sc_gerakan_temen::proses_buka_pintu_freezer() {
  pause(audio_suara_langkah_teman);
  if (navMeshAgent) navMeshAgent->is_stopped = true;
  aktor::set_aksi(anim_cc_temen, 0);
  co_await engine::wait(1.0);

  pasang_lampu(material_lampu_hijau_nyala, material_lampu_merah_mati);
  aktor::set_aksi(anim_cc_pintu_freezer, 1);
  if (audio_suara_pintu_kebuka) audio_suara_pintu_kebuka->play_one_shot(suara_pintu_freezer);
  co_await engine::wait(0.15);

  aktor::set_active(kabut_depan_freezer, true);
}

void sc_gerakan_temen::temen_berdiri_dari_kursi() {
  noleh = true;
  if (!desktop) engine().log("temen berdiri");
  play(audio_suara_televisi);
  // Mode 3 reads target for its destination, so it has to be set before the call.
  target = lokasi_temen_berdiri;
  ganti_animasi_temen(3);
  // The standing animation comes 3 s later by the clock, not on arrival, and only the animator is
  // changed then.
  invoke("invoke_temen_anim_idle", 3.f);
}

void sc_gerakan_temen::invoke_temen_anim_idle() { aktor::set_aksi(anim_cc_temen, 0); }

// Hands the body over to physics. The animator, agent and controller stop driving it first, then
// the colliders come on, and the rigid bodies are released last so that no part starts to fall
// without its collider.
void sc_gerakan_temen::temen_mati() {
  aktor::set_enabled(anim_cc_temen, false);
  aktor::set_enabled(navMeshAgent, false);
  aktor::set_enabled(characterController, false);
  for (auto* c : box_collider_rig_temen) aktor::set_enabled(c, true);
  for (auto* c : capsule_collider_rig_temen) aktor::set_enabled(c, true);
  aktor::set_enabled(spehere_collider_rig_temen, true);
  for (auto* body : rigid_temen)
    if (body) body->set_kinematic(false);
}

void sc_gerakan_temen::temen_nav_jalan() {
  if (navMeshAgent) navMeshAgent->is_stopped = false;
}

}  // namespace game
