// The advertising service of the touch edition: a stand-in for a mobile
// advertising SDK with its shape (initialise, load an interstitial and answer
// later, ask whether it can show, show, destroy; banners) and a simulated
// network behind it (ad_backend.h). Engine-wide: find it with
// engine.service<AdService>(). Every event goes to the transcript as kind "ad".
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ads/ad_backend.h"
#include "platform/ads/ad_types.h"
#include "platform/core/service.h"

namespace engine {

class BannerView;
class Engine;
class Interstitial;
class Scene;

class AdService : public Service {
 public:
  using InterstitialAnswer = AdBackend::InterstitialAnswer;

  explicit AdService(Engine& engine);

  // The completion runs in a later frame; the result carries nothing.
  void initialize(std::function<void()> on_complete = {});
  bool initialized() const { return backend_->initialized(); }
  // Answers after a short delay of game time with an interstitial, or with
  // null and an error text.
  void load_interstitial(const std::string& ad_unit_id, InterstitialAnswer answer);
  // A banner to load(); it shows once its load has been answered.
  std::shared_ptr<BannerView> create_banner(const std::string& ad_unit_id, AdSize size, AdPosition position);

  bool interstitial_open() const { return backend_->interstitial_open(); }
  void close_interstitial() { backend_->close_interstitial(); }
  // Tests: every later load fails (as does the setting "ads_fail_loads" = "1").
  void set_fail_loads(bool fail) { backend_->set_fail_loads(fail); }

  void begin_frame() override;
  void scene_loaded(Scene& scene) { backend_->scene_loaded(scene); }

 private:
  Engine& engine_;
  std::shared_ptr<AdBackend> backend_;  // handles keep a weak reference to it
};

}  // namespace engine
