// The agent's scene: the entry under the cinematic camera, then the looks,
// camera turns and the flash device that the dialogue calls line by line.
#include "actors/sc_gerakan_agen_mib.h"

#include "actors/actor_calls.h"
#include "actors/sc_gerakan_temen.h"
#include "actors/turning.h"
#include "dialogue/dialogue.h"
#include "dialogue/sc_dialog.h"
#include "platform/anim/animator.h"
#include "platform/anim/head_aim.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/type_registry.h"
#include "platform/nav/nav_agent.h"

namespace game {

namespace {
// Both rates are multiplied by the frame time: a 0.02 s frame passes on 0.02 for the camera and
// 0.015 for the body.
constexpr float kCameraTurnRate = 1.f;
constexpr float kBodyTurnRate = 0.75f;
constexpr int kDialogAgen = 55;
}  // namespace

void sc_gerakan_agen_mib::awake() {
  aktor::set_active(Camera_cinematik, false);
  // This pointer is not among the described fields, so it gets its start value here; the camera
  // faces the agent until another target is chosen.
  target_lihat = &object();
  aktor::set_active(flash_mib, false);
  aktor::set_enabled(audio_cc_agen, false);
}

// Two independent turns, each taken a step per frame while its flag is set. No method of this
// class clears the flags, so once started both go on, following targets that move.
void sc_gerakan_agen_mib::update() {
  if (camera_cinematik_gerak && Camera_cinematik && target_lihat)
    turn_flat_towards(Camera_cinematik->transform(), target_lihat->transform().position(),
                      time().delta * kCameraTurnRate);
  if (berpaling_ke_player && player)
    turn_flat_towards(transform(), player->transform().position(), time().delta * kBodyTurnRate);
}

void sc_gerakan_agen_mib::agen_mib_masuk() {
  camera_cinematik_gerak = true;
  // The cinematic camera goes on before the player's goes off, so there is no point between the
  // calls with both switched off.
  aktor::set_active(Camera_cinematik, true);
  aktor::set_active(camera_player, false);
  // The timed part runs as a sequence: each co_await hands control back to the engine, and update
  // keeps turning the camera meanwhile.
  start_sequence(proses_agen_mib_masuk());
}

// Ten seconds from the door opening to the first line of dialogue 55.
engine::Sequence sc_gerakan_agen_mib::proses_agen_mib_masuk() {
  temen_lihat_agen();
  aktor::set_enabled(audio_cc_agen, true);
  aktor::set_aksi(anim_cc_pintu_pabrik, 1);
  co_await engine::wait(2.0);

  aktor::set_aksi(anim_cc_agen_mib, 1);
  if (sc_Gerakan_Temen) {
    // Both flags change with no wait between them, so no later frame sees only one of them
    // changed.
    sc_Gerakan_Temen->noleh = false;
    sc_Gerakan_Temen->noleh_ke_mib = true;
  }
  co_await engine::wait(2.0);

  // The target's position is read once, so moving the target afterwards does not redirect the
  // agent.
  if (navMeshAgent && target) navMeshAgent->set_destination(target->transform().position());
  co_await engine::wait(3.0);

  // Seven seconds in (2 + 2 + 3), while the agent may still be walking.
  aktor::set_aksi(anim_cc_pintu_pabrik, 2);
  if (audio_cc_pintu_pabrik) audio_cc_pintu_pabrik->play_one_shot(suara_pintu);
  co_await engine::wait(3.0);

  aktor::set_enabled(audio_cc_agen, false);
  aktor::set_aksi(anim_cc_agen_mib, 0);
  // Halts the agent wherever he is, six seconds after he was given his destination, so the
  // dialogue does not wait for him to arrive.
  if (navMeshAgent) navMeshAgent->is_stopped = true;
  dialogue::mulai_dialog(sc_Dialog, kDialogAgen);
}

// Changes the animation only; the device itself is shown by badan_agen_muter_ke_player.
void sc_gerakan_agen_mib::agen_mengeluarkan_flash() { aktor::set_aksi(anim_cc_agen_mib, 2); }

// The two aims are switched as a pair, one at full weight and the other at zero, so the head is
// not pulled towards both. The three look methods below follow the same rule.
void sc_gerakan_agen_mib::temen_lihat_agen() {
  aktor::set_weight(HeadAim_temen_lihat_agen_mib, 1.f);
  aktor::set_weight(HeadAim_temen_lihat_player, 0.f);
}

void sc_gerakan_agen_mib::temen_lihat_player() {
  aktor::set_weight(HeadAim_temen_lihat_agen_mib, 0.f);
  aktor::set_weight(HeadAim_temen_lihat_player, 1.f);
}

void sc_gerakan_agen_mib::agen_lihat_temen() {
  aktor::set_weight(HeadAim_agen_lihat_temen, 1.f);
  aktor::set_weight(Headaim_agen_lihat_player, 0.f);
}

void sc_gerakan_agen_mib::agen_lihat_player() {
  aktor::set_weight(HeadAim_agen_lihat_temen, 0.f);
  aktor::set_weight(Headaim_agen_lihat_player, 1.f);
}

// Only picks the target; the turning is done in update, and only while camera_cinematik_gerak is
// set.
void sc_gerakan_agen_mib::kamera_cinematik_muter_ke_agen() { target_lihat = &object(); }

// If temen is not set, the target becomes null and update leaves the camera's facing as it is.
void sc_gerakan_agen_mib::kamera_cinematik_muter_ke_temen() { target_lihat = temen; }

void sc_gerakan_agen_mib::badan_agen_muter_ke_player() {
  berpaling_ke_player = true;
  aktor::set_active(flash_mib, true);
}

// Puts the animation back to 0 and hides the device, but leaves berpaling_ke_player set, so the
// agent keeps facing the player.
void sc_gerakan_agen_mib::setelah_pakai_flash() {
  aktor::set_aksi(anim_cc_agen_mib, 0);
  aktor::set_active(flash_mib, false);
}

// target_lihat and desktop are left out: awake sets the first and registration under the twin name
// the second.
void sc_gerakan_agen_mib::describe(engine::TypeBuilder<sc_gerakan_agen_mib>& t) {
  t.field("anim_cc_agen_mib", &sc_gerakan_agen_mib::anim_cc_agen_mib);
  t.field("anim_cc_pintu_pabrik", &sc_gerakan_agen_mib::anim_cc_pintu_pabrik);
  t.field("target", &sc_gerakan_agen_mib::target);
  t.field("camera_player", &sc_gerakan_agen_mib::camera_player);
  t.field("Camera_cinematik", &sc_gerakan_agen_mib::Camera_cinematik);
  t.field("temen", &sc_gerakan_agen_mib::temen);
  t.field("player", &sc_gerakan_agen_mib::player);
  t.field("flash_mib", &sc_gerakan_agen_mib::flash_mib);
  t.field("navMeshAgent", &sc_gerakan_agen_mib::navMeshAgent);
  t.field("HeadAim_temen_lihat_agen_mib", &sc_gerakan_agen_mib::HeadAim_temen_lihat_agen_mib);
  t.field("HeadAim_temen_lihat_player", &sc_gerakan_agen_mib::HeadAim_temen_lihat_player);
  t.field("HeadAim_agen_lihat_temen", &sc_gerakan_agen_mib::HeadAim_agen_lihat_temen);
  t.field("Headaim_agen_lihat_player", &sc_gerakan_agen_mib::Headaim_agen_lihat_player);
  t.field("sc_Gerakan_Temen", &sc_gerakan_agen_mib::sc_Gerakan_Temen);
  t.field("sc_Dialog", &sc_gerakan_agen_mib::sc_Dialog);
  t.field("audio_cc_agen", &sc_gerakan_agen_mib::audio_cc_agen);
  t.field("audio_cc_pintu_pabrik", &sc_gerakan_agen_mib::audio_cc_pintu_pabrik);
  t.field("suara_pintu", &sc_gerakan_agen_mib::suara_pintu);
  t.field("camera_cinematik_gerak", &sc_gerakan_agen_mib::camera_cinematik_gerak);
  t.field("berpaling_ke_player", &sc_gerakan_agen_mib::berpaling_ke_player);
  t.method("setelah_pakai_flash", &sc_gerakan_agen_mib::setelah_pakai_flash);
}

}  // namespace game
