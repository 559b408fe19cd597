// The saved progress: every key the game stores, and the four operations that
// touch many keys at once (first run, new game, restart, delete all).
// The splash screen, the main menu and the player controller share them.
#pragma once

#include <array>
#include <string_view>

namespace engine {
class Store;
}

namespace game::progress {

// Item ids held in the inventory slot keys.
enum Item : int { kosong = 0, linggis = 1, korek = 2, skering_1 = 3, skering_2 = 4, skering_3 = 5, kunci = 6 };

// The story keys, in the order new game and restart reset them.
inline constexpr std::array<std::string_view, 21> kStoryKeys = {
    "id_item_player_1", "id_item_player_2", "id_item_player_3", "id_interaksi_sakelar",
    "sakelar_yg_terpasang_1", "sakelar_yg_terpasang_2", "sakelar_yg_terpasang_3", "punya_kunci",
    "punya_korek", "pintu_ruangan_rahasia_tidak_terkunci", "bekuan_es_1", "bekuan_es_2",
    "bekuan_es_3", "buka_teralis_1", "buka_teralis_2", "id_mayat_yg_ada_korek",
    "id_mayat_yg_ada_kunci", "sudah_melihat_bekuan_es", "monster_muncul", "sudah_baca_buku",
    "cek_point"};

// The keys that survive a new game and a restart, created on first run after the story keys.
inline constexpr std::array<std::string_view, 3> kKeptKeys = {"bahasa", "munculkan_rate_us", "sudah_rate_us"};

inline constexpr std::string_view kIdPlayer = "id_player";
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

// The stored language: 1 Indonesian, anything else English.
bool indonesian(const engine::Store& store);

}  // namespace game::progress
