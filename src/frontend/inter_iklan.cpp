#include "frontend/inter_iklan.h"

#include "platform/ads/ad_service.h"
#include "platform/ads/interstitial.h"
#include "platform/core/engine.h"
#include "platform/store/store.h"
#include "progress/progress_keys.h"

namespace game {
namespace {
constexpr const char* kNotReady = "Interstitial ad is not ready yet.";
}

// The id is a build setting unless the scene gives one; a load may be asked
// for before this component has woken (the player controller asks at its own
// creation), so it is resolved at first use.
const std::string& inter_iklan::ad_unit_id() {
  if (_adUnitId.empty()) _adUnitId = engine().settings().get("ad_unit_interstitial");
  return _adUnitId;
}

void inter_iklan::awake() {
  ad_unit_id();
  if (auto* ads = engine().service<engine::AdService>()) ads->initialize([] {});
}

void inter_iklan::LoadInterstitialAd() {
  if (_interstitialAd) {
    _interstitialAd->destroy();
    _interstitialAd.reset();
  }
  auto* ads = engine().service<engine::AdService>();
  if (!ads) return;
  // The answer may come after this scene is gone: it touches only the shared
  // handle and the engine, never this component.
  engine::Engine* game_engine = &engine();
  ads->load_interstitial(ad_unit_id(), [game_engine](std::shared_ptr<engine::Interstitial> ad,
                                                     const std::string& error) {
    if (!ad || !error.empty()) {
      game_engine->log("interstitial ad failed to load an ad with error : " + error);
      return;
    }
    // An answer to an older request may still arrive after a newer one.
    if (_interstitialAd && _interstitialAd != ad) _interstitialAd->destroy();
    _interstitialAd = std::move(ad);
  });
}

void inter_iklan::ShowInterstitialAd() {
  if (!_interstitialAd || !_interstitialAd->can_show()) {
    engine().log(kNotReady);
    engine().transcript().emit("ad", kNotReady);
    return;
  }
  engine::Store& store = engine().store();
  const int shown = store.get_int(progress::key::jumlah_iklan_inter);
  _interstitialAd->show();
  store.set_int(progress::key::jumlah_iklan_inter, shown + 1);
}

}  // namespace game
