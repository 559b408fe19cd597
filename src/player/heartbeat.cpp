/*
 * Each frame turns the monster's state and distance into a wanted fear, moves level_ toward it at
 * a limited rate, and drives both loops from that one level. Since level_ carries over between
 * frames, fear lingers after the monster goes.
 */
#include "player/heartbeat.h"

#include <algorithm>

#include "actors/sc_gerakan_monster.h"
#include "platform/audio/audio_source.h"
#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/core/type_registry.h"

namespace game {

namespace {
constexpr float kSilent = 0.02f;  // below this level both loops are paused

// A silent loop is paused, not stopped, and the paused case is tested before the not-playing one,
// so it resumes where it left off.
void follow(engine::AudioSource* source, float volume, float pitch) {
  if (!source) return;
  source->volume = volume;
  source->pitch = pitch;
  if (volume <= 0.f) {
    if (source->is_playing()) source->pause();
  } else if (source->is_paused()) {
    source->unpause();
  } else if (!source->is_playing()) {
    source->play();
  }
}
}  // namespace

float Heartbeat::fear(bool monster_here, bool hunting, float distance, float near_m, float far_m) {
  if (!monster_here) return 0.f;
  // The floor of 0.01 prevents division by zero when near and far meet. With 3 and 16, a distance
  // of 9.5 gives closeness 0.5: fear 0.85 in a hunt, 0.3 otherwise.
  const float span = std::max(far_m - near_m, 0.01f);
  const float closeness = std::clamp((far_m - distance) / span, 0.f, 1.f);
  return hunting ? 0.7f + 0.3f * closeness : 0.6f * closeness;
}

void Heartbeat::update() {
  const bool here = monster && monster->object().active_in_hierarchy();
  const float distance = here ? glm::distance(monster->transform().position(), transform().position()) : far;
  const float want = fear(here, here && monster->menemukan_player, distance, near, far);
  const float dt = time().delta;
  // The min and max stop the step at the wanted level. At the default rates, going from 0 to 1
  // takes about 1.7 seconds and settling back about 8.3.
  level_ = want > level_ ? std::min(want, level_ + rise * dt) : std::max(want, level_ - fall * dt);
  const float heard = level_ < kSilent ? 0.f : level_;
  // 70 beats a minute at rest up to about 130; the breath quickens less.
  follow(heart, 0.7f * heard, 0.88f + 0.75f * heard);
  follow(breath, 0.8f * heard, 0.9f + 0.3f * heard);
}

void Heartbeat::describe(engine::TypeBuilder<Heartbeat>& t) {
  t.field("monster", &Heartbeat::monster);
  t.field("heart", &Heartbeat::heart);
  t.field("breath", &Heartbeat::breath);
  t.field("near", &Heartbeat::near);
  t.field("far", &Heartbeat::far);
  t.field("rise", &Heartbeat::rise);
  t.field("fall", &Heartbeat::fall);
}

}  // namespace game
