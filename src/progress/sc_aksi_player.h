// The player action controller: inventory, the interact control, the puzzles
// (corpses, ice, fuse box, doors), death, restart and the endings. At scene
// start it rebuilds the world from the saved progress store.
//
// Desktop twin "sc_aksi_player_PC" (desktop = true): keyboard instead of on-screen
// controls, no advertisement, no diagnostic lines, virtual-camera crouch, and
// the scene names "scene_gamePC" / "main_menu_PC".
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/forward.h"
#include "platform/core/sequence.h"

namespace game {
class sc_rayacast;
class sc_dialog;
class sc_gerakan_monster;
class sc_gerakan_temen;
class sc_isi_buku;
class inter_iklan;
class CharacterControl;
class FirstPersonController;
class EnemyAI;

class sc_aksi_player : public engine::Component {
 public:
  bool desktop = false;

  // Editor-set references.
  engine::GameObject* gembok_sakelar = nullptr;
  engine::GameObject* tangan = nullptr;
  engine::GameObject* linggis_tangan = nullptr;
  engine::GameObject* korek_tangan = nullptr;
  engine::GameObject* skering_tangan_1 = nullptr;
  engine::GameObject* skering_tangan_2 = nullptr;
  engine::GameObject* skering_tangan_3 = nullptr;
  engine::GameObject* kunci_tangan = nullptr;
  engine::GameObject* skering_1 = nullptr;
  engine::GameObject* skering_2 = nullptr;
  engine::GameObject* skering_3 = nullptr;
  engine::GameObject* text_not_match = nullptr;
  engine::GameObject* Text_nothing_found = nullptr;
  engine::GameObject* toolboxnya = nullptr;
  engine::GameObject* bara_api = nullptr;
  engine::GameObject* bekuan_es_1 = nullptr;
  engine::GameObject* bekuan_es_2 = nullptr;
  engine::GameObject* bekuan_es_3 = nullptr;
  engine::GameObject* pintu_ruangan_rahasia = nullptr;
  engine::GameObject* teralis_1 = nullptr;
  engine::GameObject* teralis_2 = nullptr;
  engine::GameObject* kunci_di_pintu = nullptr;
  engine::GameObject* main_camera = nullptr;
  engine::GameObject* Cube_penangkap_radar_berdiri = nullptr;
  engine::GameObject* Cube_penangkap_radar_jongkok = nullptr;
  engine::GameObject* Cube_bagian_atas_player = nullptr;
  engine::GameObject* Cube_penanda_jatuh = nullptr;
  engine::GameObject* yg_diparentkan = nullptr;
  engine::GameObject* temen = nullptr;
  engine::GameObject* lokasi_lokasi_cek_point = nullptr;
  engine::GameObject* lokasi_lokasi_monster = nullptr;
  engine::GameObject* monster_baru = nullptr;
  engine::GameObject* batu_es_1 = nullptr;
  engine::GameObject* batu_es_2 = nullptr;
  engine::GameObject* batu_es_3 = nullptr;
  engine::GameObject* cube_pemuncul_monster = nullptr;
  engine::GameObject* tombol_next_dialog = nullptr;
  engine::GameObject* efek_kabut = nullptr;
  engine::GameObject* box_sakelar = nullptr;
  engine::GameObject* Cube_penutup_pintu_freezer_luar = nullptr;
  engine::GameObject* Cube_penghalang_monster_keluar = nullptr;
  engine::GameObject* Panel_hitam_penutup_cerita = nullptr;
  engine::GameObject* Panel_hitam_pembuka = nullptr;
  engine::GameObject* Cube_pembuka_pintu_rahasia_monster = nullptr;
  engine::GameObject* Cube_penutup_pintu_rahasia = nullptr;
  engine::GameObject* Cube_pemuncul_linggis_di_tanah = nullptr;
  engine::GameObject* skeringnya_di_tanah_1 = nullptr;
  engine::GameObject* skeringnya_di_tanah_2 = nullptr;
  engine::GameObject* skeringnya_di_tanah_3 = nullptr;
  engine::GameObject* linggis_di_tanah = nullptr;
  engine::GameObject* body_mayat_1 = nullptr;
  engine::GameObject* body_mayat_2 = nullptr;
  engine::GameObject* body_mayat_3 = nullptr;
  engine::GameObject* body_mayat_4 = nullptr;
  engine::GameObject* body_mayat_5 = nullptr;
  engine::GameObject* camera_player = nullptr;
  engine::GameObject* camera_persembahan = nullptr;
  engine::GameObject* cube2x_pemancing_monster = nullptr;
  engine::GameObject* Cube_pembatas_biar_monster_gak_keluar = nullptr;
  engine::GameObject* progressbar = nullptr;
  engine::GameObject* progressbarnya = nullptr;
  engine::GameObject* lokasi_temen_pingsan = nullptr;
  engine::GameObject* lokasi_monster_pingsan_1 = nullptr;
  engine::GameObject* lokasi_monster_pingsan_2 = nullptr;
  engine::Label* text_nama_interaksi = nullptr;
  engine::Label* text_keterangan_progress = nullptr;
  engine::Label* ini_text_not_match = nullptr;
  engine::Label* text_test = nullptr;
  engine::Animator* anim_cc_pintu_sakelar = nullptr;
  engine::Animator* anim_cc_tangan = nullptr;
  engine::Animator* anim_cc_pintu_rahasia = nullptr;
  engine::Animator* anim_cc_tuas = nullptr;
  engine::Animator* anim_cc_pintu_freezer = nullptr;
  engine::Animator* anim_cc_update_cekpoint = nullptr;
  engine::Animator* anim_cc_hitam_pembuka = nullptr;
  engine::Image* gambar_item_1 = nullptr;
  engine::Image* gambar_item_2 = nullptr;
  engine::Image* gambar_item_3 = nullptr;
  engine::Image* image_border_1 = nullptr;
  engine::Image* image_border_2 = nullptr;
  engine::Image* image_border_3 = nullptr;
  engine::Sprite* border_item_hitam = nullptr;
  engine::Sprite* border_item_kuning = nullptr;
  engine::Sprite* sp_item_kosong = nullptr;
  engine::Sprite* sp_item_skering_1 = nullptr;
  engine::Sprite* sp_item_skering_2 = nullptr;
  engine::Sprite* sp_item_skering_3 = nullptr;
  engine::Sprite* sp_item_korek = nullptr;
  engine::Sprite* sp_item_linggis = nullptr;
  engine::Sprite* sp_item_kunci = nullptr;
  engine::Sprite* sp_item_kadarvirma = nullptr;
  engine::MeshRenderer* mesh_lampu_skering = nullptr;
  engine::Material* material_lampu_skering_nyala_1 = nullptr;
  engine::Material* material_lampu_skering_nyala_2 = nullptr;
  engine::Material* material_lampu_skering_nyala_3 = nullptr;
  game::sc_rayacast* sc_Rayacast = nullptr;  // sc_raycast on the desktop
  game::sc_dialog* sc_Dialog = nullptr;
  game::sc_gerakan_monster* sc_Gerakan_Monster = nullptr;
  game::sc_gerakan_temen* sc_Gerakan_Temen = nullptr;
  game::sc_isi_buku* sc_Isi_Buku = nullptr;
  game::inter_iklan* inter_Iklan = nullptr;  // touch edition only
  // The touch movement controller; the desktop first-person controller is
  // reached through firstPersonControl instead.
  game::CharacterControl* characterControl = nullptr;
  game::EnemyAI* enemyAI1 = nullptr;
  game::EnemyAI* enemyAI2 = nullptr;
  engine::Mesh* mesh_filter_toolbox_kebuka = nullptr;
  engine::GameObject* Point_Light_hijau = nullptr;
  engine::GameObject* Point_Light_merah = nullptr;
  engine::GameObject* Point_Light_biru = nullptr;
  engine::ImpulseSource* bergetar = nullptr;
  engine::ImpulseSource* efek_getar = nullptr;
  engine::AudioSource* audio_suara_langkah = nullptr;
  engine::AudioSource* audio_suara_ruangan_freezer = nullptr;
  engine::AudioSource* audio_suara_efek = nullptr;
  engine::AudioSource* audio_suara_korek = nullptr;
  engine::AudioSource* audio_suara_pintu_freezer = nullptr;
  engine::AudioSource* audio_suara_efek2 = nullptr;
  engine::AudioClip* suara_ambil_item = nullptr;
  engine::AudioClip* suara_buka_box = nullptr;
  engine::AudioClip* suara_buka_pintu = nullptr;
  engine::AudioClip* suara_buka_teralis = nullptr;
  engine::AudioClip* suara_klik = nullptr;
  engine::AudioClip* suara_pasang_sekring = nullptr;
  engine::AudioClip* suara_pilih_item = nullptr;
  engine::AudioClip* suara_cek_mayat = nullptr;
  engine::AudioClip* suara_korek = nullptr;
  engine::AudioClip* suara_gedor2 = nullptr;
  engine::AudioClip* suara_monster_awal = nullptr;
  engine::AudioClip* suara_tuas = nullptr;
  engine::AudioClip* suara_pintu_freezer = nullptr;
  engine::AudioClip* suara_pukul = nullptr;
  engine::CharacterController* CC_player = nullptr;
  // Desktop only: the player's virtual camera and its third-person-follow body
  // (fetched at start), whose shoulder offset makes the crouch.
  engine::VirtualCamera* virtual_camera_player = nullptr;
  engine::VirtualCamera* _3rdPersonFollow = nullptr;
  // Desktop only: the first-person controller (MoveSpeed, bisa_gerak).
  game::FirstPersonController* firstPersonControl = nullptr;

