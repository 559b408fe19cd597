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
// Declarations are enough because the class holds only pointers to these types. They also avoid an
// include cycle, since sc_rayacast points back to this class. A source file that calls through one
// of them must include its header.
class sc_rayacast;
class sc_dialog;
class sc_gerakan_monster;
class sc_gerakan_temen;
class sc_isi_buku;
class inter_iklan;
class CharacterControl;
class FirstPersonController;
class EnemyAI;

// One class serves both editions and branches on desktop. Its state is public because other
// components use it directly: the corridor cubes write lg_jongkok and ada_dilorong, and the view
// ray reads the first of them.
class sc_aksi_player : public engine::Component {
 public:
  // Decided by the registered name, not by scene data: describe has no entry for it, and only the
  // PC registration sets it to true.
  bool desktop = false;

  // Editor-set references.
  engine::GameObject* gembok_sakelar = nullptr;
  engine::GameObject* tangan = nullptr;
  // These six held objects follow the order of Item ids 1 to 6, from linggis = 1 to kunci = 6.
  // skering_tangan_2, for example, goes with id 4, not 2.
  engine::GameObject* linggis_tangan = nullptr;
  engine::GameObject* korek_tangan = nullptr;
  engine::GameObject* skering_tangan_1 = nullptr;
  engine::GameObject* skering_tangan_2 = nullptr;
  engine::GameObject* skering_tangan_3 = nullptr;
  engine::GameObject* kunci_tangan = nullptr;
  // progress::Item has enumerators with these same three names. Inside this class the bare name
  // means the pointer, so the item id has to be written progress::skering_1.
  engine::GameObject* skering_1 = nullptr;
  engine::GameObject* skering_2 = nullptr;
  engine::GameObject* skering_3 = nullptr;
  // An object to switch on or off. The label with the similar name, ini_text_not_match, is a
  // separate reference and may be unset on its own.
  engine::GameObject* text_not_match = nullptr;
  engine::GameObject* Text_nothing_found = nullptr;
  engine::GameObject* toolboxnya = nullptr;
  engine::GameObject* bara_api = nullptr;
  // The saved keys bear the same names. Inside this class the bare name is the scene object, so
  // reaching the saved value takes the qualified progress::key::bekuan_es_1.
  engine::GameObject* bekuan_es_1 = nullptr;
  engine::GameObject* bekuan_es_2 = nullptr;
  engine::GameObject* bekuan_es_3 = nullptr;
  // The corridor component has a reference of the same name and switches its tag between "terkam"
  // and "pintu" as the player leaves. Where both point to one door, its tag should be read at the
  // moment of use, not remembered.
  engine::GameObject* pintu_ruangan_rahasia = nullptr;
  // The saved counterparts are buka_teralis_1 and buka_teralis_2. The corridor code takes 1 or
  // more in the second as opened, so a value above 1 still counts.
  engine::GameObject* teralis_1 = nullptr;
  engine::GameObject* teralis_2 = nullptr;
  engine::GameObject* kunci_di_pintu = nullptr;
  // On the touch edition the corridor code writes the local height of its own main_camera
  // directly, 0.65 inside and 1.65 outside. Code here that moves the same camera has to reckon
  // with those two values.
  engine::GameObject* main_camera = nullptr;
  // The corridor code keeps its pair of these names in opposite states, so code that activates one
  // should deactivate the other.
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
  // The view ray holds its own reference of this name and switches it with the fog volumes, so its
  // active state can change outside this class.
  engine::GameObject* efek_kabut = nullptr;
  engine::GameObject* box_sakelar = nullptr;
  engine::GameObject* Cube_penutup_pintu_freezer_luar = nullptr;
  engine::GameObject* Cube_penghalang_monster_keluar = nullptr;
  engine::GameObject* Panel_hitam_penutup_cerita = nullptr;
  engine::GameObject* Panel_hitam_pembuka = nullptr;
  engine::GameObject* Cube_pembuka_pintu_rahasia_monster = nullptr;
  engine::GameObject* Cube_penutup_pintu_rahasia = nullptr;
  engine::GameObject* Cube_pemuncul_linggis_di_tanah = nullptr;
  // The third group numbered 1 to 3 for skering, beside skering_1 and skering_tangan_1. The three
  // groups are separate references, so changing one object leaves its namesakes as they are.
  engine::GameObject* skeringnya_di_tanah_1 = nullptr;
  engine::GameObject* skeringnya_di_tanah_2 = nullptr;
  engine::GameObject* skeringnya_di_tanah_3 = nullptr;
  engine::GameObject* linggis_di_tanah = nullptr;
  // The five bodies pair by number with proses_cek_mayat_1 to proses_cek_mayat_5. A sixth would
  // need an object, a float and a describe line for each of them.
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
  // The view ray writes the exact scene object name into its label of this name, and blanks it
  // when the ray hits nothing. Logic that compares this text therefore depends on the names given
  // in the scene.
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
  // Three images and three borders, as many as there are id_item_player keys. They are single
  // members so that each can be registered under its own name; slot_item and border_item give
  // access by number.
  engine::Image* gambar_item_1 = nullptr;
  engine::Image* gambar_item_2 = nullptr;
  engine::Image* gambar_item_3 = nullptr;
  engine::Image* image_border_1 = nullptr;
  engine::Image* image_border_2 = nullptr;
  engine::Image* image_border_3 = nullptr;
  engine::Sprite* border_item_hitam = nullptr;
  engine::Sprite* border_item_kuning = nullptr;
  // The sprites also serve as identity, since cek_nama_nama_item is given the name of the slot's
  // sprite. Renaming a sprite can therefore change which item a slot is taken for.
  engine::Sprite* sp_item_kosong = nullptr;
  engine::Sprite* sp_item_skering_1 = nullptr;
  engine::Sprite* sp_item_skering_2 = nullptr;
  engine::Sprite* sp_item_skering_3 = nullptr;
  engine::Sprite* sp_item_korek = nullptr;
  engine::Sprite* sp_item_linggis = nullptr;
  engine::Sprite* sp_item_kunci = nullptr;
  // The one item sprite without an Item id: the enum runs from kosong = 0 to kunci = 6 and has no
  // entry for it.
  engine::Sprite* sp_item_kadarvirma = nullptr;
  engine::MeshRenderer* mesh_lampu_skering = nullptr;
  engine::Material* material_lampu_skering_nyala_1 = nullptr;
  engine::Material* material_lampu_skering_nyala_2 = nullptr;
  engine::Material* material_lampu_skering_nyala_3 = nullptr;
  // The two components point at each other, and neither owns the other. Either pointer may be
  // null, and the view ray checks its own before each call.
  game::sc_rayacast* sc_Rayacast = nullptr;  // sc_raycast on the desktop
  game::sc_dialog* sc_Dialog = nullptr;
  game::sc_gerakan_monster* sc_Gerakan_Monster = nullptr;
  game::sc_gerakan_temen* sc_Gerakan_Temen = nullptr;
  game::sc_isi_buku* sc_Isi_Buku = nullptr;
  // Registered for both editions, so the desktop scene simply leaves it null; code that shares a
  // path between editions has to test it.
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
  // Can be handed to progress::shake as it is, which ignores a null source.
  engine::ImpulseSource* bergetar = nullptr;
  engine::ImpulseSource* efek_getar = nullptr;
  // A source holds one clip at a time, as play_looped shows by overwriting it. Sounds that must
  // overlap therefore need different sources, and starting a second clip on the same one replaces
  // the first.
  engine::AudioSource* audio_suara_langkah = nullptr;
  engine::AudioSource* audio_suara_ruangan_freezer = nullptr;
  engine::AudioSource* audio_suara_efek = nullptr;
  engine::AudioSource* audio_suara_korek = nullptr;
  engine::AudioSource* audio_suara_pintu_freezer = nullptr;
  engine::AudioSource* audio_suara_efek2 = nullptr;
  // A clip makes no sound by itself; it has to be given to one of the sources above. One clip can
  // be used with several sources.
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
  // The underscore is needed because a C++ name cannot begin with a digit. It has no entry in
  // describe, so nothing sets it by name and it stays null until code assigns it.
  engine::VirtualCamera* _3rdPersonFollow = nullptr;
  // Desktop only: the first-person controller (MoveSpeed, bisa_gerak).
  game::FirstPersonController* firstPersonControl = nullptr;

