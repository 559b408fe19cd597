/*
 * Initialises the advertising service on waking and requests the banner straight after, without
 * waiting for the service's callback. Where no such service exists, both steps do nothing.
 */
#include "frontend/banner_iklan.h"

#include "platform/ads/ad_service.h"
#include "platform/ads/banner_view.h"
#include "platform/core/engine.h"
#include "platform/core/type_registry.h"

namespace game {

void banner_iklan::awake() {
  auto* ads = engine().service<engine::AdService>();
  if (!ads) return;
  ads->initialize([] {});
  RequesttBanner();
}

void banner_iklan::RequesttBanner() {
  auto* ads = engine().service<engine::AdService>();
  if (!ads) return;
  // An id given by the scene wins; the setting fills only an empty one and is kept for later
  // requests.
  if (adUnitId.empty()) adUnitId = engine().settings().get("ad_unit_banner");
  bannerView = ads->create_banner(adUnitId, engine::AdSize::banner(), engine::AdPosition::top_right);
  bannerView->load();
}

void banner_iklan::describe(engine::TypeBuilder<banner_iklan>& t) {
  t.field("adUnitId", &banner_iklan::adUnitId);
}

}  // namespace game
