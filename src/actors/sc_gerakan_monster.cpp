// The monster's movement modes, its chase and arrival each frame, what its
// trigger volume meets, and the calls that send it home, to the player, to a
// bait position or to the fallen co-worker.
#include "actors/sc_gerakan_monster.h"

#include "actors/EnemyAI.h"
#include "actors/actor_calls.h"
#include "actors/turning.h"
#include "frontend/inter_iklan.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/type_registry.h"
#include "platform/nav/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "progress/sc_aksi_player.h"

namespace game {

namespace {
// Multiplied by the frame time, so each call to turn_flat_towards gets one frame's share of the
// turn.
constexpr float kTurnRate = 2.5f;
constexpr float kWalkSpeed = 2.5f;
constexpr float kRunSpeed = 5.5f;
}  // namespace

// Standing mode sets footsteps and breathing but does not switch the laughter off at once, so
// awake does that itself.
void sc_gerakan_monster::awake() {
  player_hidup = true;
  aktor::set_active(camera_makan, false);
  gerak(ModeMonster::berdiri);
  aktor::set_enabled(audio_ketawa_monster, false);
  aktor::set_enabled(audio_langkah_monster, false);
  aktor::set_enabled(audio_napas_monster, true);
  aktor::set_active(Panel_efek_darah, false);
}

// The single place where animation, agent speed and sounds are changed together. The mode's number
// is also the animation number, and sambil is read only when standing. Standing with a fade and
// eating start a new sequence on every call, so they are meant for the moment of change; running
// starts none and can be repeated each frame.
void sc_gerakan_monster::gerak(ModeMonster mode, SambilBerdiri sambil) {
  aktor::set_aksi(anim_cc_monster, static_cast<int>(mode));
  switch (mode) {
    case ModeMonster::berdiri:
      aktor::set_enabled(audio_langkah_monster, false);
      aktor::set_enabled(audio_napas_monster, true);
      // Speed 0 holds the monster without touching its destination, so a later walking or running
      // mode gives it speed again towards the same goal unless a new one is set.
      if (navMeshAgent) navMeshAgent->speed = 0.f;
      // With balik false, update skips its arrival test. The two fade choices leave balik alone.
      if (sambil == SambilBerdiri::tidak_balik) balik = false;
      if (sambil == SambilBerdiri::tawa_hilang) start_sequence(FadeOut(audio_ketawa_monster, 1.5f, 0.f));
      if (sambil == SambilBerdiri::tawa_setengah) start_sequence(FadeOut(audio_ketawa_monster, 1.5f, 0.5f));
      break;
    case ModeMonster::jalan:
      // Setting habis_kejar lets kembali_ke_posisi_awal run, and clearing sekali lets the next
      // arrival schedule that call. Running does the same, so a journey in either mode can end in
      // a walk home.
      habis_kejar = true;
      sekali = false;
      if (navMeshAgent) navMeshAgent->speed = kWalkSpeed;
      aktor::set_enabled(audio_langkah_monster, true);
      aktor::set_enabled(audio_napas_monster, true);
      aktor::set_enabled(audio_ketawa_monster, false);
      if (audio_langkah_monster) audio_langkah_monster->pitch = 1.f;
      break;
    case ModeMonster::lari:
      habis_kejar = true;
      sekali = false;
      if (navMeshAgent) navMeshAgent->speed = kRunSpeed;
      if (audio_ketawa_monster) {
        // An earlier fade or monster_bersuara may have changed volume and range, so all three are
        // set again before the laughter is switched on.
        audio_ketawa_monster->volume = 1.f;
        audio_ketawa_monster->min_distance = 3.f;
        audio_ketawa_monster->max_distance = 5.f;
      }
      aktor::set_enabled(audio_langkah_monster, true);
      aktor::set_enabled(audio_napas_monster, false);
      aktor::set_enabled(audio_ketawa_monster, true);
      if (audio_langkah_monster) audio_langkah_monster->pitch = 1.5f;
      break;
    case ModeMonster::makan:
      if (navMeshAgent) navMeshAgent->speed = 0.f;
      aktor::set_enabled(audio_langkah_monster, false);
      aktor::set_enabled(audio_napas_monster, false);
      aktor::set_enabled(audio_ketawa_monster, true);
      // The view moves from the main camera to the eating camera; nothing in this function
      // switches it back.
      aktor::set_active(main_camera, false);
      aktor::set_active(camera_makan, true);
      start_sequence(ubah_wajah_monster());
      break;
    default:  // another number only sets the animation
      break;
  }
}

void sc_gerakan_monster::update() {
  // Chase: run mode again every frame, so a speed another part lowered lasts a frame at most.
  if (menemukan_player && player_hidup && !makan_temen) {
    gerak(ModeMonster::lari);
    if (player) {
      const engine::Vec3 at = player->transform().position();
      // Set again every frame, so the chase follows a moving player, unlike ganggu_player_interak,
      // which reads the position once.
      if (navMeshAgent) navMeshAgent->set_destination(at);
      turn_flat_towards(transform(), at, time().delta * kTurnRate);
    }
  }

  // Arrival: only once settling has been allowed.
  if (!navMeshAgent || !balik || menemukan_player) return;
  // A distance equal to the stopping distance already counts as arrived.
  if (navMeshAgent->remaining_distance() > navMeshAgent->stopping_distance) return;
  gerak(ModeMonster::berdiri, SambilBerdiri::tawa_hilang);
  // Must be cleared here, because standing with tawa_hilang does not do it; otherwise every later
  // frame would count as another arrival and start another fade.
  balik = false;
  if (desktop)
    engine().log(std::string("sampe ") + (sekali ? "True" : "False") + ",t:" + (target ? target->name() : ""));
  else
    engine().log("sampe");
  // After a walk to the player, target is not the home object, so the way back starts 3 seconds
  // later. After the walk home, target is the home object and the monster stays. sekali keeps
  // further arrivals from scheduling the call again until a walk or run clears it.
  if (target != scene().find(posisi_awal) && !sekali) {
    sekali = true;
    invoke("kembali_ke_posisi_awal", 3.f);
  }
}

// The three checks are independent ifs, not alternatives. The first matches by tag, the other two
// by exact object name, so renaming those objects in the scene would switch their effect off.
void sc_gerakan_monster::on_trigger_enter(engine::Collider& other) {
  engine::GameObject& o = other.object();
  // player_hidup is cleared below, so a second contact does not repeat the death; while
  // makan_temen is set, touching the player has no effect.
  if (o.compare_tag("Player") && player_hidup && !makan_temen) {
    if (enemyAI1) enemyAI1->kepala_makan_player();
    if (sc_Aksi_Player) {
      sc_Aksi_Player->mati = true;
      sc_Aksi_Player->muter = true;
    }
    player_hidup = false;
    // The agent stays stopped whatever speed gerak gives it; monster_navnya_jalan is the call that
    // releases it.
    if (navMeshAgent) navMeshAgent->is_stopped = true;
    aktor::set_active(panel_tombol2x_item_cekpoint_progress, false);
    aktor::set_active(panel_dialog, false);
    engine().log("kena playerr");
  }
  if (o.name() == "Cube_pembuka_pintu_rahasia_monster") {
    // Child indices count from 0, so this is the third marker.
    engine::GameObject* marker = lokasi_lokasi_monster ? lokasi_lokasi_monster->child(2) : nullptr;
    if (marker) {
      aktor::place_at(object(), *marker);
      // Has to follow place_at, because it reads the object's new position to bring the agent
      // there.
      aktor::resync_agent(navMeshAgent);
    }
    gerak(ModeMonster::berdiri, SambilBerdiri::tawa_hilang);
  }
  if (o.name() == "Cube_pembatas_biar_monster_gak_keluar") {
    // Unlike speed 0, this stop outlasts a later change of mode.
    if (navMeshAgent) navMeshAgent->is_stopped = true;
    gerak(ModeMonster::berdiri, SambilBerdiri::tawa_hilang);
  }
}

// Sends the monster to where the player stands, as a visit and not a hunt: menemukan_player stays
// untouched. After 2 seconds balik allows the arrival test; on arrival update makes it stand and,
// 3 seconds later, sends it home.
void sc_gerakan_monster::ganggu_player_interak() {
  if (!desktop) engine().log("ganggu_player_interak");
  gerak(ModeMonster::jalan);
  target = player;
  target_kejar = player;
  invoke("invoke_balik_ke_true", 2.f);
  // The timer is already set by now, so without a player only the destination and the turn are
  // left out.
  if (!player) return;
  // Where the player is now; the destination is not followed up later.
  const engine::Vec3 at = player->transform().position();
  if (navMeshAgent) navMeshAgent->set_destination(at);
  // One frame's step only, not a full turn to the player.
  turn_flat_towards(transform(), at, time().delta * kTurnRate);
}

// Run by timer 1 or 2 seconds after a new journey begins, so update does not test for arrival in
// its first moments. If a hunt has begun meanwhile, balik stays as it was.
void sc_gerakan_monster::invoke_balik_ke_true() {
  if (!menemukan_player) balik = true;
}

void sc_gerakan_monster::kembali_ke_posisi_awal() {
  // A hunt takes precedence over a return that was scheduled before it, and a repeated call does
  // nothing until a walk or run has set habis_kejar again.
  if (menemukan_player || !habis_kejar) return;
  engine().log("kembali ke posisi awal");
  // Cleared before gerak, which sets it to true again when the monster walks; an inactive monster
  // keeps it false.
  habis_kejar = false;
  // Looked up by name on each call. If nothing is found, target becomes null and the agent keeps
  // its former destination.
  engine::GameObject* home = scene().find(posisi_awal);
  target = home;
  target_kejar = home;
  if (object().active_in_hierarchy()) {
    if (navMeshAgent && home) navMeshAgent->set_destination(home->transform().position());
    gerak(ModeMonster::jalan);
  }
  invoke("invoke_balik_ke_true", 1.f);
}

// Pair each call with lanjutkan_gerakan_monster: the current speed is stored in kec_awal, so
// pausing twice in a row would store 0 and the resume would bring back 0.
void sc_gerakan_monster::pause_gerakan_monster() {
  if (!navMeshAgent) return;
  kec_awal = navMeshAgent->speed;
  navMeshAgent->speed = 0.f;
}

void sc_gerakan_monster::lanjutkan_gerakan_monster() {
  if (navMeshAgent) navMeshAgent->speed = kec_awal;
}

void sc_gerakan_monster::monster_makan_temen(engine::GameObject* targetnya) {
  // Both flags are set before anything else: makan_temen bars the chase in update and the catch in
  // on_trigger_enter, and clearing menemukan_player ends a hunt in progress.
  makan_temen = true;
  menemukan_player = false;
  if (enemyAI1) enemyAI1->kepala_ke_temen();
  target = targetnya;
  target_kejar = targetnya;
  gerak(ModeMonster::jalan);
  if (navMeshAgent && targetnya) navMeshAgent->set_destination(targetnya->transform().position());
  // Comes after gerak, since walking mode switches the laughter off.
  aktor::set_enabled(audio_ketawa_monster, true);
  if (audio_ketawa_monster) audio_ketawa_monster->volume = 1.f;
}

void sc_gerakan_monster::monster_bersuara() {
  aktor::set_enabled(audio_langkah_monster, false);
  aktor::set_enabled(audio_napas_monster, true);
  aktor::set_enabled(audio_ketawa_monster, false);
  if (audio_ketawa_monster) {
    audio_ketawa_monster->min_distance = 1.f;
    audio_ketawa_monster->max_distance = 2.f;
  }
}

// Moves the monster to a bait marker: id 3 takes child 6, id 2 child 5, and id 1 child 7 when the
// draw is 1, otherwise child 4. For another id it only stands where it is, as gerak runs before
// the id is looked at.
void sc_gerakan_monster::tempatkan_monster_di_lokasi_pemancing(int id) {
  gerak(ModeMonster::berdiri, SambilBerdiri::tawa_hilang);
  int marker_index = -1;
  if (id == 3) marker_index = 6;
  else if (id == 2) marker_index = 5;
  else if (id == 1) marker_index = engine().random().range(0, 2) == 1 ? 7 : 4;
  if (marker_index < 0 || !lokasi_lokasi_monster) return;
  engine::GameObject* marker = lokasi_lokasi_monster->child(static_cast<size_t>(marker_index));
  if (!marker) return;
  aktor::place_at(object(), *marker);
  aktor::resync_agent(navMeshAgent);
}

// Lifts is_stopped alone; speed and destination are whatever was set last, so a monster left
// standing still has speed 0 until a moving mode is chosen.
void sc_gerakan_monster::monster_navnya_jalan() {
  if (navMeshAgent) navMeshAgent->is_stopped = false;
}

void sc_gerakan_monster::describe(engine::TypeBuilder<sc_gerakan_monster>& t) {
  t.field("anim_cc_monster", &sc_gerakan_monster::anim_cc_monster);
  t.field("navMeshAgent", &sc_gerakan_monster::navMeshAgent);
  t.field("target", &sc_gerakan_monster::target);
  t.field("main_camera", &sc_gerakan_monster::main_camera);
  t.field("camera_makan", &sc_gerakan_monster::camera_makan);
  t.field("target_kejar", &sc_gerakan_monster::target_kejar);
  t.field("player", &sc_gerakan_monster::player);
  t.field("lokasi_lokasi_monster", &sc_gerakan_monster::lokasi_lokasi_monster);
  t.field("Panel_efek_darah", &sc_gerakan_monster::Panel_efek_darah);
  t.field("panel_tombol2x_item_cekpoint_progress", &sc_gerakan_monster::panel_tombol2x_item_cekpoint_progress);
  t.field("panel_dialog", &sc_gerakan_monster::panel_dialog);
  t.field("material_muka_monster_2", &sc_gerakan_monster::material_muka_monster_2);
  t.field("mesh_render_monster", &sc_gerakan_monster::mesh_render_monster);
  t.field("sc_Aksi_Player", &sc_gerakan_monster::sc_Aksi_Player);
  t.field("enemyAI1", &sc_gerakan_monster::enemyAI1);
  t.field("inter_Iklan", &sc_gerakan_monster::inter_Iklan);
  t.field("audio_ketawa_monster", &sc_gerakan_monster::audio_ketawa_monster);
  t.field("audio_langkah_monster", &sc_gerakan_monster::audio_langkah_monster);
  t.field("audio_napas_monster", &sc_gerakan_monster::audio_napas_monster);
  t.field("audio_player", &sc_gerakan_monster::audio_player);
  t.field("audio_player_2", &sc_gerakan_monster::audio_player_2);
  t.field("suara_player_teriak", &sc_gerakan_monster::suara_player_teriak);
  t.field("suara_efek_darah", &sc_gerakan_monster::suara_efek_darah);
  t.field("player_hidup", &sc_gerakan_monster::player_hidup);
  t.field("menemukan_player", &sc_gerakan_monster::menemukan_player);
  t.field("balik", &sc_gerakan_monster::balik);
  t.field("posisi_awal", &sc_gerakan_monster::posisi_awal);
  t.field("kec_awal", &sc_gerakan_monster::kec_awal);
  t.field("habis_kejar", &sc_gerakan_monster::habis_kejar);
  t.field("sekali", &sc_gerakan_monster::sekali);
  // The first two are the names passed to invoke in this class, so those strings and these must
  // stay the same.
  t.method("invoke_balik_ke_true", &sc_gerakan_monster::invoke_balik_ke_true);
  t.method("kembali_ke_posisi_awal", &sc_gerakan_monster::kembali_ke_posisi_awal);
  t.method("invoke_fade_in", &sc_gerakan_monster::invoke_fade_in);
}

}  // namespace game
