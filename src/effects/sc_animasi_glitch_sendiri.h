// A glitch overlay that animates itself: shows a random picture from its list,
// then another after a random pause of 0.15 to 0.35 s, endlessly. Each picture
// is also laid at a new offset (within the margin its rectangle is larger than
// the screen), so its blocks never stand at one spot of the screen.
#pragma once

#include <random>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/forward.h"
#include "platform/core/sequence.h"

namespace game {

class sc_animasi_glitch_sendiri : public engine::Component {
 public:
  engine::Image* gambar_efek_glitch = nullptr;
  std::vector<engine::Sprite*> glithnya;  // at least one
  float durasi = 0.f;
  int id_sprite = 0;
  bool mulai_glith_1 = false;

  void awake() override;
  void update() override;

  engine::Sequence mulai_glithnya_1();

 private:
  // While the player has flashing effects turned off the picture is hidden
  // (the animation still runs, so the story's timing and random draws stay).
  void follow_comfort_setting();
  bool hidden_for_comfort_ = false;
  bool was_enabled_ = true;

 public:

  static void describe(engine::TypeBuilder<sc_animasi_glitch_sendiri>& t);

 private:
  void geser_gambar();
  // Its own generator: the overlay's look must not change the story's random draws.
  std::minstd_rand acak_geser_{20261225u};
};

}  // namespace game
