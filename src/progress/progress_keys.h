// The saved progress: every key the game stores, and the four operations that
// touch many keys at once (first run, new game, restart, delete all).
// The splash screen, the main menu and the player controller share them.
#pragma once

#include <array>
#include <string_view>

namespace engine {
class Engine;
class Store;
}  // namespace engine

namespace game::progress {

// Item ids held in the inventory slot keys.
enum Item : int { kosong = 0, linggis = 1, korek = 2, skering_1 = 3, skering_2 = 4, skering_3 = 5, kunci = 6 };

// Every key the game stores, by name, so a mistyped key does not compile.
namespace key {
inline constexpr std::string_view id_player = "id_player";
inline constexpr std::string_view id_item_player_1 = "id_item_player_1";
inline constexpr std::string_view id_item_player_2 = "id_item_player_2";
inline constexpr std::string_view id_item_player_3 = "id_item_player_3";
inline constexpr std::string_view id_interaksi_sakelar = "id_interaksi_sakelar";
inline constexpr std::string_view sakelar_yg_terpasang_1 = "sakelar_yg_terpasang_1";
inline constexpr std::string_view sakelar_yg_terpasang_2 = "sakelar_yg_terpasang_2";
inline constexpr std::string_view sakelar_yg_terpasang_3 = "sakelar_yg_terpasang_3";
inline constexpr std::string_view punya_kunci = "punya_kunci";
inline constexpr std::string_view punya_korek = "punya_korek";
inline constexpr std::string_view pintu_ruangan_rahasia_tidak_terkunci = "pintu_ruangan_rahasia_tidak_terkunci";
inline constexpr std::string_view bekuan_es_1 = "bekuan_es_1";
inline constexpr std::string_view bekuan_es_2 = "bekuan_es_2";
inline constexpr std::string_view bekuan_es_3 = "bekuan_es_3";
inline constexpr std::string_view buka_teralis_1 = "buka_teralis_1";
inline constexpr std::string_view buka_teralis_2 = "buka_teralis_2";
inline constexpr std::string_view id_mayat_yg_ada_korek = "id_mayat_yg_ada_korek";
inline constexpr std::string_view id_mayat_yg_ada_kunci = "id_mayat_yg_ada_kunci";
inline constexpr std::string_view sudah_melihat_bekuan_es = "sudah_melihat_bekuan_es";
inline constexpr std::string_view monster_muncul = "monster_muncul";
inline constexpr std::string_view sudah_baca_buku = "sudah_baca_buku";
inline constexpr std::string_view cek_point = "cek_point";
inline constexpr std::string_view bahasa = "bahasa";
inline constexpr std::string_view munculkan_rate_us = "munculkan_rate_us";
inline constexpr std::string_view sudah_rate_us = "sudah_rate_us";
// Counted by the touch edition's interstitial; never created up front.
inline constexpr std::string_view jumlah_iklan_inter = "jumlah_iklan_inter";
// Read by the footsteps but never written by any part of the game.
inline constexpr std::string_view id_skenario = "id_skenario";

// The keys numbered from 1 that the game walks through by number.
inline constexpr std::array<std::string_view, 3> id_item_player = {id_item_player_1, id_item_player_2,
                                                                  id_item_player_3};
inline constexpr std::array<std::string_view, 3> sakelar_yg_terpasang = {
    sakelar_yg_terpasang_1, sakelar_yg_terpasang_2, sakelar_yg_terpasang_3};
}  // namespace key

// The story keys, in the order new game and restart reset them.
inline constexpr std::array<std::string_view, 21> kStoryKeys = {
    key::id_item_player_1, key::id_item_player_2, key::id_item_player_3, key::id_interaksi_sakelar,
    key::sakelar_yg_terpasang_1, key::sakelar_yg_terpasang_2, key::sakelar_yg_terpasang_3, key::punya_kunci,
    key::punya_korek, key::pintu_ruangan_rahasia_tidak_terkunci, key::bekuan_es_1, key::bekuan_es_2,
    key::bekuan_es_3, key::buka_teralis_1, key::buka_teralis_2, key::id_mayat_yg_ada_korek,
    key::id_mayat_yg_ada_kunci, key::sudah_melihat_bekuan_es, key::monster_muncul, key::sudah_baca_buku,
    key::cek_point};

// The keys that survive a new game and a restart, created on first run after the story keys.
inline constexpr std::array<std::string_view, 3> kKeptKeys = {key::bahasa, key::munculkan_rate_us, key::sudah_rate_us};

// The text "id_player" holds once the store has been created.
inline constexpr std::string_view kCreatedMarker = "asd";

// First run: when "id_player" is empty, writes "id_player" = "asd" and the 24
// integer keys at 0, in one transaction. Returns true when it created the store.
bool create_on_first_run(engine::Store& store);
// New game: the 21 story keys back to 0; language and rating flags stay.
void reset_progress(engine::Store& store);
// Restart: "id_player" = "asd", then the same 21 keys to 0.
void restart_progress(engine::Store& store);
// Delete all: every key goes, language and rating flags included.
void delete_all(engine::Store& store);

// The stored language: 1 Indonesian, anything else English; English too when
// the program opened no store.
bool indonesian(const engine::Store& store);
bool indonesian(const engine::Engine& engine);

}  // namespace game::progress
