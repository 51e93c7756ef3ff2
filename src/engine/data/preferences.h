#pragma once
// The key-value preference store: small flags and counters kept apart from the save file, in
// "preferences.json" of the data folder. Read at start, written on Save (the runtime saves when the
// app pauses or quits).

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/result.h"

namespace loftwing::engine {

class Preferences {
 public:
  static constexpr const char* kFileName = "preferences.json";

  explicit Preferences(const std::filesystem::path& dataFolder);

  int GetInt(const std::string& key, int fallback = 0) const;
  float GetFloat(const std::string& key, float fallback = 0.0f) const;
  std::string GetString(const std::string& key, const std::string& fallback = {}) const;
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);

  // Writes the store if anything changed since the last write.
  Status Save();

 private:
  void Load();

  std::filesystem::path path_;
  nlohmann::ordered_json values_ = nlohmann::ordered_json::object();
  bool dirty_ = false;
};

}  // namespace loftwing::engine
