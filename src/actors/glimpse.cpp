/*
 * Each frame either moves the figure along its run or watches the cue for its change from on to
 * off, which starts the one run. elapsed_ tells the two states apart: negative while waiting, zero
 * or more while running.
 */
#include "actors/glimpse.h"

#include "platform/audio/audio_source.h"
#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/core/type_registry.h"

namespace game {

void Glimpse::update() {
  if (elapsed_ >= 0.f) {
    elapsed_ += time().delta;
    // With 1.5 seconds, 0.75 elapsed gives t = 0.5, half of travel; a length of zero ends the run
    // at once.
    const float t = seconds > 0.f ? elapsed_ / seconds : 1.f;
    if (t >= 1.f) {
      elapsed_ = -1.f;
      if (figure) {
        figure->transform().set_position(from_);
        figure->set_active(false);
      }
    } else if (figure) {
      figure->transform().set_position(from_ + travel * t);
    }
    return;
  }
  if (done_ || !cue) return;
  const bool on = cue->active_in_hierarchy();
  // A cue that starts switched off must first be seen on.
  if (cue_was_on_ && !on) {
    done_ = true;
    elapsed_ = 0.f;
    if (figure) {
      from_ = figure->transform().position();
      figure->set_active(true);
    }
    if (stinger) stinger->play();
  }
  cue_was_on_ = on;
}

void Glimpse::describe(engine::TypeBuilder<Glimpse>& t) {
  t.field("cue", &Glimpse::cue);
  t.field("figure", &Glimpse::figure);
  t.field("stinger", &Glimpse::stinger);
  t.field("travel", &Glimpse::travel);
  t.field("seconds", &Glimpse::seconds);
}

}  // namespace game
