// Every frame: the progress engine, the dead player's turn and fall, and on the
// desktop the keyboard. Also crouch, run, restart, delete and the die button.
#include "actors/sc_gerakan_monster.h"
#include "dialogue/dialogue.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/render/impulse_source.h"
#include "platform/render/virtual_camera.h"
#include "platform/store/store.h"
#include "player/pad_layout.h"
#include "player/player_control.h"
#include "player/sc_rayacast.h"
#include "progress/engine_calls.h"
#include "platform/settings/key_bindings.h"
#include "progress/progress_keys.h"
#include "progress/sc_aksi_player.h"
#include "shared/edition.h"

namespace game {

using progress::set_active;

namespace {

struct SikapBadan {
  float kecepatan;
  float volume;
  float pitch;
  float tinggi_kamera;
  engine::Vec3 bahu_desktop;  // the desktop camera's shoulder offset
};
constexpr SikapBadan kBerdiri{4.f, 1.f, 1.f, 1.65f, {0.f, 0.3f, 0.f}};
constexpr SikapBadan kJongkok{2.f, 0.5f, 0.5f, 0.65f, {0.f, -0.5f, 0.f}};

}  // namespace

void sc_aksi_player::update() {
  if (lg_mencairkan) start_sequence(proses_progress_bar(id_bekuan_es));
  if (mati) {
    if (!sekali2) start_sequence(proses_player_mati());
    if (muter && monster_baru) {
      engine::Vec3 arah = monster_baru->transform().position() - transform().position();
      arah.y = 0.f;
      if (glm::length(arah) > 1e-5f) {
        const engine::Quat tujuan = engine::look_rotation(arah);
        transform().set_rotation(engine::slerp_clamped(transform().rotation(), tujuan, time().delta * speed_nengok));
      }
    }
  }
  // Tips over until the fall trigger clears `jatuh`.
  if (jatuh) transform().rotate({-7.5f, 0.f, 0.f});
  if (reads_keys(engine().service<engine::Input>(), desktop)) baca_tombol_keyboard();
}

void sc_aksi_player::baca_tombol_keyboard() {
  auto* input = engine().service<engine::Input>();
  if (!input) return;
  // The keys the player bound (E, Space, Shift, Ctrl, 1 2 3, Y, N unless rebound).
  auto key = [&](const std::string& action) { return engine::bound_key(engine(), action); };
  if (input->key(key("interact")) && sc_Rayacast && sc_Rayacast->bisa_interak && !sekali) {
    interact();
    sekali = true;
  }
  if (input->key_up(key("interact"))) sekali = false;
  if (input->key(key("next")) && dialogue::ambil_izin_lanjut(sc_Dialog)) fungsi_tombol_next_dialog();
  // While crouched the desktop run control keeps the crouching pace.
  if (input->key_down(key("run"))) fungsi_tombol_lari(1);
  if (input->key_up(key("run"))) fungsi_tombol_lari(0);
  if (input->key_down(key("crouch"))) fungsi_tombol_jongkok(1);
  if (input->key_up(key("crouch"))) fungsi_tombol_jongkok(0);
  for (int id = 1; id <= 3; ++id)
    if (input->key(key("item_" + std::to_string(id)))) fungsi_tombol_pilih_item(id);
  if (input->gamepad().button_down("rightshoulder")) pilih_item_bergilir(1);
  if (input->gamepad().button_down("leftshoulder")) pilih_item_bergilir(-1);
  if (memilih_ending && input->key(key("choice_yes"))) {
    fungsi_tombol_join_them();
    memilih_ending = false;
  }
  if (memilih_ending && input->key(key("choice_no"))) {
    start_sequence(proses_hit_him());
    memilih_ending = false;
  }
}

engine::Sequence sc_aksi_player::proses_player_mati() {
  sekali2 = true;
  if (Cube_bagian_atas_player) Cube_bagian_atas_player->set_parent(yg_diparentkan);
  set_active(Cube_penanda_jatuh, true);
  set_active(Cube_bagian_atas_player, true);
  progress::shake(bergetar);
  co_await engine::wait(0.5);
  muter = false;
  jatuh = true;
  if (sc_Gerakan_Monster) sc_Gerakan_Monster->gerakan_monster_idle(3, 0);  // the eat mode reloads the scene
}

void sc_aksi_player::atur_kecepatan_jalan(float speed) {
  player::player_control_of(*this).set_walking_speed(speed);
}

void sc_aksi_player::fungsi_tombol_jongkok(int id) {
  const bool jongkok = id == 1;
  lg_jongkok = jongkok;
  if (!jongkok && ada_dilorong) return;  // the corridor keeps the player low
  const SikapBadan& sikap = jongkok ? kJongkok : kBerdiri;
  if (desktop) {
    if (_3rdPersonFollow) _3rdPersonFollow->shoulder_offset = sikap.bahu_desktop;
  } else if (main_camera) {
    engine::Vec3 p = main_camera->transform().local_position();
    p.y = sikap.tinggi_kamera;
    main_camera->transform().set_local_position(p);
  }
  atur_kecepatan_jalan(sikap.kecepatan);
  progress::set_volume_pitch(audio_suara_langkah, sikap.volume, sikap.pitch);
  set_active(Cube_penangkap_radar_jongkok, jongkok);
  set_active(Cube_penangkap_radar_berdiri, !jongkok);
}

void sc_aksi_player::fungsi_tombol_lari(int id) {
  if (lg_jongkok) {
    if (desktop) {
      atur_kecepatan_jalan(kJongkok.kecepatan);
      progress::set_volume_pitch(audio_suara_langkah, kJongkok.volume, kJongkok.pitch);
    }
    return;
  }
  atur_kecepatan_jalan(id == 1 ? 6.f : 4.f);
  progress::set_volume_pitch(audio_suara_langkah, 1.f, id == 1 ? 1.25f : 1.f);
}

// Restart and delete are offered on the pause panel too, where time stands
// still: without normal time their one-second wait would never end.
void sc_aksi_player::fungsi_tombol_restart() {
  engine().set_time_scale(1.f);
  start_sequence(proses_restart());
}

// The story starts again from checkpoint 0; the language stays.
engine::Sequence sc_aksi_player::proses_restart() {
  progress::restart_progress(engine().store());
  co_await engine::wait(1.0);
  engine().load_scene(scenes_of(edition_of(desktop)).game);
}

void sc_aksi_player::fungsi_tombol_delete() {
  engine().set_time_scale(1.f);
  start_sequence(proses_delete());
}

engine::Sequence sc_aksi_player::proses_delete() {
  progress::delete_all(engine().store());
  co_await engine::wait(1.0);
  engine().load_scene(scenes_of(edition_of(desktop)).after_delete_all);
}

void sc_aksi_player::fungsi_tombol_mati() {
  set_active(monster_baru, true);
  mati = true;
}

}  // namespace game
