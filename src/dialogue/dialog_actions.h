// The side and closing actions of the dialogue script, one small step each,
// named after what the player sees happen. Every call to another controller is
// skipped when the scene has not wired it.
#pragma once

namespace game {
class sc_dialog;
}

namespace game::naskah {

// Shared by most closings.
void tutup(sc_dialog& d);               // ada_dialog off, dialogue panel hidden
void pulihkan_kecepatan(sc_dialog& d);  // the monster gets back the speed saved at line 0
void sembunyikan_tugas(sc_dialog& d);

// 51: meeting the co-worker.
void temen_menoleh(sc_dialog& d);
void temen_ke_tombol_pintu(sc_dialog& d);
void tugas_cari_kadavirma(sc_dialog& d);

// 0: the first corpse.
void pintu_freezer_bisa_dicoba(sc_dialog& d);
void tugas_kembali_ke_pintu(sc_dialog& d);
void mayat_tidak_bisa_diperiksa(sc_dialog& d);

// 1: the locked freezer door.
void gedor_pintu(sc_dialog& d);
void pintu_freezer_selesai(sc_dialog& d);
void kotak_sakelar_bisa_dipakai(sc_dialog& d);
void tugas_cari_pembuka_pintu(sc_dialog& d);

// 2: the locked fuse box.
void cek_linggis(sc_dialog& d);
void tugas_buka_kotak(sc_dialog& d);
void sakelar_boleh_dibuka(sc_dialog& d);
void pasang_pemicu_monster(sc_dialog& d);

// 72: the first noise of the monster.
void monster_muncul(sc_dialog& d);
void monster_bersuara(sc_dialog& d);
void pemain_boleh_jalan(sc_dialog& d);

// 3: the empty fuse box.
void tugas_cari_sekring(sc_dialog& d);
void simpan_cek_point_1(sc_dialog& d);
void simpan_monster_muncul(sc_dialog& d);
void simpan_isi_slot(sc_dialog& d);

// 71: the first ice block.
void cek_korek(sc_dialog& d);
bool punya_korek(const sc_dialog& d);
bool tanpa_korek(const sc_dialog& d);
void mayat_bisa_diperiksa(sc_dialog& d);
void sudah_melihat_es(sc_dialog& d);
void simpan_sudah_melihat_es(sc_dialog& d);

// 52 and 53: back outside.
void monster_hilang(sc_dialog& d);
void ganti_ke_ruangan_lain(sc_dialog& d);
void temen_jalan_ke_freezer(sc_dialog& d);
void buka_penutup_pintu_freezer(sc_dialog& d);
void tampilkan_pilihan(sc_dialog& d);
void tampilkan_pilihan_keyboard(sc_dialog& d);

// 61: the kadavirma boxes.
void tugas_kumpulkan_kadavirma(sc_dialog& d);

// 54 and 55: the agent.
void agen_masuk(sc_dialog& d);
void temen_lihat_agen(sc_dialog& d);
void temen_lihat_player(sc_dialog& d);
void agen_lihat_temen(sc_dialog& d);
void agen_lihat_player(sc_dialog& d);
void kamera_ke_agen(sc_dialog& d);
void kamera_ke_temen(sc_dialog& d);
void agen_keluarkan_flash(sc_dialog& d);
void agen_berbalik_nanti(sc_dialog& d);
void kilatan_flash(sc_dialog& d);
void kilatan_flash_desktop(sc_dialog& d);

// 56: after hitting the co-worker.
void ending_2(sc_dialog& d);

}  // namespace game::naskah
