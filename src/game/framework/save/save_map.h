#pragma once
// A persisted manager's section, written key by key in the order the manager sets them. 32-bit
// floats keep their written form ("0.1") and always show a decimal point. Keys are looked up
// through an index, so a section of many keys (one per list entry) builds in linear time.

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/data/json_number.h"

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
  using Entry = std::pair<std::string, Json>;

  // The members of a JSON object, in their order; empty for anything else.
  static SaveMap FromJson(Json object);

  // Setting a key again replaces its value and keeps its first position.
  template <class Value>
  SaveMap& Set(std::string_view key, const Value& value) {
    return Put(key, ToSaveValue(value));
  }
  SaveMap& SetNull(std::string_view key) { return Put(key, nullptr); }
  SaveMap& Put(std::string_view key, Json value);

  // The value under `key`, or nullptr.
  const Json* Find(std::string_view key) const;
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  std::size_t size() const { return entries_.size(); }
  std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
  std::vector<Entry>::const_iterator end() const { return entries_.end(); }

  // The section as a JSON object, keys in the order they were first set.
  Json json() const;

 private:
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const {
      return std::hash<std::string_view>{}(key);
    }
  };

  std::vector<Entry> entries_;
  std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>> index_;
};

}  // namespace loftwing::game
