/*
 * Reads typed values out of one save section. The constructor moves the JSON into a SaveMap that
 * is not changed afterwards, and the getters look their key up there. Numeric getters pass the
 * node through asNumber, which checks kind and range before any cast, so an unsuitable number
 * becomes a fallback instead of a wrapped value. The plain getters fall back silently, while the
 * ranged ones share Bounded, which logs what it refused.
 */
#include "game/framework/save/save_object.h"

#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

#include "game/framework/log/logger.h"

namespace loftwing::game {
namespace {

constexpr const char* kTag = "SaveManager";
constexpr std::size_t kShownValueLength = 40;

// Get returns a reference even for an absent key, so the null it hands out has to be a static that
// outlives the call.
const Json& nullNode() {
  static const Json node = nullptr;
  return node;
}

// The node as `Number` when it holds a JSON number of that kind within the type's range: a whole
// number for integers (2.0 reads as 2, 2.5 does not), any finite value for floats.
template <class Number>
std::optional<Number> asNumber(const Json& node) {
  if (!node.is_number())
    return std::nullopt;
  if constexpr (std::is_integral_v<Number>) {
    constexpr auto kMax = std::numeric_limits<Number>::max();
    constexpr auto kLowest = std::numeric_limits<Number>::lowest();
    // The JSON library also answers true to is_number_integer for unsigned values, so this test
    // comes first. Read as int64, a number above that type's maximum would turn negative. For
    // int32, 3000000000 exceeds 2147483647 and is refused.
    if (node.is_number_unsigned()) {
      const auto value = node.get<std::uint64_t>();
      return value <= static_cast<std::uint64_t>(kMax) ? std::optional(static_cast<Number>(value))
                                                       : std::nullopt;
    }
    if (node.is_number_integer()) {
      const auto value = node.get<std::int64_t>();
      return value >= kLowest && value <= kMax ? std::optional(static_cast<Number>(value))
                                               : std::nullopt;
    }
    // The bounds below use -lowest as the upper limit, which for an unsigned type would be 0 and
    // refuse everything.
    static_assert(std::is_signed_v<Number>);
    const double value = node.get<double>();
    // -kLowest (kMax + 1) is a power of two, so exact as a double, unlike kMax itself for 64 bits.
    const double lowest = static_cast<double>(kLowest);
    // The upper test is >= because -lowest is already one too many: for int32, 2147483647.0 passes
    // and 2147483648.0 does not. The checks must precede the cast, which is undefined for a value
    // out of range.
    if (!std::isfinite(value) || std::trunc(value) != value || value < lowest || value >= -lowest) {
      return std::nullopt;
    }
    return static_cast<Number>(value);
  } else {
    const double value = node.get<double>();
    // The comparison is done in double, so 1e39 is refused for a float before narrowing.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<Number>::max())
      return std::nullopt;
    return static_cast<Number>(value);
  }
}

template <class Number>
std::string describe(Number value) {
  if constexpr (std::is_integral_v<Number>) {
    return std::to_string(value);
  } else {
    // Floats go through the save file's own conversion, so a warning shows a limit in the form the
    // file uses.
    return ToSaveValue(value).dump();
  }
}

}  // namespace

// Values that are not a JSON object give an empty map, so each key then counts as missing.
SaveObject::SaveObject(Json values, std::string owner)
    : values_(SaveMap::FromJson(std::move(values))), owner_(std::move(owner)) {}

// The reference points into this object's map when the key exists, so it must not be kept longer
// than the SaveObject.
const Json& SaveObject::Get(std::string_view key) const {
  const Json* found = values_.Find(key);
  return found != nullptr ? *found : nullNode();
}

std::int32_t SaveObject::GetInt(std::string_view key, std::int32_t fallback) const {
  return asNumber<std::int32_t>(Get(key)).value_or(fallback);
}

std::int64_t SaveObject::GetLong(std::string_view key, std::int64_t fallback) const {
  return asNumber<std::int64_t>(Get(key)).value_or(fallback);
}

float SaveObject::GetFloat(std::string_view key, float fallback) const {
  return asNumber<float>(Get(key)).value_or(fallback);
}

double SaveObject::GetDouble(std::string_view key, double fallback) const {
  return asNumber<double>(Get(key)).value_or(fallback);
}

bool SaveObject::GetBool(std::string_view key, bool fallback) const {
  const Json& node = Get(key);
  return node.is_boolean() ? node.get<bool>() : fallback;
}

std::string SaveObject::GetString(std::string_view key, const std::string& fallback) const {
  const Json& node = Get(key);
  return node.is_string() ? node.get<std::string>() : fallback;
}

template <class Number>
Number SaveObject::Bounded(std::string_view key, Number start, SaveRange<Number> range) const {
  const Json* node = values_.Find(key);
  // Find is used instead of Get to tell a missing key from a stored null: the first becomes 0, the
  // second has no number and is refused. With range 0 to 10 and start 5, a missing key returns 0
  // without a warning, and a null returns 5 with one.
  const std::optional<Number> value = node != nullptr ? asNumber<Number>(*node) : Number{};
  if (value && *value >= range.min && *value <= range.max)
    return *value;
  std::string shown = node != nullptr ? node->dump() : "nothing";
  // A key may hold a whole list or record, so the log gets only the first 40 bytes of its text.
  if (shown.size() > kShownValueLength)
    shown = shown.substr(0, kShownValueLength) + "...";
  Logger::LogWarning(kTag, "Ignoring " + owner_ + (owner_.empty() ? "" : ".") + std::string(key) +
                               " = " + shown + ": expected " +
                               (std::is_integral_v<Number> ? "a whole number" : "a number") +
                               " from " + describe(range.min) + " to " + describe(range.max) +
                               "; using " + describe(start));
  return start;
}

std::int32_t SaveObject::GetInt(std::string_view key, std::int32_t start,
                                SaveRange<std::int32_t> range) const {
  return Bounded(key, start, range);
}

std::int64_t SaveObject::GetLong(std::string_view key, std::int64_t start,
                                 SaveRange<std::int64_t> range) const {
  return Bounded(key, start, range);
}

float SaveObject::GetFloat(std::string_view key, float start, SaveRange<float> range) const {
  return Bounded(key, start, range);
}

}  // namespace loftwing::game
