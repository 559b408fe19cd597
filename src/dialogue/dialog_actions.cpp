/*
 * Holds the single steps of the story: showing a task, moving an actor, changing a tag, saving
 * progress, offering the choice and starting an ending. They take the dialogue component and reach
 * the other actors through its references; a step that calls an actor tests the reference first
 * and does nothing when it is unset. The helpers at the top share the choice of language, the
 * agent calls, the choice panel and the flash ending. Steps that only set a flag in the component
 * are kept apart from those that write to the store.
 */
#include "dialogue/dialog_actions.h"

#include <initializer_list>
#include <string>

#include "actors/sc_gerakan_agen_mib.h"
#include "actors/sc_gerakan_monster.h"
#include "actors/sc_gerakan_temen.h"
#include "dialogue/panel_calls.h"
#include "dialogue/sc_dialog.h"
#include "options/option_texts.h"
#include "platform/anim/head_aim.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/nav/nav_agent.h"
#include "platform/store/store.h"
#include "player/player_control.h"
#include "progress/progress_keys.h"
#include "progress/sc_aksi_player.h"

namespace game::naskah {

namespace {


// The wording is picked at the moment of the call. Tasks about kadavirma and fuses pass id 1, the
// other tasks pass 2, and sembunyikan_tugas passes 0 with an empty text.
void tugas(sc_dialog& d, const char* inggris, const char* bahasa, int id) {
  d.munculkan_task(true, progress::indonesian(d.engine()) ? bahasa : inggris, id);
}

using CaraAgen = void (sc_gerakan_agen_mib::*)();
// Taking a member function pointer lets the one-line agent steps below share one null check. Only
// methods without arguments or a result fit.
void agen(sc_dialog& d, CaraAgen cara) {
  if (d.sc_Gerakan_Agen_Mib) (d.sc_Gerakan_Agen_Mib->*cara)();
}

void store_int(sc_dialog& d, std::string_view key, int value) { d.engine().store().set_int(key, value); }

// The choice panel replaces the dialogue text; the panel itself stays open.
void buka_panel_pilihan(sc_dialog& d, const std::string& ikut, const std::string& ikut_id, const std::string& pukul,
                        const std::string& pukul_id) {
  const bool id = progress::indonesian(d.engine());
  dialogue::show_text(d.Text_judul_what_you_choose, id ? "Apa pilihanmu ?" : "What you choose ?");
  dialogue::show_text(d.Text_join_them, id ? ikut_id : ikut);
  dialogue::show_text(d.Text_hit_him, id ? pukul_id : pukul);
  // With this flag off, TalkWhileSpeaking sends 0, so a character stops gesturing while the choice
  // is up.
  d.ada_dialog = false;
  dialogue::set_active(d.bg_dialog, false);
  dialogue::set_active(d.bg_dialog_pilihan, true);
  // Comes last, after the three labels have been given their wording.
  for (const engine::Label* text : {d.Text_judul_what_you_choose, d.Text_join_them, d.Text_hit_him})
    dialogue::transcribe_panel(d.engine(), text);
}

// Both flash endings run through here and differ only in the Indonesian sentence; the English one
// is fixed. The texts are set before the sequence for the game-over panel starts, so it cannot
// come up with another ending's words.
void kilatan(sc_dialog& d, const char* kalimat_id) {
  dialogue::play_once(d.audio_cc_suara_efek, d.suara_flash);
  d.str_text_ending = "Ending 3/3";
  dialogue::show_text(d.Text_pesan_game_over, progress::indonesian(d.engine()) ? kalimat_id : "\"I don't remember what happened that day\"");
  dialogue::set_active(d.Panel_putih_flash, true);
  dialogue::set_aksi(dialogue::animator_of(d.Panel_putih_flash), 1);
  d.start_sequence(d.invoke_panel_game_over_muncul(7));
}

}  // namespace

void tutup(sc_dialog& d) {
  d.ada_dialog = false;
  d.munculkan_panel_dialog(false);
}

// Relies on kec_awal_monster already holding the normal speed; it is copied to the agent as it
// stands.
void pulihkan_kecepatan(sc_dialog& d) {
  if (d.nav_monster) d.nav_monster->speed = d.kec_awal_monster;
}

void sembunyikan_tugas(sc_dialog& d) { d.munculkan_task(false, "", 0); }

// Only the head's aim goes to full weight. Turning the body depends on his noleh flag, which stays
// as it was.
void temen_menoleh(sc_dialog& d) {
  if (d.sc_Gerakan_Temen && d.sc_Gerakan_Temen->HeadAim_temen) d.sc_Gerakan_Temen->HeadAim_temen->weight = 1.f;
}

// Mode 1 sets the head's aim back to 0 and clears noleh, so it undoes an earlier temen_menoleh.
void temen_ke_tombol_pintu(sc_dialog& d) {
  if (d.sc_Gerakan_Temen) d.sc_Gerakan_Temen->ganti_animasi_temen(1);
}

void tugas_cari_kadavirma(sc_dialog& d) { tugas(d, "Find kadavirma", "Cari kadavirma", 1); }

// pintu_freezer_selesai puts "Untagged" back on the same door.
void pintu_freezer_bisa_dicoba(sc_dialog& d) { dialogue::set_tag(d.pintu_freezer, "pintu"); }

void tugas_kembali_ke_pintu(sc_dialog& d) { tugas(d, "Go back to freezer door", "Kembali ke pintu masuk", 2); }

void mayat_tidak_bisa_diperiksa(sc_dialog& d) {
  if (d.sc_Aksi_Player) d.sc_Aksi_Player->untagged_body_mayat("Untagged");
}

void gedor_pintu(sc_dialog& d) {
  if (d.sc_Aksi_Player) d.sc_Aksi_Player->gedor2x_pintu();
}

void pintu_freezer_selesai(sc_dialog& d) { dialogue::set_tag(d.pintu_freezer, "Untagged"); }

void kotak_sakelar_bisa_dipakai(sc_dialog& d) { dialogue::set_tag(d.sakelar, "sakelar"); }

void tugas_cari_pembuka_pintu(sc_dialog& d) {
  tugas(d, "Find manual door opener", "Cari kotak pembuka pintu manual", 2);
}

void cek_linggis(sc_dialog& d) { d.cek_punya_linggis(); }

// Follows punya_linggis as it stands at the call, so a script that wants the flag looked up runs
// cek_linggis first.
void tugas_buka_kotak(sc_dialog& d) {
  if (d.punya_linggis)
    tugas(d, "Use crowbar to open the box", "Pakai linggis untuk membuka kotak", 2);
  else
    tugas(d, "Find a tool to open the box", "Cari alat untuk membuka kotak", 2);
}

void sakelar_boleh_dibuka(sc_dialog& d) { d.bisa_buka_sakelar = true; }

void pasang_pemicu_monster(sc_dialog& d) { dialogue::set_active(d.Cube_pemuncul_monster, true); }

// Both editions use the first spawn point.
void monster_muncul(sc_dialog& d) {
  if (d.sc_Aksi_Player) d.sc_Aksi_Player->munculkan_monster(0);
}

void monster_bersuara(sc_dialog& d) {
  if (d.sc_Gerakan_Monster) d.sc_Gerakan_Monster->monster_bersuara();
}

// The player walks again, at the slower pace of the hunted.
void pemain_boleh_jalan(sc_dialog& d) {
  const player::PlayerControl control = player::player_control_of(d);
  control.set_can_walk(true);
  control.set_walking_speed(4.f);
}

// The banner counts the fuses still missing in place of this text.
void tugas_cari_sekring(sc_dialog& d) { tugas(d, "Find 3 fuses", "Cari 3 sekring", 1); }

void simpan_cek_point_1(sc_dialog& d) {
  // Stored before the notice is shown. The co-worker's awake reads the same key: 1 is above 0, so
  // his television stays silent when the scene is loaded again.
  store_int(d, progress::key::cek_point, 1);
  if (d.sc_Aksi_Player) d.sc_Aksi_Player->munculkan_anime_cekpoint_update();
}

void simpan_monster_muncul(sc_dialog& d) { store_int(d, progress::key::monster_muncul, 1); }

void simpan_isi_slot(sc_dialog& d) {
  if (d.sc_Aksi_Player) d.sc_Aksi_Player->update_database_item_list();
}

void cek_korek(sc_dialog& d) { d.cek_punya_korek(); }
// This and tanpa_korek are exact opposites on one flag, so of two branches guarded by them one
// applies and the other does not.
bool punya_korek(const sc_dialog& d) { return d.punya_korek; }
bool tanpa_korek(const sc_dialog& d) { return !d.punya_korek; }

void mayat_bisa_diperiksa(sc_dialog& d) {
  if (d.sc_Aksi_Player) d.sc_Aksi_Player->untagged_body_mayat("mayat");
}

// Marks the running game only; simpan_sudah_melihat_es writes the stored value as a step of its
// own.
void sudah_melihat_es(sc_dialog& d) { d.sudah_melihat_bekuan_es = true; }

void simpan_sudah_melihat_es(sc_dialog& d) { store_int(d, progress::key::sudah_melihat_bekuan_es, 1); }

void monster_hilang(sc_dialog& d) { dialogue::set_active(d.monster_baru, false); }

// Back outside the warehouse looks smaller, and the freezer is empty of what he saw.
void ganti_ke_ruangan_lain(sc_dialog& d) {
  dialogue::set_active(d.map_besar, false);
  dialogue::set_active(d.map_kecil, true);
  dialogue::set_active(d.isi_freezer_room, false);
}

void temen_jalan_ke_freezer(sc_dialog& d) {
  if (!d.sc_Gerakan_Temen) return;
  d.sc_Gerakan_Temen->ganti_animasi_temen(1);
  d.sc_Gerakan_Temen->noleh = false;
  // His agent may still be stopped from reaching his standing spot. Without this call the
  // destination set by mode 1 would not get him moving.
  d.sc_Gerakan_Temen->temen_nav_jalan();
}

void buka_penutup_pintu_freezer(sc_dialog& d) {
  // The cover is looked up by its name in the scene, so renaming that object breaks this step.
  dialogue::set_active(d.scene().find("Cube_penutup_pintu_freezer"), false);
}

void tampilkan_pilihan(sc_dialog& d) {
  buka_panel_pilihan(d, "Join Them", "Ikut bergabung", "Hit Him", "Pukul dia");
}

// Desktop: keys Y and N (as the player bound them) choose.
void tampilkan_pilihan_keyboard(sc_dialog& d) {
  // The key goes in front of the words in both languages, so the label names the right key
  // whichever language is picked.
  const std::string y = key_in_brackets(d.engine(), "choice_yes") + " ", n = key_in_brackets(d.engine(), "choice_no") + " ";
  buka_panel_pilihan(d, y + "Join Them", y + "Ikut bergabung", n + "Hit Him", n + "Pukul dia");
  // Raised only once the panel is up; tampilkan_pilihan leaves this flag alone.
  if (d.sc_Aksi_Player) d.sc_Aksi_Player->memilih_ending = true;
}

void tugas_kumpulkan_kadavirma(sc_dialog& d) { tugas(d, "Take all kadavirma", "Kumpulkan semua kadavirma", 1); }

// The panel stays open behind the cinematic camera; only its text goes.
void agen_masuk(sc_dialog& d) {
  d.ada_dialog = false;
  dialogue::set_active(d.bg_dialog, false);
  agen(d, &sc_gerakan_agen_mib::agen_mib_masuk);
}

void temen_lihat_agen(sc_dialog& d) { agen(d, &sc_gerakan_agen_mib::temen_lihat_agen); }
void temen_lihat_player(sc_dialog& d) { agen(d, &sc_gerakan_agen_mib::temen_lihat_player); }
void agen_lihat_temen(sc_dialog& d) { agen(d, &sc_gerakan_agen_mib::agen_lihat_temen); }
void agen_lihat_player(sc_dialog& d) { agen(d, &sc_gerakan_agen_mib::agen_lihat_player); }
void kamera_ke_agen(sc_dialog& d) { agen(d, &sc_gerakan_agen_mib::kamera_cinematik_muter_ke_agen); }
void kamera_ke_temen(sc_dialog& d) { agen(d, &sc_gerakan_agen_mib::kamera_cinematik_muter_ke_temen); }
void agen_keluarkan_flash(sc_dialog& d) { agen(d, &sc_gerakan_agen_mib::agen_mengeluarkan_flash); }

// He turns to the player once the device is out of his pocket.
void agen_berbalik_nanti(sc_dialog& d) { d.invoke("invoke_munculkan_flash_mib", 1.25f); }

void kilatan_flash(sc_dialog& d) { kilatan(d, "\"Saya tidak mengingat apa-apa yang terjadi di hari itu\""); }
void kilatan_flash_desktop(sc_dialog& d) { kilatan(d, "\"Saya tidak ingat apapun yang terjadi di hari itu \""); }

void ending_2(sc_dialog& d) {
  d.str_text_ending = "Ending 2/3";
  dialogue::show_text(d.Text_pesan_game_over,
                      progress::indonesian(d.engine()) ? "\"Jangan macam-macam sama saya !\"" : "\"Don't f*ck with me !\"");
  // Unlike the flash ending, this one closes the whole dialogue panel, and does so before either
  // game-over call, so the dialogue is gone when they begin.
  dialogue::set_active(d.panel_dialog, false);
  if (d.sc_Aksi_Player) d.sc_Aksi_Player->munculkan_game_over2();
  d.start_sequence(d.invoke_panel_game_over_muncul(1));
}

}  // namespace game::naskah
