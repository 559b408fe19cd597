/*
 * Simulates an advertising network with a list of delayed answers. Requests queue a callback, and
 * tick() counts the delays down in game time and runs the ones that are due, which hand out an
 * interstitial, build a banner or report a failure. A shown interstitial is a flag with a
 * countdown in real time, and its overlay is only the picture of that state, rebuilt when a new
 * scene loads. The object must be owned by a shared_ptr, because handles and close buttons hold
 * weak references to it.
 */
#include "platform/ads/ad_backend.h"

#include <utility>

#include "platform/ads/ad_widgets.h"
#include "platform/ads/banner_view.h"
#include "platform/ads/interstitial.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"

namespace engine {
namespace {
constexpr const char* kNoFill = "No fill.";
}

// Asked when an answer falls due, not when the request is made, so switching failure on also fails
// requests already waiting.
bool AdBackend::loads_fail() const { return fail_loads_ || engine_.settings().get("ads_fail_loads") == "1"; }

float AdBackend::load_seconds() const { return engine_.settings().get_float("ads_load_seconds", 1.f); }

// The delay is read now; changing the setting later does not move an answer already queued.
void AdBackend::after_delay(std::function<void()> answer) { pending_.push_back({load_seconds(), std::move(answer)}); }

void AdBackend::initialize(std::function<void()> on_complete) {
  // Answered in the next frame, like a network round trip that is already warm.
  pending_.push_back({0.f, [this, done = std::move(on_complete)] {
                        // A repeated call runs its own callback again but logs the event only
                        // once.
                        if (!initialized_) engine_.transcript().emit("ad", "initialised");
                        initialized_ = true;
                        if (done) done();
                      }});
}

void AdBackend::request_interstitial(const std::string& ad_unit_id, InterstitialAnswer answer) {
  after_delay([this, ad_unit_id, answer = std::move(answer)] {
    if (loads_fail()) {
      engine_.transcript().emit("ad", std::string("interstitial failed to load: ") + kNoFill);
      if (answer) answer(nullptr, kNoFill);
      return;
    }
    auto ad = std::make_shared<Interstitial>(ad_unit_id, weak_from_this());
    engine_.transcript().emit("ad", "interstitial loaded");
    if (answer) answer(ad, "");
  });
}

void AdBackend::request_banner(std::shared_ptr<BannerView> banner) {
  // The captured pointer keeps the banner alive until the answer. The serial ties the request to
  // its scene: asked for at serial 2 and answered after another load made it 3, the banner is
  // dropped.
  after_delay([this, banner = std::move(banner), serial = scene_serial_] {
    if (banner->destroyed() || serial != scene_serial_) return;
    if (loads_fail()) {
      engine_.transcript().emit("ad", std::string("banner failed to load: ") + kNoFill);
      return;
    }
    // Set even when there is no scene to build the banner in.
    banner->loaded_ = true;
    engine_.transcript().emit("ad", "banner loaded");
    if (Scene* scene = engine_.scene()) build_banner(*scene, *banner);
  });
}

void AdBackend::present_interstitial(const std::string& /*ad_unit_id*/) {
  // Only one interstitial is up at a time: a new one closes the old and starts its own full
  // countdown.
  if (open_) close_interstitial();
  open_ = true;
  open_remaining_ = engine_.settings().get_float("ads_show_seconds", 3.f);
  engine_.transcript().emit("ad", "interstitial shown");
  // Without a scene the interstitial still counts as open, and scene_loaded() gives it an overlay
  // if a scene arrives in time.
  if (Scene* scene = engine_.scene())
    overlay_ = build_interstitial_overlay(*scene, [weak = weak_from_this()] {
      if (auto self = weak.lock()) self->close_interstitial();
    });
}

void AdBackend::close_interstitial() {
  // The close button and the countdown can both end up here; the second call does nothing.
  if (!open_) return;
  open_ = false;
  if (overlay_ && !overlay_->destroyed()) overlay_->scene().destroy(*overlay_);
  overlay_ = nullptr;
  engine_.transcript().emit("ad", "interstitial closed");
}

void AdBackend::tick(float game_dt, float real_dt) {
  // Answers may make new requests: take the due ones out before running them.
  std::vector<std::function<void()>> due;
  for (auto& p : pending_) {
    // A 1 second load with ticks of 0.25 is answered on the fourth. While game time stands still
    // loads wait, but an initialisation, queued with 0, is still answered.
    p.remaining -= game_dt;
    if (p.remaining <= 0.f) due.push_back(std::move(p.answer));
  }
  // The same test as above, so exactly the entries whose answers were moved out are removed.
  std::erase_if(pending_, [](const Pending& p) { return p.remaining <= 0.f; });
  for (auto& answer : due) answer();

  if (open_) {
    // Real time, so a paused game does not hold the interstitial open. One shown by an answer
    // above already loses this frame's time.
    open_remaining_ -= real_dt;
    if (open_remaining_ <= 0.f) close_interstitial();
  }
}

void AdBackend::scene_loaded(Scene& scene) {
  ++scene_serial_;
  overlay_ = nullptr;  // went with the old scene
  // The countdown carries on where it was; only the overlay is new.
  if (open_)
    overlay_ = build_interstitial_overlay(scene, [weak = weak_from_this()] {
      if (auto self = weak.lock()) self->close_interstitial();
    });
}

}  // namespace engine
