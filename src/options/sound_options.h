// The player's volumes, applied to the sound device as soon as they change:
// master over everything, then effects, ambience and music, and voices.
#pragma once

#include "platform/core/service.h"

namespace engine {
class Engine;
}

namespace game {

class SoundOptions : public engine::Service {
 public:
  explicit SoundOptions(engine::Engine& engine) : engine_(engine) {}
  void begin_frame() override;

 private:
  engine::Engine& engine_;
  long applied_version_ = -1;
  const void* applied_device_ = nullptr;
};

// Adds the service; the volumes reach the device from the next frame on.
void install_sound_options(engine::Engine& engine);

}  // namespace game
