// Tells a character's animator when the dialogue shows a line of his, so he
// gestures as he speaks: the animator's `parameter` is 1 while the panel is up
// with one of `speakers` as the name (the name in each language), else 0.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/forward.h"

namespace game {

class sc_dialog;

class TalkWhileSpeaking : public engine::Component {
 public:
  sc_dialog* dialog = nullptr;
  engine::Animator* animator = nullptr;
  std::vector<std::string> speakers;
  std::string parameter = "bicara";

  void update() override;

  static void describe(engine::TypeBuilder<TalkWhileSpeaking>& t);

 private:
  int shown_ = -1;
};

}  // namespace game
