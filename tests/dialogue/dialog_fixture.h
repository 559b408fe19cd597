// A small game scene around the dialogue presenter: every panel, label and
// slot it is wired to, an in-memory store, and the controllers it calls parked
// on an inactive object (their own frame steps stay out of the way).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "actors/register.h"
#include "actors/sc_gerakan_agen_mib.h"
#include "actors/sc_gerakan_monster.h"
#include "actors/sc_gerakan_temen.h"
#include "dialogue/dialog_script.h"
#include "dialogue/register.h"
#include "dialogue/sc_dialog.h"
#include "platform/anim/animator.h"
#include "platform/anim/head_aim.h"
#include "platform/anim/register.h"
#include "platform/audio/register.h"
#include "platform/core/engine.h"
#include "platform/core/type_registry.h"
#include "platform/input/input.h"
#include "platform/nav/nav_agent.h"
#include "platform/nav/register.h"
#include "platform/store/store.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/register.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_rect.h"
#include "player/CharacterControl.h"
#include "player/FirstPersonController.h"
#include "player/register.h"
#include "progress/register.h"
#include "progress/sc_aksi_player.h"

namespace uji {

// Builds a scene in which the dialogue presenter can run without the full game. The constructor
// sets up the store, input, sprites and controllers, then wires the presenter on an inactive
// object. A test calls wake() once, starts a dialogue with start() or play_through(), and moves
// time with step() in frames of this length. The presenter and the fixture point to the same scene
// objects, so a test can change one and see the presenter react. Results are read from those
// objects, the store or the engine's transcript.
inline constexpr float kFrame = 1.f / 60.f;

// The static's initializer runs on the first call in the process, however many scenes are built
// later; its value exists only to give the static something to hold.
inline void register_once() {
  // Registering a name again would replace the class entry that components
  // made earlier still point to.
  static const bool registered = [] {
    auto& r = engine::component_registry();
    engine::register_ui_components(r);
    engine::register_anim_components(r);
    engine::register_audio_components(r);
    engine::register_nav_components(r);
    game::register_progress_components(r);
    game::register_actors_components(r);
    game::register_player_components(r);
    game::register_dialogue_components(r);
    return true;
  }();
  (void)registered;
}

// Chooses what a scene imitates: {true, false} is the desktop edition in English, and the default
// {false, false} is touch in English.
struct Edition {
  bool desktop;
  bool indonesian;
};

class DialogScene {
 public:
  explicit DialogScene(Edition ed = {false, false}) : desktop(ed.desktop) {
    register_once();
    store_ = engine::Store::open_memory();
    e.set_store(store_.get());
    // Stored before the presenter is created, so the language is settled by the time it wakes and
    // picks its texts.
    store_->set_int("bahasa", ed.indonesian ? 1 : 0);
    input = &e.services().add(std::make_unique<engine::Input>());
    s = &e.load_empty_scene(desktop ? "scene_gamePC" : "Scene_fps_fix");
    // Slot images keep raw pointers to these sprites, so the map owns them for the life of the
    // scene. They must exist before wire(), which looks up item_kosong with at() and would throw
    // without it.
    for (const char* n : {"item_kosong", "item_linggis", "item_korek", "item_skering_1"}) {
      auto sp = std::make_unique<engine::Sprite>();
      sp->name = n;
      sprites_[n] = std::move(sp);
    }

    auto& pasif = s->create_object("pasif");
    pasif.set_active(false);
    player = &pasif.add<game::sc_aksi_player>();
    player->desktop = desktop;
    temen = &pasif.add<game::sc_gerakan_temen>();
    temen->HeadAim_temen = &pasif.add<engine::HeadAim>();
    agen = &pasif.add<game::sc_gerakan_agen_mib>();
    monster = &pasif.add<game::sc_gerakan_monster>();
    nav_monster = &s->create_object("monster_nav", &pasif).add<engine::NavAgent>();
    // Tests compare against this number to tell a monster set moving again from one still held at
    // 0.
    nav_monster->speed = 3.5f;
    character = &pasif.add<game::CharacterControl>();
    first_person = &pasif.add<game::FirstPersonController>();
    // Names count from 1 and the vector from 0, so mayat[0] is body_mayat_1 and mayat[4] is
    // body_mayat_5.
    for (int i = 1; i <= 5; ++i) mayat.push_back(obj("body_mayat_" + std::to_string(i)));
    player->body_mayat_1 = mayat[0];
    player->body_mayat_2 = mayat[1];
    player->body_mayat_3 = mayat[2];
    player->body_mayat_4 = mayat[3];
    player->body_mayat_5 = mayat[4];

    auto& o = s->create_object(desktop ? "sc_dialog_PC" : "sc_dialog");
    // Keeps the component from waking here, before wire() has filled its pointers; wake()
    // activates the object later, so a test can still change the setup in between.
    o.set_active(false);
    d = &o.add<game::sc_dialog>();
    d->desktop = desktop;
    wire();
  }

