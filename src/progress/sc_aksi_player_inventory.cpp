// The inventory: three slot pictures whose sprite names say what each holds,
// the hand that raises the chosen item, and saving the slots as item ids.
#include <string>

#include "platform/core/engine.h"
#include "platform/store/store.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "progress/engine_calls.h"
#include "progress/progress_keys.h"
#include "progress/sc_aksi_player.h"

namespace game {

using progress::set_active;

namespace {

// The sprite names the slot assets carry, with the item id each one saves.
struct NamaItem {
  const char* sprite;
  int id;
};
constexpr NamaItem kNamaItem[] = {
    {"item_kosong", progress::kosong},       {"item_linggis", progress::linggis},
    {"item_korek", progress::korek},         {"item_skering_1", progress::skering_1},
    {"item_skering_2", progress::skering_2}, {"item_skering_3", progress::skering_3},
    {"item_kunci", progress::kunci},
};

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

}  // namespace

engine::Image* sc_aksi_player::slot_item(int id) const {
  switch (id) {
    case 1: return gambar_item_1;
    case 2: return gambar_item_2;
    case 3: return gambar_item_3;
    default: return nullptr;
  }
}

engine::Image* sc_aksi_player::border_item(int id) const {
  switch (id) {
    case 1: return image_border_1;
    case 2: return image_border_2;
    case 3: return image_border_3;
    default: return nullptr;
  }
}

std::string sc_aksi_player::nama_sprite_slot(int id) const {
  const engine::Image* slot = slot_item(id);
  return slot && slot->sprite ? slot->sprite->name : std::string();
}

void sc_aksi_player::cek_item_yg_tersedia() {
  udah_punya_korek = false;
  udah_punya_kunci = false;
  jml_item_yg_avaiable = 0;
  // From slot 3 down, so the lowest free slot is the one that stays.
  for (int id = 3; id >= 1; --id) {
    const std::string nama = nama_sprite_slot(id);
    if (contains(nama, "korek")) udah_punya_korek = true;
    if (contains(nama, "kunci")) udah_punya_kunci = true;
    if (contains(nama, "kosong")) {
      id_item_yg_avaiable = id;
      ++jml_item_yg_avaiable;
    }
  }
}

void sc_aksi_player::ganti_gambar_di_slot_item(engine::Sprite* sprite) {
  if (auto* slot = slot_item(id_item_yg_avaiable)) slot->sprite = sprite;
}

void sc_aksi_player::update_database_item_list() {
  if (!desktop) engine().log("update_database_item_list");
  for (int id = 1; id <= 3; ++id) cek_nama_nama_item(nama_sprite_slot(id), id);
}

// A slot showing anything but the seven item sprites (a kadavirma box) keeps
// the value stored before.
void sc_aksi_player::cek_nama_nama_item(const std::string& namanya, int id) {
  if (namanya.empty()) return;
  for (const auto& item : kNamaItem) {
    if (namanya == item.sprite) {
      engine().store().set_int(progress::key::id_item_player[static_cast<size_t>(id - 1)], item.id);
      return;
    }
  }
}

void sc_aksi_player::fungsi_tombol_pilih_item(int id) {
  if (lagi_tekan_pilih_item) return;
  if (id < 1 || id > 3) return;
  const std::string nama = nama_sprite_slot(id);
  if (contains(nama, "kosong") || contains(nama, "kadarvirma")) return;
  hitamkan_border();
  if (auto* border = border_item(id)) border->sprite = border_item_kuning;
  lagi_tekan_pilih_item = true;
  ++jumlah_pilihan_item;
  id_item_yg_ditekan = id;
  const int aksi_tangan = progress::aksi(anim_cc_tangan);
  if (!desktop && id == 1) engine().log("SSEDx:" + std::to_string(aksi_tangan));
  start_sequence(proses_ganti_item(aksi_tangan != 0 ? 1 : 0));
}

engine::Sequence sc_aksi_player::proses_ganti_item(int id) {
  if (id == 0) {
    keluarkan_item_di_tangan();
    progress::set_aksi(anim_cc_tangan, 1);
    co_await engine::wait(0.35);
    lagi_tekan_pilih_item = false;
    co_return;
  }
  // An item is up: lower the hand, swap the item, raise it again.
  progress::set_aksi(anim_cc_tangan, 2);
  co_await engine::wait(0.35);
  hilangkan_item_di_tangan();
  keluarkan_item_di_tangan();
  progress::set_aksi(anim_cc_tangan, 0);
  co_await engine::wait(0.2);
  progress::set_aksi(anim_cc_tangan, 1);
  co_await engine::wait(0.2);
  lagi_tekan_pilih_item = false;
}

void sc_aksi_player::keluarkan_item_di_tangan() {
  progress::play_once(audio_suara_efek, suara_pilih_item);
  if (id_item_yg_ditekan < 1 || id_item_yg_ditekan > 3) return;
  const std::string nama = nama_sprite_slot(id_item_yg_ditekan);
  const struct {
    const char* sprite;
    engine::GameObject* dipegang;
    int id;
  } dipegang[] = {
      {"item_linggis", linggis_tangan, progress::linggis},     {"item_korek", korek_tangan, progress::korek},
      {"item_skering_1", skering_tangan_1, progress::skering_1}, {"item_skering_2", skering_tangan_2, progress::skering_2},
      {"item_skering_3", skering_tangan_3, progress::skering_3}, {"item_kunci", kunci_tangan, progress::kunci},
  };
  for (const auto& d : dipegang) {
    if (nama != d.sprite) continue;
    set_active(tangan, true);
    set_active(d.dipegang, true);
    id_item = d.id;
    return;
  }
}

void sc_aksi_player::hilangkan_item_di_tangan() {
  for (auto* o : {linggis_tangan, korek_tangan, skering_tangan_1, skering_tangan_2, skering_tangan_3, kunci_tangan})
    set_active(o, false);
  if (!desktop) engine().log("SAEERG");
}

void sc_aksi_player::hilangkan_item_yg_terpakai() {
  if (auto* border = border_item(id_item_yg_ditekan)) border->sprite = border_item_hitam;
  if (auto* slot = slot_item(id_item_yg_ditekan)) slot->sprite = sp_item_kosong;
  update_database_item_list();
}

engine::Sequence sc_aksi_player::proses_tangan_kebawah_setelah_pakai_item(engine::GameObject* gonya) {
  set_active(gonya, false);
  progress::set_aksi(anim_cc_tangan, 2);
  // An item chosen while the hand goes down is the one in the hand now: the
  // hand is left to that choice.
  const int pilihan = jumlah_pilihan_item;
  co_await engine::wait(0.3);
  if (pilihan != jumlah_pilihan_item) co_return;
  progress::set_aksi(anim_cc_tangan, 0);
  co_await engine::wait(0.2);
  if (pilihan != jumlah_pilihan_item) co_return;
  lagi_tekan_pilih_item = false;
  id_item = 0;
}

void sc_aksi_player::hitamkan_border() {
  for (auto* border : {image_border_1, image_border_2, image_border_3})
    if (border) border->sprite = border_item_hitam;
}

// The held object, id_item and the stored list stay as they are.
void sc_aksi_player::kosongkan_item_semua() {
  for (auto* slot : {gambar_item_1, gambar_item_2, gambar_item_3})
    if (slot) slot->sprite = sp_item_kosong;
  hitamkan_border();
  if (progress::aksi(anim_cc_tangan) == 1) progress::set_aksi(anim_cc_tangan, 2);
}

}  // namespace game
