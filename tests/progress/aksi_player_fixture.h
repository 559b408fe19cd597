// A small game scene around the player action controller: the objects, slots,
// labels and sprites it is wired to, an in-memory store, and the controllers it
// talks to parked on an inactive object (their own frame steps stay out of it).
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "actors/sc_gerakan_monster.h"
#include "dialogue/sc_dialog.h"
#include "platform/core/engine.h"
#include "platform/core/type_registry.h"
#include "platform/store/store.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "player/sc_rayacast.h"
#include "actors/register.h"
#include "dialogue/register.h"
#include "progress/register.h"
#include "progress/sc_aksi_player.h"

namespace uji {

// Length of one engine step in seconds. step_seconds divides by it, so 0.5 s becomes 30 frames,
// and tests that expect a per-frame change multiply by it.
inline constexpr float kFrame = 1.f / 60.f;

// Base of the controller tests. SetUp builds the scene but runs no frame, so a test can still seed
// the store before it calls mulai_scene. After that it sets the pointed-at name with tunjuk, calls
// a controller method, advances frames and reads back slots, store values or transcript events.
class AksiPlayerTest : public ::testing::Test {
 public:
  // Builds things in dependency order: component types, store, scene, sprites, parked controllers,
  // then the player. wire comes last because it copies pointers to nearly everything made before
  // it.
  void SetUp() override {
    // Once per run: registering a name again would replace the class entry
    // that components made earlier still point to.
    static const bool registered = [] {
      game::register_progress_components(engine::component_registry());
      game::register_actors_components(engine::component_registry());
      game::register_dialogue_components(engine::component_registry());
      return true;
    }();
    (void)registered;
    // Each test gets a new, empty in-memory store, so values written by one test cannot reach the
    // next. The engine is given a raw pointer while the fixture keeps ownership.
    store_ = engine::Store::open_memory();
    e.set_store(store_.get());
    s = &e.load_empty_scene("Scene_fps_fix");
    // Sprites are told apart by name: slot returns the name and tests compare it. A sprite missing
    // from this list makes sprite throw, so a new item has to be added here before wire can use
    // it.
    for (const char* n : {"item_kosong", "item_linggis", "item_korek", "item_skering_1", "item_skering_2",
                          "item_skering_3", "item_kunci", "item_kadarvirma", "border_hitam", "border_kuning"}) {
      auto sp = std::make_unique<engine::Sprite>();
      sp->name = n;
      sprites_[n] = std::move(sp);
    }
    // The object is switched off before the components are added, so they are never attached to an
    // active object. Tests still read and set their fields directly, for example
    // dialog->id_dialog.
    auto& pasif = s->create_object("pasif");
    pasif.set_active(false);
    dialog = &pasif.add<game::sc_dialog>();
    rayacast = &pasif.add<game::sc_rayacast>();
    monster = &pasif.add<game::sc_gerakan_monster>();

    // The player stays active, so e.step runs this controller. No step is taken until the test
    // asks for one, which leaves wire time to fill in the references.
    auto& o = s->create_object("player");
    p = &o.add<game::sc_aksi_player>();
    wire();
  }

  // Creates an object in the scene and does not look for an existing one. To reach an object made
  // earlier, use the controller's field or s->find_any.
  engine::GameObject* obj(const std::string& name) {
    auto& o = s->create_object(name);
    return &o;
  }
  // Throws std::out_of_range for a name that SetUp did not create, so a typing error stops the
  // test instead of passing a null sprite on.
  engine::Sprite* sprite(const std::string& name) { return sprites_.at(name).get(); }
  engine::Label* label(const std::string& name) { return &obj(name)->add<engine::Label>(); }
  // Starts with the empty-item sprite, so an untouched slot reads as item_kosong rather than as an
  // empty string.
  engine::Image* image(const std::string& name) {
    auto* i = &obj(name)->add<engine::Image>();
    i->sprite = sprite("item_kosong");
    return i;
  }

