/*
 * A banner handle that passes itself to the backend when asked to load; if it is destroyed or the
 * backend is gone, load() does nothing.
 */
#include "platform/ads/banner_view.h"

#include "platform/ads/ad_backend.h"

namespace engine {

BannerView::BannerView(std::string ad_unit_id, AdSize size, AdPosition position, std::weak_ptr<AdBackend> backend)
    : ad_unit_id_(std::move(ad_unit_id)), size_(size), position_(position), backend_(std::move(backend)) {}

void BannerView::load() {
  if (destroyed_) return;
  // Needs a banner owned by a shared_ptr, as create_banner() makes it.
  if (auto backend = backend_.lock()) backend->request_banner(shared_from_this());
}

}  // namespace engine
