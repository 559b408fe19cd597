/*
 * Builds the advertisements out of ordinary scene objects: a root with its own canvas, and images,
 * captions and a button below it. Both builders return the root, or null when the scene has no UI
 * system, so callers must accept null. The objects belong to the scene, and the interstitial's
 * only way back to its caller is the callback on its close button.
 */
#include "platform/ads/ad_widgets.h"

#include <string>
#include <utility>

#include "platform/ads/banner_view.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_system.h"

namespace engine {
namespace {

// Above every canvas of the game.
constexpr int kInterstitialOrder = 30000;
// Lower than the interstitial's order, so a banner stays beneath an open interstitial.
constexpr int kBannerOrder = 29000;

Label& add_caption(GameObject& object, const std::string& text, int size) {
  auto& label = object.add<Label>();
  label.text = text;
  label.font_size = size;
  label.bold = true;
  label.color = Color(1.f);
  label.horizontal_align = HorizontalAlign::center;
  label.vertical_align = VerticalAlign::middle;
  return label;
}

// Anchors and pivot share one point, so the rect keeps a fixed size and touches its parent at the
// matching point: with {1, 1} its top right corner lies on the parent's, and anchored_position
// then shifts it from there.
UiRect& add_rect(GameObject& object, Vec2 anchor, Vec2 size) {
  auto& rect = object.add<UiRect>();
  rect.anchor_min = rect.anchor_max = rect.pivot = anchor;
  rect.size_delta = size;
  return rect;
}

// Fractions of the parent's size, with y counted upward: top is {0.5, 1}, the middle of the upper
// edge.
Vec2 anchor_of(AdPosition position) {
  switch (position) {
    case AdPosition::top: return {0.5f, 1.f};
    case AdPosition::bottom: return {0.5f, 0.f};
    case AdPosition::top_left: return {0.f, 1.f};
    case AdPosition::top_right: return {1.f, 1.f};
    case AdPosition::bottom_left: return {0.f, 0.f};
    case AdPosition::bottom_right: return {1.f, 0.f};
  }
  // Reached only by a value outside the enum, as every named position returns above.
  return {1.f, 1.f};
}

}  // namespace

GameObject* build_interstitial_overlay(Scene& scene, std::function<void()> on_close) {
  if (!scene.system<UiSystem>()) return nullptr;
  auto& root = scene.create_object("ad_interstitial");
  root.add<Canvas>().sort_order = kInterstitialOrder;

  // The backdrop takes every pointer, so nothing of the game behind it reacts.
  auto& backdrop = scene.create_object("ad_backdrop", &root);
  backdrop.add<Image>().color = Color(0.06f, 0.06f, 0.09f, 1.f);

  auto& title = scene.create_object("ad_title", &root);
  add_caption(title, "ADVERTISEMENT", 72);

  auto& close = scene.create_object("ad_close", &root);
  // Pulled 20 units in from the corner, so the 90 unit square covers 20 to 110 units from the
  // right and top edges.
  add_rect(close, {1.f, 1.f}, {90.f, 90.f}).anchored_position = {-20.f, -20.f};
  close.add<Image>().color = Color(0.3f, 0.3f, 0.34f, 1.f);
  // The button only reports the press; removing the overlay is left to the callback.
  close.add<Button>().add_on_click(std::move(on_close));
  auto& cross = scene.create_object("ad_close_label", &close);
  add_caption(cross, "X", 48);
  return &root;
}

// Only reads the banner's position and size, so later changes to the handle do not reach the
// objects built here.
GameObject* build_banner(Scene& scene, const BannerView& banner) {
  if (!scene.system<UiSystem>()) return nullptr;
  auto& root = scene.create_object("ad_banner");
  root.add<Canvas>().sort_order = kBannerOrder;
  auto& strip = scene.create_object("ad_banner_strip", &root);
  const Vec2 anchor = anchor_of(banner.position());
  // A standard banner at the bottom is a 320 by 50 strip, centred on the lower edge.
  add_rect(strip, anchor, {banner.size().width, banner.size().height});
  auto& image = strip.add<Image>();
  image.color = Color(0.85f, 0.85f, 0.8f, 1.f);
  image.raycast_target = false;  // a stand-in banner leads nowhere; let taps through
  auto& caption = scene.create_object("ad_banner_label", &strip);
  // Dark text replaces the caption's default white, which would hardly show on the light strip.
  add_caption(caption, "ADVERTISEMENT", 22).color = Color(0.1f, 0.1f, 0.1f, 1.f);
  return &root;
}

}  // namespace engine
