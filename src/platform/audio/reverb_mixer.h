// The reverb the listener hears: each scene's zones mixed by where the
// listener stands, handed to the sound device after the late updates.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/reverb.h"
#include "platform/core/math.h"
#include "platform/core/service.h"

namespace engine {

class ReverbZone;
class Scene;

struct ReverbMix {
  ReverbParams params = EFX_REVERB_PRESET_GENERIC;
  float wet = 0.f;           // 0: no zone reaches here, the sound is dry
  std::string dominant;      // the preset with the largest share, "" when dry
};

// Smaller zones first take their weight; larger ones share what is left.
ReverbMix mix_reverb(const std::vector<const ReverbZone*>& zones, Vec3 listener);

class ReverbSystem : public Service {
 public:
  explicit ReverbSystem(Scene& scene) : scene_(scene) {}
  void late_step(float dt) override;
  const ReverbMix& current() const { return current_; }

 private:
  Scene& scene_;
  ReverbMix current_;
  bool sent_ = false;
};

}  // namespace engine
