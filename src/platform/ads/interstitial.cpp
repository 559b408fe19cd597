/*
 * The one-time handle of a loaded interstitial, which asks the backend to present it.
 */
#include "platform/ads/interstitial.h"

#include "platform/ads/ad_backend.h"

namespace engine {

Interstitial::Interstitial(std::string ad_unit_id, std::weak_ptr<AdBackend> backend)
    : ad_unit_id_(std::move(ad_unit_id)), backend_(std::move(backend)) {}

bool Interstitial::can_show() const { return !shown_ && !destroyed_ && !backend_.expired(); }

void Interstitial::show() {
  if (!can_show()) return;
  // Set before presenting and never cleared, so a handle shows at most once.
  shown_ = true;
  // No null test is needed, as can_show() has just found the backend alive.
  backend_.lock()->present_interstitial(ad_unit_id_);
}

void Interstitial::destroy() { destroyed_ = true; }

}  // namespace engine
