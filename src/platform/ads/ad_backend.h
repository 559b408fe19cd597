// The simulated advertising network behind AdService and its handles. It
// answers load requests after a short delay of game time (or fails them, for
// tests: the setting "ads_fail_loads" = "1" or set_fail_loads), and puts shown
// advertisements on the screen through the UI of the current scene. Nothing
// here waits: the game goes on while an advertisement is up.
//
// Settings: "ads_load_seconds" (game seconds until a load is answered, 1),
// "ads_show_seconds" (real seconds an interstitial stays up, 3).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class BannerView;
class Engine;
class GameObject;
class Interstitial;
class Scene;

class AdBackend : public std::enable_shared_from_this<AdBackend> {
 public:
  // An empty error means success.
  using InterstitialAnswer = std::function<void(std::shared_ptr<Interstitial> ad, const std::string& error)>;

  explicit AdBackend(Engine& engine) : engine_(engine) {}

  void initialize(std::function<void()> on_complete);
  bool initialized() const { return initialized_; }
  void request_interstitial(const std::string& ad_unit_id, InterstitialAnswer answer);
  void request_banner(std::shared_ptr<BannerView> banner);

  void present_interstitial(const std::string& ad_unit_id);
  void close_interstitial();
  bool interstitial_open() const { return open_; }

  void set_fail_loads(bool fail) { fail_loads_ = fail; }
  bool loads_fail() const;

  // Once per frame: answers due requests, closes an interstitial whose time is up.
  void tick(float game_dt, float real_dt);
  // A new scene replaced the old one: the open interstitial moves over to it,
  // banners of the old scene are gone.
  void scene_loaded(Scene& scene);

 private:
  struct Pending {
    float remaining = 0.f;
    std::function<void()> answer;
  };
  void after_delay(std::function<void()> answer);
  float load_seconds() const;

  Engine& engine_;
  std::vector<Pending> pending_;
  bool initialized_ = false;
  bool fail_loads_ = false;
  bool open_ = false;
  float open_remaining_ = 0.f;
  GameObject* overlay_ = nullptr;  // in the current scene, while open
  int scene_serial_ = 0;           // counts scene loads, so a banner answered late stays out
};

}  // namespace engine