  // Creation: the presenter wakes with everything wired.
  void wake() { d->object().set_active(true); }

  // The scene owns the object, and the pointer is for use while that scene is loaded.
  engine::GameObject* obj(const std::string& name, const std::string& tag = "Untagged") {
    auto& o = s->create_object(name);
    o.set_tag(tag);
    return &o;
  }
  engine::Label* label(const std::string& name) { return &obj(name)->add<engine::Label>(); }
  // A slot starts with item_kosong, so a test that wants an item in it has to call hold().
  engine::Image* slot_image(const std::string& name) {
    auto* i = &obj(name)->add<engine::Image>();
    i->sprite = sprites_.at("item_kosong").get();
    return i;
  }
  void hold(int slot, const std::string& sprite) {
    // Any slot number other than 1 or 2 means the third slot. A sprite name outside the four made
    // in the constructor throws from at().
    engine::Image* i = slot == 1 ? d->gambar_item_1 : slot == 2 ? d->gambar_item_2 : d->gambar_item_3;
    i->sprite = sprites_.at(sprite).get();
  }

  void wire() {
    d->Text_nama_orang = label("Text_nama_orang");
    d->Text_dialognya = label("Text_dialognya");
    d->Text_task = label("Text_task");
    d->text_interact = label("text_interact");
    d->text_ending_ke = label("text_ending_ke");
    d->Text_pesan_game_over = label("Text_pesan_game_over");
    d->Text_judul_what_you_choose = label("Text_judul_what_you_choose");
    d->Text_join_them = label("Text_join_them");
    d->Text_hit_him = label("Text_hit_him");
    d->panel_dialog = obj("panel_dialog");
    d->pintu_freezer = obj("pintu_freezer");
    d->bg_task = obj("bg_task");
    d->bg_task->add<engine::UiRect>();
    d->sakelar = obj("sakelar");
    d->tombol_2x_interact = obj("tombol_2x_interact");
    d->Cube_pemuncul_monster = obj("Cube_pemuncul_monster");
    d->tombol_next_dialog = obj("tombol_next_dialog");
    d->map_besar = obj("map_besar");
    d->map_kecil = obj("map_kecil");
    d->isi_freezer_room = obj("isi_freezer_room");
    d->monster_baru = obj("monster_baru");
    d->bg_dialog = obj("bg_dialog");
    d->bg_dialog_pilihan = obj("bg_dialog_pilihan");
    d->Panel_putih_flash = obj("Panel_putih_flash");
    // The flash sets an animator parameter on this panel, so the component has to be there before
    // dialogue 55 ends.
    d->Panel_putih_flash->add<engine::Animator>();
    d->Panel_game_over = obj("Panel_game_over");
    d->tombol_game_over = obj("tombol_game_over");
    d->Panel_pause = obj("Panel_pause");
    d->Panel_hitam_aja = obj("Panel_hitam_aja");
    d->anim_cc_game_over = &d->Panel_game_over->add<engine::Animator>();
    d->gambar_item_1 = slot_image("gambar_item_1");
    d->gambar_item_2 = slot_image("gambar_item_2");
    d->gambar_item_3 = slot_image("gambar_item_3");
    d->sc_Aksi_Player = player;
    d->sc_Gerakan_Temen = temen;
    d->sc_Gerakan_Agen_Mib = agen;
    d->sc_Gerakan_Monster = monster;
    d->characterControl = character;
    d->firstPersonControl = first_person;
    d->nav_monster = nav_monster;
    // No field points to this object. It is found by its name, so the spelling must match the one
    // used by the closing of dialogue 52.
    obj("Cube_penutup_pintu_freezer");
  }

