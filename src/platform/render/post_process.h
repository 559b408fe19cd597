// The post-processing stack's settings and the camera layer that applies them.
// A profile is made by name in code (scenes name it; every name gives its own
// shared profile with neutral values). Its automatic exposure holds the
// exposure compensation, a multiplier of the image's light (1 leaves it as it
// is), which the brightness slider sets. The PostProcessLayer on a camera
// applies its profile, times the player's brightness option, as one
// full-screen pass, skipped while the product is neutral.
#pragma once

#include <memory>

#include "platform/core/assets.h"
#include "platform/render/image_effect.h"

namespace engine {

class AutoExposure {
 public:
  bool enabled = true;
  float compensation = 1.f;
};

class PostProcessProfile : public Asset {
 public:
  AutoExposure auto_exposure;
  AutoExposure* exposure() { return &auto_exposure; }
};

class PostProcessLayer : public ImageEffect {
 public:
  PostProcessProfile* profile = nullptr;

  void render_image(EffectContext& context) override;
  bool draws_image() const override;
  Material* pass_material() override { return exposure_material(); }
  // The light multiplier drawn: the profile's compensation times the player's brightness.
  float exposure() const;
  // The material of the exposure pass, made on first use.
  Material* exposure_material();

  template <class Table>
  static void describe(Table& t) {
    t.field("profile", &PostProcessLayer::profile);
  }

 private:
  std::unique_ptr<Material> material_;
};

}  // namespace engine
