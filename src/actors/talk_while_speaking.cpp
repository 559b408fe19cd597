#include "actors/talk_while_speaking.h"

#include <algorithm>

#include "dialogue/sc_dialog.h"
#include "platform/anim/animator.h"

namespace game {

void TalkWhileSpeaking::update() {
  if (!animator) return;
  const bool named = dialog && std::find(speakers.begin(), speakers.end(), dialog->nama_orangnya) != speakers.end();
  const int speaking = named && dialog->ada_dialog ? 1 : 0;
  if (speaking == shown_) return;
  shown_ = speaking;
  animator->set_int(parameter, speaking);
}

}  // namespace game