  // Runtime state.
  int id_item = 0;
  int id_item_yg_ditekan = 0;
  int id_bekuan_es = 0;
  int id_item_yg_avaiable = 0;
  int id_mayat_yg_ada_korek = 0;
  int id_mayat_yg_diperiksa = 0;
  int id_mayat_yg_ada_kunci = 0;
  int id_interaksi_sakelar = 0;
  bool lagi_tekan_pilih_item = false;
  // Counts accepted slot choices, so that lowering the hand after a use
  // leaves alone an item chosen meanwhile.
  int jumlah_pilihan_item = 0;
  bool nyalakan_korek = false;
  bool udah_punya_korek = false;
  bool udah_punya_kunci = false;
  bool menemukan_kadavirma = false;
  bool sekali = false;
  bool sekali2 = false;
  bool lg_mencairkan = false;
  bool sudah_cek_mayat_awal = false;
  float proses_beku_batuan_es_1 = 0.f;
  float proses_beku_batuan_es_2 = 0.f;
  float proses_beku_batuan_es_3 = 0.f;
  float proses_cek_mayat = 0.f;
  float speed_nengok = 3.5f;
  float proses_cek_mayat_1 = 0.f;
  float proses_cek_mayat_2 = 0.f;
  float proses_cek_mayat_3 = 0.f;
  float proses_cek_mayat_4 = 0.f;
  float proses_cek_mayat_5 = 0.f;
  bool pintu_bs_dibuka = false;
  bool pintu_terkunci = false;
  bool sekring_sudah_komplit = false;
  bool lg_jongkok = false;
  bool ada_dilorong = false;
  bool jatuh = false;
  bool mati = false;
  bool muter = false;
  bool memilih_ending = false;  // desktop: the final choice is open (keys Y / N)
  int jml_item_yg_avaiable = 0;
  int jml_item_kadarvirma = 0;
  int jml_sekring_terpasang = 0;
  std::vector<engine::Material*> mats;
  std::vector<std::string> angka_acak;

