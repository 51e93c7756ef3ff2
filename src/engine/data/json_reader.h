#pragma once
// Reads outside JSON (content files, packaged settings) value by value, each read knowing its key
// path, its type and its range. The first value that is missing, of the wrong type or out of range
// refuses the whole document with one line naming it:
//   "LevelData/LevelList: levelCount: expected an integer in [1, 1000], got -5"
// Reads after a failure give their fallbacks, so a loader reads straight through and checks `ok()`
// once at the end.

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/result.h"
#include "engine/data/json_name.h"

namespace loftwing::engine {

class JsonReader {
 public:
  // Reads `document`, which must outlive the reader and every reader made from it; `source` names
  // the file in the failure line.
  JsonReader(const nlohmann::json& document, std::string source);

  bool ok() const;
  // "source: path: reason" of the first failure; empty while ok.
  const std::string& error() const;
  // Refuses the document at this value, for rules that span values (a finish beyond the ground).
  void Fail(std::string_view reason) const;
  // Refuses this value as not being what was `expected` ("a colour \"#RRGGBB\""), showing it.
  void FailExpected(std::string_view expected) const;
  bool present() const { return node_ != nullptr; }
  // The value itself, null when absent, for handing a checked value on whole.
  const nlohmann::json* node() const { return node_; }

  // This value read on its own: its failures are its own and leave the document's reading going,
  // for files whose entries are kept or left out one by one.
  JsonReader Detached() const;

  // The member `key` of this object, absent when the object has none (or is itself absent).
  JsonReader Member(std::string_view key) const;
  // This array's items, refused unless there are `minCount` to `maxCount` of them; an absent array
  // is refused unless `minCount` is 0. None after a failure.
  std::vector<JsonReader> Items(std::size_t minCount, std::size_t maxCount) const;

  // This value, refused when absent or mistyped. Integers also come written as whole floats (3.0).
  std::int64_t AsInt(std::int64_t min, std::int64_t max) const;
  float AsFloat(float min, float max) const;
  bool AsBool() const;
  std::string AsString() const;
  // Three numbers, each in [min, max].
  glm::vec3 AsVec3(float min, float max) const;
  // This object (absent reads as an empty one unless `required`), refused when it is not one.
  JsonReader AsObject(bool required) const;
  template <class E, std::size_t N>
  E AsEnum(const std::array<JsonName<E>, N>& names, E fallback) const {
    std::array<std::string_view, N> spellings;
    for (std::size_t i = 0; i < N; ++i)
      spellings[i] = names[i].name;
    const std::optional<std::size_t> index = matchName(spellings);
    return index ? names[*index].value : fallback;
  }

  // Members. The Required forms refuse an absent member; the Optional ones give `fallback`.
  template <std::integral Int>
  Int RequiredInt(std::string_view key, Int min, Int max) const {
    return narrow<Int>(Member(key).AsInt(wide(min), wide(max)), min);
  }
  template <std::integral Int>
  Int OptionalInt(std::string_view key, Int min, Int max, Int fallback) const {
    const JsonReader member = Member(key);
    return member.present() ? narrow<Int>(member.AsInt(wide(min), wide(max)), fallback) : fallback;
  }
  float RequiredFloat(std::string_view key, float min, float max) const;
  float OptionalFloat(std::string_view key, float min, float max, float fallback) const;
  bool OptionalBool(std::string_view key, bool fallback) const;
  std::string RequiredString(std::string_view key) const;
  std::string OptionalString(std::string_view key, std::string fallback) const;
  glm::vec3 OptionalVec3(std::string_view key, float min, float max, glm::vec3 fallback) const;
  template <class E, std::size_t N>
  E RequiredEnum(std::string_view key, const std::array<JsonName<E>, N>& names) const {
    return Member(key).AsEnum(names, names[0].value);
  }
  template <class E, std::size_t N>
  E OptionalEnum(std::string_view key, const std::array<JsonName<E>, N>& names, E fallback) const {
    const JsonReader member = Member(key);
    return member.present() ? member.AsEnum(names, fallback) : fallback;
  }
  JsonReader RequiredObject(std::string_view key) const { return Member(key).AsObject(true); }
  JsonReader OptionalObject(std::string_view key) const { return Member(key).AsObject(false); }
  std::vector<JsonReader> RequiredArray(std::string_view key, std::size_t minCount,
                                        std::size_t maxCount) const {
    return Member(key).Items(minCount, maxCount);
  }
  std::vector<JsonReader> OptionalArray(std::string_view key, std::size_t maxCount) const {
    return Member(key).Items(0, maxCount);
  }

 private:
  struct State {
    std::string source;
    std::string error;
  };
  JsonReader(const nlohmann::json* node, std::string path, std::shared_ptr<State> state);

  // Refuses a value that is absent or not of `expected` ("a string", "an integer in [1, 9]").
  bool check(bool wellTyped, std::string_view expected) const;
  std::optional<std::size_t> matchName(std::span<const std::string_view> names) const;

  template <std::integral Int>
  static std::int64_t wide(Int value) {
    static_assert(sizeof(Int) < sizeof(std::int64_t) || std::is_signed_v<Int>,
                  "ranges are read as 64-bit signed integers");
    return static_cast<std::int64_t>(value);
  }
  // The range check has already kept the value within Int's; a failed read gives `fallback`.
  template <std::integral Int>
  Int narrow(std::int64_t value, Int fallback) const {
    return ok() ? static_cast<Int>(value) : fallback;
  }

  const nlohmann::json* node_;
  // The key path, "level.levelScreens[0].course"; empty for the document itself.
  std::string path_;
  std::shared_ptr<State> state_;
};

// The untyped step of ReadJson below: parse, read, then report the first failure.
Status ReadJsonDocument(std::string_view text, std::string source,
                        const std::function<void(JsonReader&)>& read);

// Parses `text` with the nesting limit and reads it with `read(JsonReader&)`: its result, or the
// first failure of the parse or the read, named after `source`.
template <class Read>
auto ReadJson(std::string_view text, std::string source, Read&& read)
    -> Result<std::invoke_result_t<Read&, JsonReader&>> {
  using Value = std::invoke_result_t<Read&, JsonReader&>;
  std::optional<Value> value;
  const Status status = ReadJsonDocument(text, std::move(source),
                                         [&](JsonReader& reader) { value.emplace(read(reader)); });
  if (!status)
    return Result<Value>::Fail(status.error());
  return Result<Value>::Ok(std::move(*value));
}

}  // namespace loftwing::engine