  // Fills the controller's references by hand, as a loaded scene would otherwise have to. It must
  // run before the first step, since the controller's start step may use them.
  void wire() {
    p->sc_Dialog = dialog;
    p->sc_Rayacast = rayacast;
    p->sc_Gerakan_Monster = monster;
    p->text_nama_interaksi = label("text_nama_interaksi");
    p->text_keterangan_progress = label("text_keterangan_progress");
    p->ini_text_not_match = label("ini_text_not_match");
    p->text_test = label("text_test");
    p->gambar_item_1 = image("gambar_item_1");
    p->gambar_item_2 = image("gambar_item_2");
    p->gambar_item_3 = image("gambar_item_3");
    p->image_border_1 = image("image_border_1");
    p->image_border_2 = image("image_border_2");
    p->image_border_3 = image("image_border_3");
    p->border_item_hitam = sprite("border_hitam");
    p->border_item_kuning = sprite("border_kuning");
    p->sp_item_kosong = sprite("item_kosong");
    p->sp_item_linggis = sprite("item_linggis");
    p->sp_item_korek = sprite("item_korek");
    p->sp_item_skering_1 = sprite("item_skering_1");
    p->sp_item_skering_2 = sprite("item_skering_2");
    p->sp_item_skering_3 = sprite("item_skering_3");
    p->sp_item_kunci = sprite("item_kunci");
    p->sp_item_kadarvirma = sprite("item_kadarvirma");

    // Holds addresses of the controller's pointer fields, so the loop below can assign through
    // them. Entry i here belongs to entry i of names, so a new field goes at the same position in
    // both lists.
    engine::GameObject** named[] = {
        &p->gembok_sakelar, &p->tangan, &p->linggis_tangan, &p->korek_tangan, &p->skering_tangan_1,
        &p->skering_tangan_2, &p->skering_tangan_3, &p->kunci_tangan, &p->skering_1, &p->skering_2, &p->skering_3,
        &p->text_not_match, &p->Text_nothing_found, &p->toolboxnya, &p->bara_api, &p->bekuan_es_1, &p->bekuan_es_2,
        &p->bekuan_es_3, &p->pintu_ruangan_rahasia, &p->teralis_1, &p->teralis_2, &p->kunci_di_pintu,
        &p->main_camera, &p->Cube_penangkap_radar_berdiri, &p->Cube_penangkap_radar_jongkok,
        &p->Cube_bagian_atas_player, &p->Cube_penanda_jatuh, &p->yg_diparentkan, &p->temen, &p->monster_baru,
        &p->batu_es_1, &p->batu_es_2, &p->batu_es_3, &p->cube_pemuncul_monster, &p->tombol_next_dialog,
        &p->efek_kabut, &p->box_sakelar, &p->Cube_penutup_pintu_freezer_luar, &p->Cube_penghalang_monster_keluar,
        &p->Panel_hitam_penutup_cerita, &p->Cube_pembuka_pintu_rahasia_monster, &p->Cube_penutup_pintu_rahasia,
        &p->Cube_pemuncul_linggis_di_tanah, &p->skeringnya_di_tanah_1, &p->skeringnya_di_tanah_2,
        &p->skeringnya_di_tanah_3, &p->linggis_di_tanah, &p->body_mayat_1, &p->body_mayat_2, &p->body_mayat_3,
        &p->body_mayat_4, &p->body_mayat_5, &p->camera_player, &p->camera_persembahan, &p->cube2x_pemancing_monster,
        &p->progressbar, &p->progressbarnya, &p->Point_Light_hijau, &p->Point_Light_merah, &p->Point_Light_biru};
    // Object names, which need not equal the field names: cube_pemuncul_monster is wired to an
    // object called Cube_pemuncul_monster. Interaction works by name, so the spelling and case
    // here matter to the tests.
    const char* names[] = {
        "gembok_sakelar", "tangan", "linggis_tangan", "korek_tangan", "skering_tangan_1", "skering_tangan_2",
        "skering_tangan_3", "kunci_tangan", "skering_1", "skering_2", "skering_3", "text_not_match",
        "Text_nothing_found", "toolboxnya", "bara_api", "bekuan_es_1", "bekuan_es_2", "bekuan_es_3",
        "pintu_ruangan_rahasia", "teralis_1", "teralis_2", "kunci_di_pintu", "main_camera",
        "Cube_penangkap_radar_berdiri", "Cube_penangkap_radar_jongkok", "Cube_bagian_atas_player",
        "Cube_penanda_jatuh", "yg_diparentkan", "temen", "monster_baru", "batu_es_1", "batu_es_2", "batu_es_3",
        "Cube_pemuncul_monster", "tombol_next_dialog", "efek_kabut", "box_sakelar", "Cube_penutup_pintu_freezer_luar",
        "Cube_penghalang_monster_keluar", "Panel_hitam_penutup_cerita", "Cube_pembuka_pintu_rahasia_monster",
        "Cube_penutup_pintu_rahasia", "Cube_pemuncul_linggis_di_tanah", "skeringnya_di_tanah_1",
        "skeringnya_di_tanah_2", "skeringnya_di_tanah_3", "linggis_di_tanah", "body_mayat_1", "body_mayat_2",
        "body_mayat_3", "body_mayat_4", "body_mayat_5", "camera_player", "camera_persembahan",
        "cube2x_pemancing_monster", "progressbar", "progressbarnya", "Point_Light_hijau", "Point_Light_merah",
        "Point_Light_biru"};
    // Stops the build when one list is longer than the other. Two entries in swapped order still
    // pass, so the order has to be checked by eye.
    static_assert(std::size(named) == std::size(names));
    for (size_t i = 0; i < std::size(names); ++i) *named[i] = obj(names[i]);
    // This line and the next use objects created by the loop above and must stay after it.
    p->Text_nothing_found->add<engine::Label>().text = "Nothing found";
    // Standing camera position. The posture tests expect y to be 1.65 when standing and 0.65 when
    // crouched, with x kept at 0.2.
    p->main_camera->transform().set_local_position({0.2f, 1.65f, 0.1f});

    // Tests fetch the markers with child(i), so creation order is their index.
    p->lokasi_lokasi_monster = obj("lokasi_lokasi_monster");
    for (int i = 0; i < 6; ++i) {
      auto& m = s->create_object("marker_monster_" + std::to_string(i), p->lokasi_lokasi_monster);
      // Each marker gets its own place and heading, so a test can tell which one the monster was
      // put at. Marker 2 is at x = 30 with a yaw of 60 degrees, marker 3 at x = 40 with 90
      // degrees.
      m.transform().set_local_position({10.f * static_cast<float>(i + 1), 0.f, 5.f});
      m.transform().set_local_euler_angles({0.f, 30.f * static_cast<float>(i), 0.f});
    }
    p->lokasi_lokasi_cek_point = obj("lokasi_lokasi_cek_point");
    // Five checkpoint children, indexed 0 to 4, all left at their default position.
    for (int i = 0; i < 5; ++i) s->create_object("cek_point_" + std::to_string(i), p->lokasi_lokasi_cek_point);
  }

