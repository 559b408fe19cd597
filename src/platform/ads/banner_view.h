// A banner advertisement. It appears once its load has been answered and
// stays in the scene it was requested in (the stand-in drops it when that
// scene unloads); a banner whose load fails shows nothing.
#pragma once

#include <memory>
#include <string>

#include "platform/ads/ad_types.h"

namespace engine {

class AdBackend;

class BannerView : public std::enable_shared_from_this<BannerView> {
 public:
  BannerView(std::string ad_unit_id, AdSize size, AdPosition position, std::weak_ptr<AdBackend> backend);

  const std::string& ad_unit_id() const { return ad_unit_id_; }
  AdSize size() const { return size_; }
  AdPosition position() const { return position_; }

  // Requests an advertisement for the banner (the request carries nothing).
  void load();
  bool loaded() const { return loaded_; }
  void destroy() { destroyed_ = true; }
  bool destroyed() const { return destroyed_; }

 private:
  friend class AdBackend;
  std::string ad_unit_id_;
  AdSize size_;
  AdPosition position_;
  std::weak_ptr<AdBackend> backend_;
  bool loaded_ = false;
  bool destroyed_ = false;
};

}  // namespace engine
