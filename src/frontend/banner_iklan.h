// The banner advertisement of the touch edition: requests a standard banner in
// the top-right corner of the scene it sits in; the game never hides it.
#pragma once

#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/core/forward.h"
#include "platform/core/sequence.h"

namespace engine {
class BannerView;  // an advertising-service banner handle (platform/ads)
}

namespace game {

class banner_iklan : public engine::Component {
 public:
  std::string adUnitId;  // a build setting
  std::shared_ptr<engine::BannerView> bannerView;

  void awake() override;

  void RequesttBanner();

  static void describe(engine::TypeBuilder<banner_iklan>& t);
};

}  // namespace game
