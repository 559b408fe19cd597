/*
 * Fills a string table from a JSON file and answers lookups from it, turning text into a number
 * only when a float is asked for.
 */
#include "platform/core/settings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace engine {

void Settings::load_file(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(path + ": cannot open settings file");
  nlohmann::json j;
  try {
    in >> j;
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(path + ": " + e.what());
  }
  if (!j.is_object()) throw std::runtime_error(path + ": settings must be a JSON object");
  for (auto& [key, value] : j.items()) {
    // Strings are stored without their JSON quotes, other values as JSON text: true becomes
    // "true". A key already present is overwritten.
    if (value.is_string()) values_[key] = value.get<std::string>();
    else values_[key] = value.dump();
  }
}

std::string Settings::get(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

float Settings::get_float(const std::string& key, float fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  try {
    // Reads a leading number, so "1.5x" gives 1.5; text without one throws and yields the
    // fallback.
    return std::stof(it->second);
  } catch (...) {
    return fallback;
  }
}

}  // namespace engine