  // Runtime state.
  int id_item = 0;
  // Not the same as id_item above: the two are separate numbers, each registered under its own
  // name, and both start at 0.
  int id_item_yg_ditekan = 0;
  int id_bekuan_es = 0;
  int id_item_yg_avaiable = 0;
  // Has the name of a saved key and starts at 0, the value that first run, new game and restart
  // write to that key. A change made here reaches the store only when it is written there too.
  int id_mayat_yg_ada_korek = 0;
  int id_mayat_yg_diperiksa = 0;
  int id_mayat_yg_ada_kunci = 0;
  // Also doubles a saved key by name. Use progress::key::id_interaksi_sakelar for the stored
  // value; the bare name is this running copy.
  int id_interaksi_sakelar = 0;
  bool lagi_tekan_pilih_item = false;
  // Counts accepted slot choices, so that lowering the hand after a use
  // leaves alone an item chosen meanwhile.
  int jumlah_pilihan_item = 0;
  bool nyalakan_korek = false;
  // A bool, while the saved punya_korek is an integer, so loading and saving have to convert
  // between the two. The same holds for the next field and punya_kunci.
  bool udah_punya_korek = false;
  bool udah_punya_kunci = false;
  bool menemukan_kadavirma = false;
  // Independent of the sekali in sc_rayacast, which guards the freezer sound; setting one does not
  // affect the other.
  bool sekali = false;
  bool sekali2 = false;
  bool lg_mencairkan = false;
  bool sudah_cek_mayat_awal = false;
  // One float per ice block, numbered like bekuan_es_1 to bekuan_es_3, so that the blocks can
  // stand at different amounts. None of the saved keys holds such a fraction; the store keeps only
  // integers for them.
  float proses_beku_batuan_es_1 = 0.f;
  float proses_beku_batuan_es_2 = 0.f;
  float proses_beku_batuan_es_3 = 0.f;
  float proses_cek_mayat = 0.f;
  // The only number in the runtime state that does not start at zero. As it is registered in
  // describe, a value set by that name replaces the 3.5.
  float speed_nengok = 3.5f;
  float proses_cek_mayat_1 = 0.f;
  float proses_cek_mayat_2 = 0.f;
  float proses_cek_mayat_3 = 0.f;
  float proses_cek_mayat_4 = 0.f;
  float proses_cek_mayat_5 = 0.f;
  bool pintu_bs_dibuka = false;
  bool pintu_terkunci = false;
  bool sekring_sudah_komplit = false;
  // Shared state: the corridor code writes it, and both the view ray and the touch gates read it
  // to choose between an open and a solid box. A stale true would leave the corridor open to a
  // standing player.
  bool lg_jongkok = false;
  // The corridor code writes it together with lg_jongkok. On desktop it is cleared before the last
  // fungsi_tombol_jongkok(0), because that call is meant to succeed only once the player is out.
  bool ada_dilorong = false;
  bool jatuh = false;
  bool mati = false;
  bool muter = false;
  bool memilih_ending = false;  // desktop: the final choice is open (keys Y / N)
  // Easily confused with id_item_yg_avaiable, which differs only in its first letters. Both are
  // registered integers starting at 0, so a mix-up compiles without complaint.
  int jml_item_yg_avaiable = 0;
  int jml_item_kadarvirma = 0;
  int jml_sekring_terpasang = 0;
  // Holds plain pointers and owns none of the materials, so clearing the vector frees nothing.
  std::vector<engine::Material*> mats;
  std::vector<std::string> angka_acak;

