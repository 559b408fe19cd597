/*
 * Stages a cinematic view: the chosen camera gets a high priority and a look-at target while the
 * player's body starts turning toward a separate target. The turn itself runs in
 * sc_player_melihat_target, over its later updates. A separate sequence starts the player's
 * animation after a wait.
 */
#include "player/sc_camera.h"

#include "platform/anim/animator.h"
#include "platform/core/type_registry.h"
#include "platform/render/impulse_source.h"
#include "platform/render/virtual_camera.h"
#include "player/sc_player_melihat_target.h"
#include "player/scene_calls.h"

namespace game {

namespace {
// Above the normal view camera, so the view cuts to the new one.
constexpr int kPrioritasKameraAktif = 20;
// Multiplied by the frame time in sc_player_melihat_target: at 0.02 s a frame, the body covers
// 0.04 of the remaining turn.
constexpr float kKecepatanNoleh = 2.f;
}  // namespace

// A null camera clears currentCam and skips the view change, but the body still turns. The raised
// priority stays until something else changes it.
void sc_camera::ganti_kamera(engine::VirtualCamera* newCam) {
  currentCam = newCam;
  if (newCam) newCam->set_priority(kPrioritasKameraAktif);
  if (sc_Player_Melihat_Target) sc_Player_Melihat_Target->melihat_target(target_noleh, kKecepatanNoleh);
  if (currentCam) currentCam->set_look_at(target_camera);
}

void sc_camera::berbicara_ke_cewek_penunggu_nenek() { ganti_kamera(camnya_melihat_target); }

engine::Sequence sc_camera::proses_player_jatoh() {
  co_await engine::wait(2.0);
  // The animator is read after the wait, so the reference held at that moment is the one used.
  player::set_enabled(anim_cc_player, true);
  player::set_aksi(anim_cc_player, 2);
}

void sc_camera::describe(engine::TypeBuilder<sc_camera>& t) {
  t.field("currentCam", &sc_camera::currentCam);
  t.field("camnya_melihat_target", &sc_camera::camnya_melihat_target);
  t.field("cam_asli", &sc_camera::cam_asli);
  t.field("sc_Player_Melihat_Target", &sc_camera::sc_Player_Melihat_Target);
  t.field("efek_geter_ditendang", &sc_camera::efek_geter_ditendang);
  t.field("target_noleh", &sc_camera::target_noleh);
  t.field("target_camera", &sc_camera::target_camera);
  t.field("anim_cc_player", &sc_camera::anim_cc_player);
  t.method("berbicara_ke_cewek_penunggu_nenek", &sc_camera::berbicara_ke_cewek_penunggu_nenek);
  t.method("proses_player_jatoh", &sc_camera::proses_player_jatoh);
}

}  // namespace game
