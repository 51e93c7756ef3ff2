#pragma once
// A section as read back from the save file, key by key. A missing key, or one of another type,
// reads as the accessor's zero value (0, 0.0, false, empty text).

#include <cstdint>
#include <string>
#include <string_view>

#include "game/framework/save/save_map.h"

namespace loftwing::game {

class SaveObject {
 public:
  explicit SaveObject(Json values) : values_(std::move(values)) {}

  bool Has(std::string_view key) const { return values_.contains(key); }
  std::int32_t GetInt(std::string_view key) const;
  std::int64_t GetLong(std::string_view key) const;
  float GetFloat(std::string_view key) const;
  double GetDouble(std::string_view key) const;
  bool GetBool(std::string_view key) const;
  std::string GetString(std::string_view key) const;
  // The raw node, for lists and records; null when absent.
  const Json& Get(std::string_view key) const;

  const Json& json() const { return values_; }

 private:
  Json values_;
};

}  // namespace loftwing::game
