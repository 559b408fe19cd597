// Assets shared by every scene: sprites, clips, materials, meshes, fonts.
//
// Each asset kind registers one loader that turns a name into the asset
// ("item_linggis" -> assets/sprites/item_linggis.png). Loaded assets are kept
// for the whole run; a name that cannot be loaded throws AssetError naming the
// kind, the name and the file tried.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>

namespace engine {

class Asset {
 public:
  virtual ~Asset() = default;
  std::string name;
};

class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class AssetLibrary {
 public:
  using Loader = std::function<std::unique_ptr<Asset>(const std::string& name)>;

  explicit AssetLibrary(std::string root = "assets") : root_(std::move(root)) {}
  const std::string& root() const { return root_; }
  void set_root(std::string root) { root_ = std::move(root); }
  // Runs that draw nothing (headless) set this: pictures are read for their
  // size only, never decoded.
  bool pictures_unseen = false;

  template <class T>
  void set_loader(std::function<std::unique_ptr<T>(const std::string&)> loader) {
    loaders_[typeid(T)] = [loader](const std::string& n) -> std::unique_ptr<Asset> { return loader(n); };
  }
  // Adds an asset made in code (a material created at run time, a test fixture).
  template <class T>
  T& add(std::unique_ptr<T> asset) {
    T& ref = *asset;
    cache_[typeid(T)][asset->name] = std::move(asset);
    return ref;
  }
  template <class T>
  T& get(const std::string& name) {
    return static_cast<T&>(get(typeid(T), name));
  }
  template <class T>
  bool can_load() const {
    return loaders_.count(typeid(T)) > 0;
  }
  Asset& get(std::type_index kind, const std::string& name);

 private:
  std::string root_;
  std::map<std::type_index, Loader> loaders_;
  std::map<std::type_index, std::map<std::string, std::unique_ptr<Asset>>> cache_;
};

}  // namespace engine