  // Engine hooks.
  void awake() override;
  void start() override;
  void update() override;

  // Scene start and checkpoint restore.
  void Shuffle(std::vector<std::string>& a);
  // Runs on values from the store, where a key reads 0 after first run, new game or restart; 0
  // must therefore be handled as a normal value, not as an error.
  void load_database(int id);
  void mulai();
  // A method that returns a Sequence can wait between its steps, which a void method cannot. mulai
  // is the plain entry beside it, and that one is registered by name.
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
  // The slots are saved under the three id_item_player keys as Item ids, with 0 for kosong, so an
  // emptied slot is stored as 0 and not removed.
  void update_database_item_list();
  // `namanya` is the slot's sprite name, empty when the slot has no sprite.
  void cek_nama_nama_item(const std::string& namanya, int id);
  // Registered with one int, so the number comes from whoever calls it by name. A body should
  // check its range before using it to pick one of three slots.
  void fungsi_tombol_pilih_item(int id);
  engine::Sequence proses_ganti_item(int id);
  void keluarkan_item_di_tangan();
  void hilangkan_item_di_tangan();
  void hilangkan_item_yg_terpakai();
  // The Sequence keeps a copy of the pointer only. If it waits, the object can be destroyed
  // meanwhile, so it should be checked again before use.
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
  // The const reference is enough here because the method is not a coroutine; a Sequence with such
  // a parameter could outlive the caller's string.
  void cek_mayat();
  engine::Sequence proses_progress_bar(int id);
  void kembalikan_ke_progress_mayat();

