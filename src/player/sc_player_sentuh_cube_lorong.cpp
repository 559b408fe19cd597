// The crouch corridor: a gate of solid boxes that opens for a crouching player,
// holds him low inside, and lets the monster know where he came out.
#include "platform/core/engine.h"
#include "player/player_control.h"
#include "player/sc_player_sentuh_cube.h"
#include "player/scene_calls.h"
#include "progress/progress_keys.h"
#include "progress/sc_aksi_player.h"

namespace game {

namespace {

// The two local camera heights lie exactly 1 unit apart, so going in drops the view from 1.65 to
// 0.65. Only the touch paths below use them.
constexpr float kTinggiKameraJongkok = 0.65f;
constexpr float kTinggiKameraBerdiri = 1.65f;

// Changes y alone and writes the position back, so the camera keeps its sideways and forward
// offset. The height is absolute, so a repeated call does not sink the view further.
void set_tinggi_kamera(engine::GameObject* kamera, float tinggi) {
  if (!kamera) return;
  engine::Vec3 p = kamera->transform().local_position();
  p.y = tinggi;
  kamera->transform().set_local_position(p);
}

}  // namespace

// The desktop path leaves the crouch to the action controller and arms the end cubes; the touch
// path sets camera, speed and radar cubes itself. Only the touch path looks at the name.
void sc_player_sentuh_cube::di_dalam_lorong(const std::string& nama) {
  auto* aksi = sc_Aksi_Player;
  if (desktop) {
    player::set_active(Cube_ujung_lorong_1, true);
    player::set_active(Cube_ujung_lorong_2, true);
    if (aksi) aksi->fungsi_tombol_jongkok(1);
    // Both flags rise together here and fall together in keluar_lorong; the view ray also reads
    // lg_jongkok to open or close the corridor box.
    if (aksi) aksi->ada_dilorong = aksi->lg_jongkok = true;
    set_menemukan_player(false);
    tandai_teralis();
    if (aksi) aksi->fungsi_tombol_jongkok(1);
    return;
  }
  set_tinggi_kamera(main_camera, kTinggiKameraJongkok);
  if (aksi) aksi->lg_jongkok = aksi->ada_dilorong = true;
  player::player_control_of(*this).set_walking_speed(2.f);
  // Exactly one of the two radar cubes should be active, so each switch has its opposite beside
  // it; keluar_lorong swaps them back.
  player::set_active(Cube_penangkap_radar_jongkok, true);
  player::set_active(Cube_penangkap_radar_berdiri, false);
  tandai_teralis();
  // Entering by any other gate leaves the monster's found state as it was.
  if (nama == "Cube_jongkok_lorong_1") set_menemukan_player(false);
}

void sc_player_sentuh_cube::keluar_lorong(const std::string& nama) {
  auto* aksi = sc_Aksi_Player;
  if (desktop) {
    // The first stand-up is refused (still in the corridor); the second, after
    // the flags are cleared, stands the player up.
    if (aksi) aksi->fungsi_tombol_jongkok(0);
    if (aksi) aksi->ada_dilorong = aksi->lg_jongkok = false;
    player::set_box_trigger(cube_jongkok_lorong, false);
    if (aksi) aksi->fungsi_tombol_jongkok(0);
    return;
  }
  set_tinggi_kamera(main_camera, kTinggiKameraBerdiri);
  if (aksi) aksi->lg_jongkok = aksi->ada_dilorong = false;
  // Back to 4 from the 2 set on entry, so the player moves at half speed inside.
  player::player_control_of(*this).set_walking_speed(4.f);
  player::set_active(Cube_penangkap_radar_jongkok, false);
  player::set_active(Cube_penangkap_radar_berdiri, true);
  // Coming out at the far end brings the monster.
  if (nama == "Cube_jongkok_lorong_2") set_menemukan_player(true);
}

// Touch edition: the corridor opens while the player crouches at its mouth.
void sc_player_sentuh_cube::di_awal_jongkok() {
  // A missing action controller counts as standing, which keeps both gates solid.
  const bool jongkok = sc_Aksi_Player && sc_Aksi_Player->lg_jongkok;
  player::set_box_trigger(cube_jongkok_lorong_1, jongkok);
  player::set_box_trigger(cube_jongkok_lorong_2, jongkok);
}

// The partial match closes both gates for either numbered cube; the exact names then choose the
// door's tag.
void sc_player_sentuh_cube::keluar_sebelum_sesudah_lorong(const std::string& nama) {
  if (nama.find("Cube_sebelum_sesudah_lorong") != std::string::npos) {
    player::set_box_trigger(cube_jongkok_lorong_1, false);
    player::set_box_trigger(cube_jongkok_lorong_2, false);
  }
  if (nama == "Cube_sebelum_sesudah_lorong_1") {
    // "terkam" is the fallback: a saved 1 replaces it at once, while 0 or no store leaves it
    // standing.
    player::set_tag(pintu_ruangan_rahasia, "terkam");
    if (player::stored_int(engine(), progress::key::sakelar_yg_terpasang_3) == 1)
      player::set_tag(pintu_ruangan_rahasia, "pintu");
  }
  // With a saved 0 the door keeps whatever tag it already had.
  if (nama == "Cube_sebelum_sesudah_lorong_2" && player::stored_int(engine(), progress::key::buka_teralis_2) >= 1)
    player::set_tag(pintu_ruangan_rahasia, "pintu");
}

void sc_player_sentuh_cube::keluar_ujung_lorong_PC(const std::string& nama) {
  if (nama == "Cube_ujung_lorong_1") {
    player::set_tag(pintu_ruangan_rahasia, "terkam");
    if (player::stored_int(engine(), progress::key::sakelar_yg_terpasang_3) == 1)
      player::set_tag(pintu_ruangan_rahasia, "pintu");
    // Both cubes go off whichever end was left, so the other one cannot report a second exit until
    // di_dalam_lorong arms them again.
    player::set_active(Cube_ujung_lorong_1, false);
    player::set_active(Cube_ujung_lorong_2, false);
    set_menemukan_player(false);
  }
  if (nama == "Cube_ujung_lorong_2") {
    // This end needs no saved fuse, unlike the first one.
    player::set_tag(pintu_ruangan_rahasia, "pintu");
    player::set_active(Cube_ujung_lorong_1, false);
    player::set_active(Cube_ujung_lorong_2, false);
    set_menemukan_player(true);
  }
}

}  // namespace game
