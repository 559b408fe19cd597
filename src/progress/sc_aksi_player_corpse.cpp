// The corpse search and the progress engine it shares with the ice blocks: a
// short timed step, begun again each frame its flag is set, so the bar moves by
// a fixed amount at most every second frame.
#include <string>

#include "platform/core/engine.h"
#include "platform/store/store.h"
#include "platform/ui/label.h"
#include "player/sc_rayacast.h"
#include "progress/engine_calls.h"
#include "progress/progress_keys.h"
#include "progress/sc_aksi_player.h"

namespace game {

using progress::set_active;
using progress::set_tag;

namespace {
constexpr float kLangkahCekMayat = 0.0075f;  // 134 steps to search a corpse
constexpr int kIdCekMayat = 19;
}  // namespace

void sc_aksi_player::untagged_body_mayat(const std::string& str_tag) {
  for (auto* mayat : {body_mayat_1, body_mayat_2, body_mayat_3, body_mayat_4, body_mayat_5}) set_tag(mayat, str_tag);
  sudah_cek_mayat_awal = true;
}

void sc_aksi_player::cek_mayat() {
  float* disimpan[] = {&proses_cek_mayat_1, &proses_cek_mayat_2, &proses_cek_mayat_3, &proses_cek_mayat_4,
                       &proses_cek_mayat_5};
  const std::string nama = text_nama_interaksi ? text_nama_interaksi->text : std::string();
  for (int n = 1; n <= 5; ++n) {
    if (nama == "body_mayat_" + std::to_string(n)) {
      proses_cek_mayat = *disimpan[n - 1];
      id_mayat_yg_diperiksa = n;
    }
  }
  if (proses_cek_mayat < 1.f) {
    if (text_keterangan_progress) text_keterangan_progress->text = "checking corpse";
    lg_mencairkan = true;
    set_active(progressbarnya, true);
    return;
  }
  // Searched to the end before and kept its full progress.
  set_active(progressbarnya, false);
  tampilkan_notice(Text_nothing_found, 0);
  kembalikan_ke_progress_mayat();
}

engine::Sequence sc_aksi_player::proses_progress_bar(int id) {
  lg_mencairkan = false;
  co_await engine::wait(0.005);
  if (id == kIdCekMayat) langkah_cek_mayat();
  else if (id >= 1 && id <= 3) langkah_mencairkan(id);
}

void sc_aksi_player::langkah_cek_mayat() {
  if (proses_cek_mayat < 1.f) {
    if (sc_Rayacast && sc_Rayacast->lg_disorot) {
      proses_cek_mayat += kLangkahCekMayat;
      if (progressbar) progressbar->transform().set_local_scale({proses_cek_mayat, 1.f, 0.f});
      lg_mencairkan = true;
      return;
    }
    // The player looked away.
    set_active(progressbarnya, false);
    lg_mencairkan = false;
    kembalikan_ke_progress_mayat();
    return;
  }

  auto& store = engine().store();
  const bool korek = id_mayat_yg_diperiksa == id_mayat_yg_ada_korek && store.get_int(progress::key::punya_korek) == 0;
  const bool kunci =
      !korek && id_mayat_yg_diperiksa == id_mayat_yg_ada_kunci && store.get_int(progress::key::punya_kunci) == 0;
  if (!korek && !kunci) {
    set_active(progressbarnya, false);
    tampilkan_notice(Text_nothing_found, 0);
    kembalikan_ke_progress_mayat();
    return;
  }

  cek_item_yg_tersedia();
  if (jml_item_yg_avaiable == 0 || (korek && udah_punya_korek) || (kunci && udah_punya_kunci)) {
    // The full bar stays on screen and the search sound keeps playing.
    tampilkan_notice(text_not_match, 2);
    return;
  }
  set_active(progressbarnya, false);
  ganti_gambar_di_slot_item(korek ? sp_item_korek : sp_item_kunci);
  progress::play_once(audio_suara_efek2, suara_ambil_item);
  progress::play_once(audio_suara_efek, suara_ambil_item);
  if (sc_Rayacast) sc_Rayacast->lg_proses_progressbar = false;
  if (store.get_int(progress::key::cek_point) > 0) {
    // The slots, the checkpoint and the find are one step: all or nothing on disk.
    store.transaction([&] {
      update_database_item_list();
      store.set_int(progress::key::cek_point, 2);
      store.set_int(korek ? progress::key::punya_korek : progress::key::punya_kunci, 1);
    });
    munculkan_anime_cekpoint_update();
  }
  kembalikan_ke_progress_mayat();
}

// Only the corpse searched last keeps its progress.
void sc_aksi_player::kembalikan_ke_progress_mayat() {
  float* disimpan[] = {&proses_cek_mayat_1, &proses_cek_mayat_2, &proses_cek_mayat_3, &proses_cek_mayat_4,
                       &proses_cek_mayat_5};
  for (float* p : disimpan) *p = 0.f;
  progress::stop_and_clear(audio_suara_efek);
  if (id_mayat_yg_diperiksa >= 1 && id_mayat_yg_diperiksa <= 5) *disimpan[id_mayat_yg_diperiksa - 1] = proses_cek_mayat;
}

}  // namespace game