  // Fuse box, freezer door and secret-room door.
  void cek_sekring_komplit();
  void proses_interaksi_sakelar();
  // Registered by name in describe along with the next method, so renaming either means changing
  // its string and whoever calls that string.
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
  // The corridor code passes 1 on the way in and 0 on the way out. Other values are not used
  // there, and each value arrives twice in a row.
  void fungsi_tombol_jongkok(int id);
  void fungsi_tombol_lari(int id);
  void fungsi_tombol_restart();
  // Paired with the void method above it: the registered one can be called by name, and this one
  // can spread its work over time. Delete and hit him are split in the same way.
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
  // A const method can still return a changeable Image, because the class holds only a pointer to
  // it. The images default to null, so the result needs a check.
  engine::Image* slot_item(int id) const;
  engine::Image* border_item(int id) const;
  // Returns the name by value, so the text stays valid after the slot's sprite is replaced. It
  // suits cek_nama_nama_item, which takes an empty name for a slot without a sprite.
  std::string nama_sprite_slot(int id) const;
  void tampilkan_notice(engine::GameObject* gonya, int id);
  void tempatkan_monster(int marker, bool dengan_rotasi);
  void kedua_tolah_toleh();
  // The caller supplies the material, so this method does not have to know which of the three lit
  // materials belongs to which lamp.
  void nyalakan_lampu_sekring(int index, engine::Material* lit);
  // On touch the corridor code sets the walking speed itself, 2 inside and 4 outside. A speed set
  // here can be overwritten there, and the last call wins.
  void atur_kecepatan_jalan(float speed);
  void langkah_cek_mayat();
  void langkah_mencairkan(int id);
  void ambil_linggis();
  void ambil_skering(int n);
  // Shares its stem with the saved keys buka_teralis_1 and buka_teralis_2, which live in
  // progress::key and so do not clash with the method.
  void buka_teralis(int n);
  void interaksi_temen();
  void buka_buku();
  void interaksi_kadavirma();
  void interaksi_sakelar();
  void interaksi_pintu_rahasia();
  void interaksi_batu_es(int n);
  void interaksi_toolbox();
  void baca_tombol_keyboard();

