#pragma once
// A persisted manager's section, written key by key in the order the manager sets them. 32-bit
// floats keep their written form ("0.1") and always show a decimal point.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/platform/json_number.h"

namespace loftwing::game {

using Json = nlohmann::ordered_json;

// Converts a value to the JSON the save file holds; lists become arrays.
inline Json ToSaveValue(float value) {
  return engine::JsonFloat(value);
}
inline Json ToSaveValue(double value) {
  return value;
}
inline Json ToSaveValue(bool value) {
  return value;
}
inline Json ToSaveValue(const std::string& value) {
  return value;
}
inline Json ToSaveValue(std::string_view value) {
  return std::string(value);
}
inline Json ToSaveValue(const char* value) {
  return std::string(value);
}
inline Json ToSaveValue(const Json& value) {
  return value;
}
template <class Integer>
requires(std::is_integral_v<Integer> && !std::is_same_v<Integer, bool>) Json
    ToSaveValue(Integer value) {
  return value;
}
template <class Element>
Json ToSaveValue(const std::vector<Element>& values) {
  Json array = Json::array();
  for (const auto& value : values)
    array.push_back(ToSaveValue(value));
  return array;
}

class SaveMap {
 public:
  template <class Value>
  SaveMap& Set(std::string_view key, const Value& value) {
    values_[std::string(key)] = ToSaveValue(value);
    return *this;
  }
  SaveMap& SetNull(std::string_view key) {
    values_[std::string(key)] = nullptr;
    return *this;
  }

  const Json& json() const { return values_; }

 private:
  Json values_ = Json::object();
};

}  // namespace loftwing::game
