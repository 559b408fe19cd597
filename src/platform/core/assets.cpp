/*
 * Serves assets by kind and name from a cache, running the kind's loader on the first request.
 */
#include "platform/core/assets.h"

namespace engine {

Asset& AssetLibrary::get(std::type_index kind, const std::string& name) {
  auto& bucket = cache_[kind];
  if (auto it = bucket.find(name); it != bucket.end()) return *it->second;
  auto loader = loaders_.find(kind);
  if (loader == loaders_.end())
    throw AssetError(std::string("no loader for assets of kind ") + kind.name() + " (asset '" + name + "')");
  std::unique_ptr<Asset> asset = loader->second(name);
  // Throwing before the cache is filled means a later request tries the loader again.
  if (!asset) throw AssetError("asset '" + name + "' could not be loaded");
  asset->name = name;
  Asset& ref = *asset;
  bucket[name] = std::move(asset);
  return ref;
}

}  // namespace engine
