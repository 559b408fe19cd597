// A full-screen advertisement handed out by the AdService once it has loaded.
// The handle may outlive scenes and even the service: once the service is
// gone it simply can no longer be shown.
#pragma once

#include <memory>
#include <string>

namespace engine {

class AdBackend;

class Interstitial {
 public:
  Interstitial(std::string ad_unit_id, std::weak_ptr<AdBackend> backend);

  const std::string& ad_unit_id() const { return ad_unit_id_; }
  // Loaded, not shown yet, not destroyed, and the service still runs.
  bool can_show() const;
  // Covers the screen until it closes itself or its close control is pressed.
  // The game keeps running underneath. Does nothing unless can_show().
  void show();
  void destroy();
  bool shown() const { return shown_; }
  bool destroyed() const { return destroyed_; }

 private:
  std::string ad_unit_id_;
  std::weak_ptr<AdBackend> backend_;
  bool shown_ = false;
  bool destroyed_ = false;
};

}  // namespace engine