  // Runs scene start (the controller's start step) with the store as set.
  void mulai_scene() { e.step(kFrame); }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) e.step(kFrame);
  }
  // Adding 0.5 rounds to the nearest frame, so a quotient such as 26.999 for 0.45 s gives 27
  // frames and not 26.
  void step_seconds(float seconds) { step(static_cast<int>(seconds / kFrame + 0.5f)); }
  // Sets the label text that interact takes as the name of the pointed-at object. It stays set
  // until changed, so repeated presses hit the same target.
  void tunjuk(const std::string& name) { p->text_nama_interaksi->text = name; }
  // Name of the sprite shown in a slot. Ids 1 and 2 select the first two, and any other id falls
  // through to the third. An empty string means no sprite at all, which differs from an empty
  // slot.
  std::string slot(int id) const {
    const engine::Image* i = id == 1 ? p->gambar_item_1 : id == 2 ? p->gambar_item_2 : p->gambar_item_3;
    return i->sprite ? i->sprite->name : "";
  }
  // Changes the picture alone. The stored item id and the item in the hand stay as they were, so
  // use pegang afterwards when the item must be held.
  void isi_slot(int id, const std::string& sprite_name) {
    engine::Image* i = id == 1 ? p->gambar_item_1 : id == 2 ? p->gambar_item_2 : p->gambar_item_3;
    i->sprite = sprite(sprite_name);
  }
  // Puts an item into the hand the way the slot button does, and waits for the hand.
  void pegang(int slot_id) {
    // The slot must already show the item. The 30 frames that follow let the choice finish, after
    // which tests find id_item set.
    p->fungsi_tombol_pilih_item(slot_id);
    step_seconds(0.5f);
  }
  // Texts of the events of one kind, in the order they were recorded. Events from earlier in the
  // test are included unless the transcript was cleared.
  std::vector<std::string> transcript(const std::string& kind) {
    std::vector<std::string> out;
    for (const auto& ev : e.transcript().events())
      if (ev.kind == kind) out.push_back(ev.text);
    return out;
  }
  engine::Store& store() { return *store_; }

  engine::Engine e;
  std::unique_ptr<engine::Store> store_;
  // The scene made in SetUp. After a restart or delete has loaded another scene, tests go through
  // e.current_scene() instead of this pointer or p.
  engine::Scene* s = nullptr;
  game::sc_aksi_player* p = nullptr;
  game::sc_dialog* dialog = nullptr;
  game::sc_rayacast* rayacast = nullptr;
  game::sc_gerakan_monster* monster = nullptr;
  // Owns the sprites. Images and the controller hold raw pointers into this map, so entries must
  // not be removed while a test runs.
  std::map<std::string, std::unique_ptr<engine::Sprite>> sprites_;
};

}  // namespace uji
