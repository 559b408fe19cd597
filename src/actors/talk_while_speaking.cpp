/*
 * Works out each frame whether an open dialogue carries one of the listed names and sends the
 * animator 1 or 0, but only when that answer differs from the last one sent.
 */
#include "actors/talk_while_speaking.h"

#include <algorithm>

#include "dialogue/sc_dialog.h"
#include "platform/anim/animator.h"
#include "platform/core/type_registry.h"

namespace game {

void TalkWhileSpeaking::update() {
  if (!animator) return;
  const bool named = dialog && std::find(speakers.begin(), speakers.end(), dialog->nama_orangnya) != speakers.end();
  const int speaking = named && dialog->ada_dialog ? 1 : 0;
  // shown_ starts at -1, so the first answer is sent even when it is 0.
  if (speaking == shown_) return;
  shown_ = speaking;
  animator->set_int(parameter, speaking);
}

void TalkWhileSpeaking::describe(engine::TypeBuilder<TalkWhileSpeaking>& t) {
  t.field("dialog", &TalkWhileSpeaking::dialog);
  t.field("animator", &TalkWhileSpeaking::animator);
  t.field("speakers", &TalkWhileSpeaking::speakers);
  t.field("parameter", &TalkWhileSpeaking::parameter);
}

}  // namespace game
