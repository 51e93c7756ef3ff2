#pragma once
// A section as read back from the save file, key by key. Each accessor reads only its own type: the
// integer ones take a JSON integer, or a number without a fraction, within their range; the float
// ones any finite JSON number within theirs. A missing key, or one of another type, reads as the
// accessor's fallback (the zero value unless given: 0, 0.0, false, empty text).

#include <cstdint>
#include <string>
#include <string_view>

#include "game/framework/save/save_map.h"

namespace loftwing::game {

// The values a manager can trust for one key, both ends included.
template <class Number>
struct SaveRange {
  Number min;
  Number max;
};

class SaveObject {
 public:
  // `owner` names the section, or the record inside it, in warnings ("level_manager").
  explicit SaveObject(Json values, std::string owner = {});

  bool Has(std::string_view key) const { return values_.Has(key); }
  std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
  std::int64_t GetLong(std::string_view key, std::int64_t fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  double GetDouble(std::string_view key, double fallback = 0.0) const;
  bool GetBool(std::string_view key, bool fallback = false) const;
  std::string GetString(std::string_view key, const std::string& fallback = {}) const;

  // For values the game relies on: the stored value when it has the accessor's type and lies in
  // `range`, else `start` with one warning naming the key. A missing key reads as 0 first, as
  // above, so it warns only when 0 is out of range.
  std::int32_t GetInt(std::string_view key, std::int32_t start,
                      SaveRange<std::int32_t> range) const;
  std::int64_t GetLong(std::string_view key, std::int64_t start,
                       SaveRange<std::int64_t> range) const;
  float GetFloat(std::string_view key, float start, SaveRange<float> range) const;

  // The raw node, for lists and records; null when absent.
  const Json& Get(std::string_view key) const;
  const std::string& owner() const { return owner_; }

 private:
  template <class Number>
  Number Bounded(std::string_view key, Number start, SaveRange<Number> range) const;

  SaveMap values_;
  std::string owner_;
};

}  // namespace loftwing::game
