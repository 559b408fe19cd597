// Placeholder bodies so the game links while sc_aksi_player is being written.
#include "progress/sc_aksi_player.h"

namespace game {

// The three hooks override virtual functions, so each needs a definition for the class to link,
// even with an empty body.
void sc_aksi_player::awake() {}
void sc_aksi_player::start() {}
void sc_aksi_player::update() {}
// The parameter name is commented out to avoid an unused-parameter warning; the type must still
// match the header.
void sc_aksi_player::Shuffle(std::vector<std::string>& /*a*/) {}
void sc_aksi_player::load_database(int /*id*/) {}
void sc_aksi_player::mulai() {}
// co_return makes this a coroutine: the caller gets a Sequence that ends without waiting. With
// neither it nor another co_ keyword, the function would have to return a Sequence itself.
engine::Sequence sc_aksi_player::proses_mulai() { co_return; }
void sc_aksi_player::munculkan_anime_cekpoint_update() {}
engine::Sequence sc_aksi_player::proses_munculkan_anime_cekpoint_update() { co_return; }
void sc_aksi_player::munculkan_linggis_di_tanah(bool /*aktif*/) {}
void sc_aksi_player::munculkan_sakelar(bool /*aktif*/) {}
// The view ray calls this when the fog comes on, at most once per ray component, because its own
// latch guards the call.
void sc_aksi_player::munculkan_suara_freezer() {}
void sc_aksi_player::gedor2x_pintu() {}
void sc_aksi_player::denger_suara_monster_pertama() {}
engine::Sequence sc_aksi_player::proses_denger_suara_monster_pertama() { co_return; }
// The default of 0 stands in the header only; repeating it here would not compile.
void sc_aksi_player::munculkan_monster(int /*id*/) {}
void sc_aksi_player::cek_item_yg_tersedia() {}
void sc_aksi_player::ganti_gambar_di_slot_item(engine::Sprite* /*sprite*/) {}
void sc_aksi_player::update_database_item_list() {}
void sc_aksi_player::cek_nama_nama_item(const std::string& /*namanya*/, int /*id*/) {}
void sc_aksi_player::fungsi_tombol_pilih_item(int /*id*/) {}
engine::Sequence sc_aksi_player::proses_ganti_item(int /*id*/) { co_return; }
void sc_aksi_player::keluarkan_item_di_tangan() {}
void sc_aksi_player::hilangkan_item_di_tangan() {}
void sc_aksi_player::hilangkan_item_yg_terpakai() {}
// A coroutine copies the pointer, not the object behind it, so code placed after a wait has to
// allow for the object being gone.
engine::Sequence sc_aksi_player::proses_tangan_kebawah_setelah_pakai_item(engine::GameObject* /*gonya*/) { co_return; }
void sc_aksi_player::hitamkan_border() {}
void sc_aksi_player::kosongkan_item_semua() {}
void sc_aksi_player::interact() {}
void sc_aksi_player::fungsi_tombol_up_interak() {}
void sc_aksi_player::fungsi_tombol_next_dialog() {}
engine::Sequence sc_aksi_player::text_not_macth_muncul_atau_not_found(engine::GameObject* /*gonya*/, int /*id*/) { co_return; }
void sc_aksi_player::untagged_body_mayat(const std::string& /*str_tag*/) {}
void sc_aksi_player::cek_mayat() {}
engine::Sequence sc_aksi_player::proses_progress_bar(int /*id*/) { co_return; }
void sc_aksi_player::kembalikan_ke_progress_mayat() {}
void sc_aksi_player::cek_sekring_komplit() {}
void sc_aksi_player::proses_interaksi_sakelar() {}
void sc_aksi_player::invoke_penambahan_id_interaksi_sakelar() {}
void sc_aksi_player::invoke_pintu_terbuka() {}
void sc_aksi_player::cek_jumlah_sekring() {}
engine::Sequence sc_aksi_player::proses_buka_pintu_freezer() { co_return; }
engine::Sequence sc_aksi_player::buka_pintu_rahasia(int /*id*/) { co_return; }
void sc_aksi_player::proses_mencairkan_batu_es() {}
void sc_aksi_player::dialog_ketemu_batu_es_pertama() {}
void sc_aksi_player::proses_membuka_toolbox() {}
void sc_aksi_player::korek_mati() {}
engine::Sequence sc_aksi_player::proses_player_mati() { co_return; }
// The corridor code passes 1 on entry and 0 on leaving, twice each time, so repeated calls with
// the same value must be expected. It changes ada_dilorong between the two zero calls.
void sc_aksi_player::fungsi_tombol_jongkok(int /*id*/) {}
void sc_aksi_player::fungsi_tombol_lari(int /*id*/) {}
void sc_aksi_player::fungsi_tombol_restart() {}
engine::Sequence sc_aksi_player::proses_restart() { co_return; }
void sc_aksi_player::fungsi_tombol_delete() {}
engine::Sequence sc_aksi_player::proses_delete() { co_return; }
void sc_aksi_player::fungsi_tombol_mati() {}
engine::Sequence sc_aksi_player::proses_munculkan_game_over1() { co_return; }
void sc_aksi_player::fungsi_tombol_join_them() {}
void sc_aksi_player::fungsi_tombol_hit_him() {}
engine::Sequence sc_aksi_player::proses_hit_him() { co_return; }
void sc_aksi_player::munculkan_game_over2() {}

}