  // Accepts any table type that offers field and method, so this header needs no registry include.
  // Each entry ties a text name to a member: renaming the member breaks the build here, but the
  // text stays as typed, and data that uses it keeps working only while it is unchanged.
  template <class Table>
  static void describe(Table& t) {
    // Entries follow the order of the declarations above, which makes a forgotten field easy to
    // find by reading both lists side by side.
    t.field("gembok_sakelar", &sc_aksi_player::gembok_sakelar);
    t.field("tangan", &sc_aksi_player::tangan);
    t.field("linggis_tangan", &sc_aksi_player::linggis_tangan);
    t.field("korek_tangan", &sc_aksi_player::korek_tangan);
    t.field("skering_tangan_1", &sc_aksi_player::skering_tangan_1);
    t.field("skering_tangan_2", &sc_aksi_player::skering_tangan_2);
    t.field("skering_tangan_3", &sc_aksi_player::skering_tangan_3);
    t.field("kunci_tangan", &sc_aksi_player::kunci_tangan);
    t.field("skering_1", &sc_aksi_player::skering_1);
    t.field("skering_2", &sc_aksi_player::skering_2);
    t.field("skering_3", &sc_aksi_player::skering_3);
    t.field("text_not_match", &sc_aksi_player::text_not_match);
    t.field("Text_nothing_found", &sc_aksi_player::Text_nothing_found);
    t.field("toolboxnya", &sc_aksi_player::toolboxnya);
    t.field("bara_api", &sc_aksi_player::bara_api);
    t.field("bekuan_es_1", &sc_aksi_player::bekuan_es_1);
    t.field("bekuan_es_2", &sc_aksi_player::bekuan_es_2);
    t.field("bekuan_es_3", &sc_aksi_player::bekuan_es_3);
    t.field("pintu_ruangan_rahasia", &sc_aksi_player::pintu_ruangan_rahasia);
    t.field("teralis_1", &sc_aksi_player::teralis_1);
    t.field("teralis_2", &sc_aksi_player::teralis_2);
    t.field("kunci_di_pintu", &sc_aksi_player::kunci_di_pintu);
    t.field("main_camera", &sc_aksi_player::main_camera);
    t.field("Cube_penangkap_radar_berdiri", &sc_aksi_player::Cube_penangkap_radar_berdiri);
    t.field("Cube_penangkap_radar_jongkok", &sc_aksi_player::Cube_penangkap_radar_jongkok);
    t.field("Cube_bagian_atas_player", &sc_aksi_player::Cube_bagian_atas_player);
    t.field("Cube_penanda_jatuh", &sc_aksi_player::Cube_penanda_jatuh);
    t.field("yg_diparentkan", &sc_aksi_player::yg_diparentkan);
    t.field("temen", &sc_aksi_player::temen);
    t.field("lokasi_lokasi_cek_point", &sc_aksi_player::lokasi_lokasi_cek_point);
    t.field("lokasi_lokasi_monster", &sc_aksi_player::lokasi_lokasi_monster);
    t.field("monster_baru", &sc_aksi_player::monster_baru);
    t.field("batu_es_1", &sc_aksi_player::batu_es_1);
    t.field("batu_es_2", &sc_aksi_player::batu_es_2);
    t.field("batu_es_3", &sc_aksi_player::batu_es_3);
    t.field("cube_pemuncul_monster", &sc_aksi_player::cube_pemuncul_monster);
    t.field("tombol_next_dialog", &sc_aksi_player::tombol_next_dialog);
    t.field("efek_kabut", &sc_aksi_player::efek_kabut);
    t.field("box_sakelar", &sc_aksi_player::box_sakelar);
    t.field("Cube_penutup_pintu_freezer_luar", &sc_aksi_player::Cube_penutup_pintu_freezer_luar);
    t.field("Cube_penghalang_monster_keluar", &sc_aksi_player::Cube_penghalang_monster_keluar);
    t.field("Panel_hitam_penutup_cerita", &sc_aksi_player::Panel_hitam_penutup_cerita);
    t.field("Panel_hitam_pembuka", &sc_aksi_player::Panel_hitam_pembuka);
    t.field("Cube_pembuka_pintu_rahasia_monster", &sc_aksi_player::Cube_pembuka_pintu_rahasia_monster);
    t.field("Cube_penutup_pintu_rahasia", &sc_aksi_player::Cube_penutup_pintu_rahasia);
    t.field("Cube_pemuncul_linggis_di_tanah", &sc_aksi_player::Cube_pemuncul_linggis_di_tanah);
    t.field("skeringnya_di_tanah_1", &sc_aksi_player::skeringnya_di_tanah_1);
    t.field("skeringnya_di_tanah_2", &sc_aksi_player::skeringnya_di_tanah_2);
    t.field("skeringnya_di_tanah_3", &sc_aksi_player::skeringnya_di_tanah_3);
    t.field("linggis_di_tanah", &sc_aksi_player::linggis_di_tanah);
    t.field("body_mayat_1", &sc_aksi_player::body_mayat_1);
    t.field("body_mayat_2", &sc_aksi_player::body_mayat_2);
    t.field("body_mayat_3", &sc_aksi_player::body_mayat_3);
    t.field("body_mayat_4", &sc_aksi_player::body_mayat_4);
    t.field("body_mayat_5", &sc_aksi_player::body_mayat_5);
    t.field("camera_player", &sc_aksi_player::camera_player);
    t.field("camera_persembahan", &sc_aksi_player::camera_persembahan);
    t.field("cube2x_pemancing_monster", &sc_aksi_player::cube2x_pemancing_monster);
    t.field("Cube_pembatas_biar_monster_gak_keluar", &sc_aksi_player::Cube_pembatas_biar_monster_gak_keluar);
    t.field("progressbar", &sc_aksi_player::progressbar);
    t.field("progressbarnya", &sc_aksi_player::progressbarnya);
    t.field("lokasi_temen_pingsan", &sc_aksi_player::lokasi_temen_pingsan);
    t.field("lokasi_monster_pingsan_1", &sc_aksi_player::lokasi_monster_pingsan_1);
    t.field("lokasi_monster_pingsan_2", &sc_aksi_player::lokasi_monster_pingsan_2);
    t.field("text_nama_interaksi", &sc_aksi_player::text_nama_interaksi);
    t.field("text_keterangan_progress", &sc_aksi_player::text_keterangan_progress);
    t.field("ini_text_not_match", &sc_aksi_player::ini_text_not_match);
    t.field("text_test", &sc_aksi_player::text_test);
    t.field("anim_cc_pintu_sakelar", &sc_aksi_player::anim_cc_pintu_sakelar);
    t.field("anim_cc_tangan", &sc_aksi_player::anim_cc_tangan);
    t.field("anim_cc_pintu_rahasia", &sc_aksi_player::anim_cc_pintu_rahasia);
    t.field("anim_cc_tuas", &sc_aksi_player::anim_cc_tuas);
    t.field("anim_cc_pintu_freezer", &sc_aksi_player::anim_cc_pintu_freezer);
    t.field("anim_cc_update_cekpoint", &sc_aksi_player::anim_cc_update_cekpoint);
    t.field("anim_cc_hitam_pembuka", &sc_aksi_player::anim_cc_hitam_pembuka);
    t.field("gambar_item_1", &sc_aksi_player::gambar_item_1);
    t.field("gambar_item_2", &sc_aksi_player::gambar_item_2);
    t.field("gambar_item_3", &sc_aksi_player::gambar_item_3);
    t.field("image_border_1", &sc_aksi_player::image_border_1);
    t.field("image_border_2", &sc_aksi_player::image_border_2);
    t.field("image_border_3", &sc_aksi_player::image_border_3);
    t.field("border_item_hitam", &sc_aksi_player::border_item_hitam);
    t.field("border_item_kuning", &sc_aksi_player::border_item_kuning);
    t.field("sp_item_kosong", &sc_aksi_player::sp_item_kosong);
    t.field("sp_item_skering_1", &sc_aksi_player::sp_item_skering_1);
    t.field("sp_item_skering_2", &sc_aksi_player::sp_item_skering_2);
    t.field("sp_item_skering_3", &sc_aksi_player::sp_item_skering_3);
    t.field("sp_item_korek", &sc_aksi_player::sp_item_korek);
    t.field("sp_item_linggis", &sc_aksi_player::sp_item_linggis);
    t.field("sp_item_kunci", &sc_aksi_player::sp_item_kunci);
    t.field("sp_item_kadarvirma", &sc_aksi_player::sp_item_kadarvirma);
    t.field("mesh_lampu_skering", &sc_aksi_player::mesh_lampu_skering);
    t.field("material_lampu_skering_nyala_1", &sc_aksi_player::material_lampu_skering_nyala_1);
    t.field("material_lampu_skering_nyala_2", &sc_aksi_player::material_lampu_skering_nyala_2);
    t.field("material_lampu_skering_nyala_3", &sc_aksi_player::material_lampu_skering_nyala_3);
    t.field("sc_Rayacast", &sc_aksi_player::sc_Rayacast);
    t.field("sc_Dialog", &sc_aksi_player::sc_Dialog);
    t.field("sc_Gerakan_Monster", &sc_aksi_player::sc_Gerakan_Monster);
    t.field("sc_Gerakan_Temen", &sc_aksi_player::sc_Gerakan_Temen);
    t.field("sc_Isi_Buku", &sc_aksi_player::sc_Isi_Buku);
    // Being static, describe cannot see desktop. Fields of one edition are therefore listed for
    // both and stay null where they are not set.
    t.field("inter_Iklan", &sc_aksi_player::inter_Iklan);
    t.field("characterControl", &sc_aksi_player::characterControl);
    t.field("enemyAI1", &sc_aksi_player::enemyAI1);
    t.field("enemyAI2", &sc_aksi_player::enemyAI2);
    t.field("mesh_filter_toolbox_kebuka", &sc_aksi_player::mesh_filter_toolbox_kebuka);
    t.field("Point_Light_hijau", &sc_aksi_player::Point_Light_hijau);
    t.field("Point_Light_merah", &sc_aksi_player::Point_Light_merah);
    t.field("Point_Light_biru", &sc_aksi_player::Point_Light_biru);
    t.field("bergetar", &sc_aksi_player::bergetar);
    t.field("efek_getar", &sc_aksi_player::efek_getar);
    t.field("audio_suara_langkah", &sc_aksi_player::audio_suara_langkah);
    t.field("audio_suara_ruangan_freezer", &sc_aksi_player::audio_suara_ruangan_freezer);
    t.field("audio_suara_efek", &sc_aksi_player::audio_suara_efek);
    t.field("audio_suara_korek", &sc_aksi_player::audio_suara_korek);
    t.field("audio_suara_pintu_freezer", &sc_aksi_player::audio_suara_pintu_freezer);
    t.field("audio_suara_efek2", &sc_aksi_player::audio_suara_efek2);
    t.field("suara_ambil_item", &sc_aksi_player::suara_ambil_item);
    t.field("suara_buka_box", &sc_aksi_player::suara_buka_box);
    t.field("suara_buka_pintu", &sc_aksi_player::suara_buka_pintu);
    t.field("suara_buka_teralis", &sc_aksi_player::suara_buka_teralis);
    t.field("suara_klik", &sc_aksi_player::suara_klik);
    t.field("suara_pasang_sekring", &sc_aksi_player::suara_pasang_sekring);
    t.field("suara_pilih_item", &sc_aksi_player::suara_pilih_item);
    t.field("suara_cek_mayat", &sc_aksi_player::suara_cek_mayat);
    t.field("suara_korek", &sc_aksi_player::suara_korek);
    t.field("suara_gedor2", &sc_aksi_player::suara_gedor2);
    t.field("suara_monster_awal", &sc_aksi_player::suara_monster_awal);
    t.field("suara_tuas", &sc_aksi_player::suara_tuas);
    t.field("suara_pintu_freezer", &sc_aksi_player::suara_pintu_freezer);
    t.field("suara_pukul", &sc_aksi_player::suara_pukul);
    t.field("CC_player", &sc_aksi_player::CC_player);
    t.field("virtual_camera_player", &sc_aksi_player::virtual_camera_player);
    // _3rdPersonFollow is passed over just before this entry, because it is fetched at start and
    // not set by name.
    t.field("firstPersonControl", &sc_aksi_player::firstPersonControl);
    // Runtime state is registered from here on as well, so these values can be reached by name
    // like the references. Their starting values come from the member initializers unless
    // something sets them.
    t.field("id_item", &sc_aksi_player::id_item);
    t.field("id_item_yg_ditekan", &sc_aksi_player::id_item_yg_ditekan);
    t.field("id_bekuan_es", &sc_aksi_player::id_bekuan_es);
    t.field("id_item_yg_avaiable", &sc_aksi_player::id_item_yg_avaiable);
    t.field("id_mayat_yg_ada_korek", &sc_aksi_player::id_mayat_yg_ada_korek);
    t.field("id_mayat_yg_diperiksa", &sc_aksi_player::id_mayat_yg_diperiksa);
    t.field("id_mayat_yg_ada_kunci", &sc_aksi_player::id_mayat_yg_ada_kunci);
    t.field("id_interaksi_sakelar", &sc_aksi_player::id_interaksi_sakelar);
    t.field("lagi_tekan_pilih_item", &sc_aksi_player::lagi_tekan_pilih_item);
    // jumlah_pilihan_item has no entry before this one; it is a counter for the class's own use.
    t.field("nyalakan_korek", &sc_aksi_player::nyalakan_korek);
    t.field("udah_punya_korek", &sc_aksi_player::udah_punya_korek);
    t.field("udah_punya_kunci", &sc_aksi_player::udah_punya_kunci);
    t.field("menemukan_kadavirma", &sc_aksi_player::menemukan_kadavirma);
    t.field("sekali", &sc_aksi_player::sekali);
    t.field("sekali2", &sc_aksi_player::sekali2);
    t.field("lg_mencairkan", &sc_aksi_player::lg_mencairkan);
    t.field("sudah_cek_mayat_awal", &sc_aksi_player::sudah_cek_mayat_awal);
    t.field("proses_beku_batuan_es_1", &sc_aksi_player::proses_beku_batuan_es_1);
    t.field("proses_beku_batuan_es_2", &sc_aksi_player::proses_beku_batuan_es_2);
    t.field("proses_beku_batuan_es_3", &sc_aksi_player::proses_beku_batuan_es_3);
    t.field("proses_cek_mayat", &sc_aksi_player::proses_cek_mayat);
    t.field("speed_nengok", &sc_aksi_player::speed_nengok);
    t.field("proses_cek_mayat_1", &sc_aksi_player::proses_cek_mayat_1);
    t.field("proses_cek_mayat_2", &sc_aksi_player::proses_cek_mayat_2);
    t.field("proses_cek_mayat_3", &sc_aksi_player::proses_cek_mayat_3);
    t.field("proses_cek_mayat_4", &sc_aksi_player::proses_cek_mayat_4);
    t.field("proses_cek_mayat_5", &sc_aksi_player::proses_cek_mayat_5);
    t.field("pintu_bs_dibuka", &sc_aksi_player::pintu_bs_dibuka);
    t.field("pintu_terkunci", &sc_aksi_player::pintu_terkunci);
    t.field("sekring_sudah_komplit", &sc_aksi_player::sekring_sudah_komplit);
    t.field("lg_jongkok", &sc_aksi_player::lg_jongkok);
    t.field("ada_dilorong", &sc_aksi_player::ada_dilorong);
    t.field("jatuh", &sc_aksi_player::jatuh);
    t.field("mati", &sc_aksi_player::mati);
    t.field("muter", &sc_aksi_player::muter);
    t.field("memilih_ending", &sc_aksi_player::memilih_ending);
    t.field("jml_item_yg_avaiable", &sc_aksi_player::jml_item_yg_avaiable);
    t.field("jml_item_kadarvirma", &sc_aksi_player::jml_item_kadarvirma);
    t.field("jml_sekring_terpasang", &sc_aksi_player::jml_sekring_terpasang);
    // The registered methods are void and take either nothing or one int. None of the Sequence
    // methods is listed, so timed work is reached through a plain method.
    t.method("mulai", &sc_aksi_player::mulai);
    t.method("interact", &sc_aksi_player::interact);
    t.method("fungsi_tombol_up_interak", &sc_aksi_player::fungsi_tombol_up_interak);
    t.method("fungsi_tombol_next_dialog", &sc_aksi_player::fungsi_tombol_next_dialog);
    t.method("fungsi_tombol_pilih_item", &sc_aksi_player::fungsi_tombol_pilih_item);
    t.method("fungsi_tombol_jongkok", &sc_aksi_player::fungsi_tombol_jongkok);
    t.method("fungsi_tombol_lari", &sc_aksi_player::fungsi_tombol_lari);
    t.method("fungsi_tombol_restart", &sc_aksi_player::fungsi_tombol_restart);
    t.method("fungsi_tombol_delete", &sc_aksi_player::fungsi_tombol_delete);
    t.method("fungsi_tombol_mati", &sc_aksi_player::fungsi_tombol_mati);
    t.method("fungsi_tombol_join_them", &sc_aksi_player::fungsi_tombol_join_them);
    t.method("fungsi_tombol_hit_him", &sc_aksi_player::fungsi_tombol_hit_him);
    // The text has to match the method name used by the caller exactly; a misspelled string still
    // compiles, since only the member pointer is checked.
    t.method("invoke_penambahan_id_interaksi_sakelar", &sc_aksi_player::invoke_penambahan_id_interaksi_sakelar);
    t.method("invoke_pintu_terbuka", &sc_aksi_player::invoke_pintu_terbuka);
  }
};

}  // namespace game