  // The call protocol every starter uses.
  void start(int id) {
    // Both fields come before ini_dialognya(), which runs the entry they select. Without the reset
    // to 0, a second dialogue would begin at the line where the last one stopped.
    d->id_dialog = id;
    d->dialog_ke = 0;
    d->ini_dialognya();
    d->munculkan_panel_dialog(true);
  }
  // The next button, as the player controller runs it.
  void next() {
    // Hidden before the line changes, so until_next_button() waits for the new line's button
    // instead of accepting the old one.
    d->tombol_next_dialog->set_active(false);
    d->dialog_ke += 1;
    d->ini_dialognya();
  }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) e.step(kFrame);
  }
  // Adding 0.5 before the cast rounds to the nearest frame. 0.1 s divided by the float frame
  // length falls just under 6, and a plain cast would give 5.
  void step_seconds(double seconds) { step(static_cast<int>(seconds / kFrame + 0.5)); }
  // Steps until the next button shows (or a limit passes); the frames taken.
  int until_next_button(int limit = 2000) {
    // Returns 0 when the button is already up, and limit when it does not show in time. The
    // default of 2000 frames is about 33 seconds.
    int frames = 0;
    while (!d->tombol_next_dialog->active_self() && frames < limit) {
      step();
      ++frames;
    }
    return frames;
  }
  // Plays a whole dialogue from line 0 to its last entry, pressing next as
  // soon as the button shows.
  void play_through(int id) {
    // The highest ke among the entries with this id marks the end, whatever order the script lists
    // them in. An id without entries leaves 0, so just start() runs.
    int last = 0;
    for (const auto& entry : game::naskah::semua())
      if (entry.id == id) last = std::max(last, entry.ke);
    start(id);
    // Stops as soon as the last entry has run, with no frames stepped after it, so callers see the
    // state right at the closing.
    while (d->dialog_ke < last) {
      // 2000 is the default limit, which a wait that ran out returns. A failed ASSERT leaves this
      // function but not the calling test, which goes on with the dialogue unfinished.
      ASSERT_LT(until_next_button(), 2000) << "dialogue " << id << " stuck at line " << d->dialog_ke;
      next();
    }
  }

  std::vector<std::string> transcript(const std::string& kind) {
    // Copies the texts in the order they were recorded; a kind that did not occur gives an empty
    // list, so check before calling back().
    std::vector<std::string> out;
    for (const auto& ev : e.transcript().events())
      if (ev.kind == kind) out.push_back(ev.text);
    return out;
  }
  engine::Store& store() { return *store_; }

  bool desktop;
  engine::Engine e;
  std::unique_ptr<engine::Store> store_;
  engine::Input* input = nullptr;
  engine::Scene* s = nullptr;
  game::sc_dialog* d = nullptr;
  game::sc_aksi_player* player = nullptr;
  game::sc_gerakan_temen* temen = nullptr;
  game::sc_gerakan_agen_mib* agen = nullptr;
  game::sc_gerakan_monster* monster = nullptr;
  game::CharacterControl* character = nullptr;
  game::FirstPersonController* first_person = nullptr;
  engine::NavAgent* nav_monster = nullptr;
  std::vector<engine::GameObject*> mayat;
  std::map<std::string, std::unique_ptr<engine::Sprite>> sprites_;
};

}  // namespace uji
