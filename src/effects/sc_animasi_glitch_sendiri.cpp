/*
 * Runs the overlay as a chain of short sequences handed on through mulai_glith_1. Waking raises
 * the flag, update sees it and starts a sequence, and the sequence lowers it, waits, changes the
 * picture and raises it again. Update also follows the comfort setting, which touches only the
 * image's enabled state and not the chain.
 */
#include "effects/sc_animasi_glitch_sendiri.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/type_registry.h"
#include "platform/settings/player_settings.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_rect.h"

namespace game {

void sc_animasi_glitch_sendiri::awake() {
  mulai_glith_1 = true;
  if (glithnya.empty()) engine().log("sc_animasi_glitch_sendiri on " + object().name() + ": glithnya is empty");
}

void sc_animasi_glitch_sendiri::update() {
  follow_comfort_setting();
  if (mulai_glith_1) start_sequence(mulai_glithnya_1());
}

void sc_animasi_glitch_sendiri::follow_comfort_setting() {
  if (!gambar_efek_glitch) return;
  const bool reduced = engine::effects_reduced(engine());
  // Acts only when the setting changes; otherwise was_enabled_ would be overwritten with false on
  // the second hidden frame and the picture could not come back.
  if (reduced == hidden_for_comfort_) return;
  hidden_for_comfort_ = reduced;
  if (reduced) {
    was_enabled_ = gambar_efek_glitch->enabled();
    gambar_efek_glitch->set_enabled(false);
  } else {
    gambar_efek_glitch->set_enabled(was_enabled_);
  }
}

engine::Sequence sc_animasi_glitch_sendiri::mulai_glithnya_1() {
  // Lowered before the wait, so updates during the pause start no second sequence.
  mulai_glith_1 = false;  // one step at a time
  durasi = engine().random().range(0.15f, 0.35f);
  id_sprite = engine().random().range(0, static_cast<int>(glithnya.size()));
  co_await engine::wait(durasi);
  // An empty list is a fault of the scene; it only leaves the picture as it is.
  if (gambar_efek_glitch && id_sprite < static_cast<int>(glithnya.size())) {
    gambar_efek_glitch->sprite = glithnya[id_sprite];
    geser_gambar();
  }
  mulai_glith_1 = true;
}

void sc_animasi_glitch_sendiri::geser_gambar() {
  auto* rect = gambar_efek_glitch->object().get<engine::UiRect>();
  if (!rect) return;
  // Half the extra size lies on each side: a size_delta of 200 by 100 gives margins of 100 and 50,
  // and dx = -0.5 then shifts the picture to x = -50.
  const engine::Vec2 margin = rect->size_delta * 0.5f;
  std::uniform_real_distribution<float> unit(-1.f, 1.f);
  const float dx = unit(acak_geser_), dy = unit(acak_geser_);
  rect->anchored_position = {margin.x * dx, margin.y * dy};
}

void sc_animasi_glitch_sendiri::describe(engine::TypeBuilder<sc_animasi_glitch_sendiri>& t) {
  t.field("gambar_efek_glitch", &sc_animasi_glitch_sendiri::gambar_efek_glitch);
  t.field("glithnya", &sc_animasi_glitch_sendiri::glithnya);
  t.field("durasi", &sc_animasi_glitch_sendiri::durasi);
  t.field("id_sprite", &sc_animasi_glitch_sendiri::id_sprite);
  t.field("mulai_glith_1", &sc_animasi_glitch_sendiri::mulai_glith_1);
}

}  // namespace game
