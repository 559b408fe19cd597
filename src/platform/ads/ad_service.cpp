/*
 * A thin front that passes requests to one shared AdBackend and drives its clock. Without
 * begin_frame() each frame no request is answered and no interstitial times out.
 */
#include "platform/ads/ad_service.h"

#include "platform/ads/banner_view.h"
#include "platform/core/engine.h"

namespace engine {

// The backend is made shared because it hands out weak references to itself.
AdService::AdService(Engine& engine) : engine_(engine), backend_(std::make_shared<AdBackend>(engine)) {}

void AdService::initialize(std::function<void()> on_complete) { backend_->initialize(std::move(on_complete)); }

void AdService::load_interstitial(const std::string& ad_unit_id, InterstitialAnswer answer) {
  backend_->request_interstitial(ad_unit_id, std::move(answer));
}

std::shared_ptr<BannerView> AdService::create_banner(const std::string& ad_unit_id, AdSize size,
                                                     AdPosition position) {
  return std::make_shared<BannerView>(ad_unit_id, size, position, backend_);
}

// Scaled time runs the load delays, unscaled time the interstitial's stay on screen.
void AdService::begin_frame() { backend_->tick(engine_.time().delta, engine_.time().unscaled_delta); }

}  // namespace engine