  // Engine hooks.
  void awake() override;
  void start() override;
  void update() override;

  // Scene start and checkpoint restore.
  void Shuffle(std::vector<std::string>& a);
  void load_database(int id);
  void mulai();
  engine::Sequence proses_mulai();
  void munculkan_anime_cekpoint_update();
  engine::Sequence proses_munculkan_anime_cekpoint_update();
  void munculkan_linggis_di_tanah(bool aktif);
  void munculkan_sakelar(bool aktif);
  void munculkan_suara_freezer();
  void gedor2x_pintu();
  void denger_suara_monster_pertama();
  engine::Sequence proses_denger_suara_monster_pertama();
  // The desktop script calls it without an argument: marker 0.
  void munculkan_monster(int id = 0);

  // Inventory and held items.
  void cek_item_yg_tersedia();
  void ganti_gambar_di_slot_item(engine::Sprite* sprite);
  void update_database_item_list();
  // `namanya` is the slot's sprite name, empty when the slot has no sprite.
  void cek_nama_nama_item(const std::string& namanya, int id);
  void fungsi_tombol_pilih_item(int id);
  // A controller's shoulder buttons: the next slot holding an item that way (+1 or -1), round the three.
  void pilih_item_bergilir(int arah);
  engine::Sequence proses_ganti_item(int id);
  void keluarkan_item_di_tangan();
  void hilangkan_item_di_tangan();
  void hilangkan_item_yg_terpakai();
  engine::Sequence proses_tangan_kebawah_setelah_pakai_item(engine::GameObject* gonya);
  void hitamkan_border();
  void kosongkan_item_semua();

