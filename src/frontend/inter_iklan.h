// The interstitial advertisement controller of the touch edition: loads a
// full-screen advertisement at every game-scene start and shows it after a
// death and before the game-over panel. It never blocks the game.
#pragma once

#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/core/forward.h"
#include "platform/core/sequence.h"

namespace engine {
class Interstitial;  // an advertising-service interstitial handle
}

namespace game {

class inter_iklan : public engine::Component {
 public:
  // Shared by the whole run of an Engine: it outlives scene changes.
  static std::shared_ptr<engine::Interstitial>& shared_interstitial(engine::Engine& engine);
  std::string _adUnitId;  // a build setting

  void awake() override;  // initialises the advertising service

  void LoadInterstitialAd();
  void ShowInterstitialAd();

  static void describe(engine::TypeBuilder<inter_iklan>& t);

 private:
  const std::string& ad_unit_id();  // the scene's id, else the build setting
};

}  // namespace game
