// Build settings: link addresses, ad-unit identifiers and tunables, read from
// one JSON file of string values (assets/settings.json) and overridable at run
// time. Unknown keys read as the default given by the caller.
#pragma once

#include <map>
#include <string>

namespace engine {

class Settings {
 public:
  // Loads a flat JSON object; throws std::runtime_error naming the file on a bad file.
  void load_file(const std::string& path);
  void set(const std::string& key, std::string value) { values_[key] = std::move(value); }
  std::string get(const std::string& key, const std::string& fallback = "") const;
  float get_float(const std::string& key, float fallback) const;
  bool has(const std::string& key) const { return values_.count(key) > 0; }

 private:
  std::map<std::string, std::string> values_;
};

}  // namespace engine