  // Interaction dispatch.
  void interact();
  void fungsi_tombol_up_interak();
  void fungsi_tombol_next_dialog();
  engine::Sequence text_not_macth_muncul_atau_not_found(engine::GameObject* gonya, int id);

  // Corpse search and the progress engine.
  void untagged_body_mayat(const std::string& str_tag);
  void cek_mayat();
  engine::Sequence proses_progress_bar(int id);
  void kembalikan_ke_progress_mayat();

  // Fuse box, freezer door and secret-room door.
  void cek_sekring_komplit();
  void proses_interaksi_sakelar();
  void invoke_penambahan_id_interaksi_sakelar();
  void invoke_pintu_terbuka();
  void cek_jumlah_sekring();
  engine::Sequence proses_buka_pintu_freezer();
  engine::Sequence buka_pintu_rahasia(int id);

  // Ice blocks, lighter and toolbox.
  void proses_mencairkan_batu_es();
  void dialog_ketemu_batu_es_pertama();
  void proses_membuka_toolbox();
  void korek_mati();

  // Per-frame state, death and restart.
  engine::Sequence proses_player_mati();
  void fungsi_tombol_jongkok(int id);
  void fungsi_tombol_lari(int id);
  void fungsi_tombol_restart();
  engine::Sequence proses_restart();
  void fungsi_tombol_delete();
  engine::Sequence proses_delete();
  void fungsi_tombol_mati();

  // Endings.
  engine::Sequence proses_munculkan_game_over1();
  void fungsi_tombol_join_them();
  void fungsi_tombol_hit_him();
  engine::Sequence proses_hit_him();
  void munculkan_game_over2();

  // Helpers shared by the files of this class.
  void mulai_dialog(int id);
  engine::Image* slot_item(int id) const;
  engine::Image* border_item(int id) const;
  std::string nama_sprite_slot(int id) const;
  void tampilkan_notice(engine::GameObject* gonya, int id);
  void atur_kecepatan_jalan(float speed);
  void langkah_cek_mayat();
  void langkah_mencairkan(int id);
  void ambil_linggis();
  void ambil_skering(int n);
  void buka_teralis(int n);
  void interaksi_temen();
  void buka_buku();
  void interaksi_kadavirma();
  void interaksi_sakelar();
  void interaksi_pintu_rahasia();
  void interaksi_batu_es(int n);
  void interaksi_toolbox();
  void baca_tombol_keyboard();

  static void describe(engine::TypeBuilder<sc_aksi_player>& t);
};

}  // namespace game
