// The on-screen look of the advertising stand-in, made of UI objects in a
// scene: a full-screen interstitial plainly marked "ADVERTISEMENT" with a
// close control ("ad_close"), and banners. Scenes without a UI system get
// nothing (headless tests that never installed the UI).
#pragma once

#include <functional>

namespace engine {

class BannerView;
class GameObject;
class Scene;

// The root object of the overlay, or null without a UI system.
GameObject* build_interstitial_overlay(Scene& scene, std::function<void()> on_close);
GameObject* build_banner(Scene& scene, const BannerView& banner);

}  // namespace engine
