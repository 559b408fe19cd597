/*
 * Casts one ray per frame along the object's forward direction and turns the hit into a highlight,
 * a fog change or a cleared prompt. update() sorts the hit by tag and by bisa_disorot, then hands
 * it to sorot, ganti_kabut or bersihkan. The last highlighted object stays in gonya so that
 * bersihkan can take its outline off on a later frame. The proses flag holds back new highlights
 * from hilangkan_tulisan_interact until bersihkan finds a live outline on gonya.
 */
#include "player/sc_rayacast.h"

#include "dialogue/sc_dialog.h"
#include "options/option_texts.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/render/outline.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "player/scene_calls.h"
#include "progress/progress_keys.h"
#include "progress/sc_aksi_player.h"

namespace game {

namespace {

// Layer 2 keeps helpers (the player's own sensors) out of the view's ray.
constexpr uint32_t kIgnoreRaycastLayer = 2;
constexpr uint32_t kDefaultRaycastLayers = engine::kAllLayers & ~engine::layer_bit(kIgnoreRaycastLayer);

constexpr float kOutlineOn = 8.f;
constexpr float kOutlineOff = 0.f;

// Scales 0 to 255 channels to 0 to 1: rgba(255, 235, 0, 100) becomes about 1, 0.92, 0 and 0.39.
engine::Color rgba(int r, int g, int b, int a) {
  return engine::Color(r / 255.f, g / 255.f, b / 255.f, a / 255.f);
}

// Answers null for a missing or destroyed object and for an outline already removed, which lets
// bersihkan ask about a gonya that has since melted.
engine::Outline* outline_of(const engine::GameObject* obj) {
  if (!obj || obj->destroyed()) return nullptr;
  auto* outline = obj->get<engine::Outline>();
  return outline && !outline->removed() ? outline : nullptr;
}

}  // namespace

void sc_rayacast::awake() {
  if (!desktop) tombol_aktif(false);
  player::set_active(kabut_depan_freezer, false);
  player::set_scene_fog(scene(), false);
  // Resuming past the start: the freezer area's fog is already on.
  if (player::stored_int(engine(), progress::key::cek_point) > 0) {
    player::set_scene_fog(scene(), true);
    player::set_active(Cube_penutup_awal, false);
  }
}

void sc_rayacast::update() {
  auto* world = scene().system<engine::PhysicsWorld>();
  if (!world) {
    bersihkan();
    return;
  }
  // Triggers have to count as hits: an opened corridor box is a trigger, and a ray that passed
  // through it could not close it again once the player stands up.
  const auto hit = world->raycast(transform().position(), transform().forward(), maxDistance,
                                  kDefaultRaycastLayers, engine::QueryTriggers::collide);
  if (!hit) {
    bersihkan();
    return;
  }
  engine::GameObject& h = hit->collider->object();
  // A running progress bar clears the highlight whatever the tag. The name is still written at the
  // end of the frame, even after bersihkan blanked it.
  if (h.compare_tag("Untagged") || lg_proses_progressbar) {
    bersihkan();
  } else if (h.compare_tag("kabut")) {
    ganti_kabut(h.name());  // the highlight stays as it is
  } else if (bisa_disorot(h)) {
    sorot(h);
  }
  // The interact control reads the exact name of whatever is under the view.
  tulis(text_nama_interaksi, h.name());
}

bool sc_rayacast::bisa_disorot(const engine::GameObject& obj) const {
  if (obj.compare_tag("Untagged") || obj.compare_tag("kabut")) return false;
  if (!outline_of(&obj)) return false;
  // Without a dialog component no dialog counts as open.
  if (sc_Dialog && sc_Dialog->ada_dialog) return false;
  return !proses;
}

void sc_rayacast::sorot(engine::GameObject& obj) {
  lg_disorot = true;
  // Not checked for null: update calls sorot only after bisa_disorot has found this outline.
  outline_of(&obj)->set_width(kOutlineOn);
  gonya = &obj;
  tulis(text_nama_interaksi, obj.name());
  if (desktop) {
    bisa_interak = true;
    tulis(text_interact, key_in_brackets(engine(), "interact") + " Interact");
  } else {
    tombol_aktif(true);
    tulis(text_interact, "Interact");
  }
}

// Runs on every frame without a usable target, so each step must bear repeating. gonya is kept,
// not nulled.
void sc_rayacast::bersihkan() {
  tulis(text_interact, "");
  tulis(text_nama_interaksi, "");
  if (desktop)
    bisa_interak = false;
  else
    tombol_aktif(false);
  lg_disorot = false;
  // An ice block that melted lost its outline; its own step resets the flags.
  if (auto* outline = outline_of(gonya)) {
    outline->set_width(kOutlineOff);
    proses = false;
    lg_proses_progressbar = false;
  }
}

void sc_rayacast::ganti_kabut(const std::string& nama_volume) {
  if (nama_volume == "Cube_pemuncul_fog") {
    player::set_active(kabut_depan_freezer, false);
    player::set_active(Cube_penutup_awal, false);
    player::set_scene_fog(scene(), true);
    player::set_active(efek_kabut, true);
    // The ray calls this on each frame it rests on the volume, so the latch keeps the freezer
    // sound to one start. Leaving the fog does not reset it.
    if (!sekali) {
      if (sc_Aksi_Player) sc_Aksi_Player->munculkan_suara_freezer();
      sekali = true;
    }
  } else if (nama_volume == "Cube_penghilang_fog") {
    player::set_active(kabut_depan_freezer, true);
    player::set_active(Cube_penutup_awal, true);
    player::set_scene_fog(scene(), false);
    player::set_active(efek_kabut, false);
  } else if (desktop && nama_volume == "Cube_jongkok_lorong") {
    // The crouch corridor lets a crouching player through and stops a standing one.
    if (sc_Aksi_Player) player::set_box_trigger(scene().find("Cube_jongkok_lorong"), sc_Aksi_Player->lg_jongkok);
  }
}

void sc_rayacast::hilangkan_tulisan_interact() {
  tulis(text_interact, "");
  tulis(text_nama_interaksi, "");
  if (!desktop) tombol_aktif(false);
  // Blocks bisa_disorot, so the prompt does not return on the next frame while the object is still
  // in view.
  proses = true;
}

void sc_rayacast::tombol_aktif(bool aktif) {
  if (tombol_interact) tombol_interact->interactable = aktif;
  engine::Image* gambar_tombol = tombol_interact ? tombol_interact->graphic() : nullptr;
  if (gambar_tombol) gambar_tombol->color = aktif ? rgba(255, 235, 0, 100) : rgba(255, 255, 255, 100);
  if (gambar_tangan_interact) gambar_tangan_interact->color = aktif ? rgba(255, 224, 0, 200) : rgba(84, 84, 84, 200);
  if (!aktif && tombol_interact) tombol_interact->interactable = false;
}

void sc_rayacast::tulis(engine::Label* label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace game
