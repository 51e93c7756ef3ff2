#include "game/framework/save/save_object.h"

#include <charconv>
#include <limits>

namespace loftwing::game {
namespace {

const Json& nullNode() {
  static const Json node = nullptr;
  return node;
}

// Numbers written as text (an older or hand-edited file) still read as numbers.
double asNumber(const Json& node) {
  if (node.is_number())
    return node.get<double>();
  if (node.is_boolean())
    return node.get<bool>() ? 1.0 : 0.0;
  if (node.is_string()) {
    const std::string& text = node.get_ref<const std::string&>();
    double value = 0.0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
    return parsed.ec == std::errc() ? value : 0.0;
  }
  return 0.0;
}

template <class Integer>
Integer asInteger(const Json& node) {
  if (node.is_number_integer()) {
    const auto wide = node.is_number_unsigned()
                          ? static_cast<long double>(node.get<std::uint64_t>())
                          : static_cast<long double>(node.get<std::int64_t>());
    if (wide > static_cast<long double>(std::numeric_limits<Integer>::max())) {
      return std::numeric_limits<Integer>::max();
    }
    if (wide < static_cast<long double>(std::numeric_limits<Integer>::lowest())) {
      return std::numeric_limits<Integer>::lowest();
    }
    return static_cast<Integer>(wide);
  }
  const double value = asNumber(node);
  if (!(value == value))
    return 0;
  if (value >= static_cast<double>(std::numeric_limits<Integer>::max())) {
    return std::numeric_limits<Integer>::max();
  }
  if (value <= static_cast<double>(std::numeric_limits<Integer>::lowest())) {
    return std::numeric_limits<Integer>::lowest();
  }
  return static_cast<Integer>(value);
}

}  // namespace

const Json& SaveObject::Get(std::string_view key) const {
  auto found = values_.find(key);
  return found != values_.end() ? *found : nullNode();
}

std::int32_t SaveObject::GetInt(std::string_view key) const {
  return asInteger<std::int32_t>(Get(key));
}

std::int64_t SaveObject::GetLong(std::string_view key) const {
  return asInteger<std::int64_t>(Get(key));
}

float SaveObject::GetFloat(std::string_view key) const {
  return static_cast<float>(asNumber(Get(key)));
}

double SaveObject::GetDouble(std::string_view key) const {
  return asNumber(Get(key));
}

bool SaveObject::GetBool(std::string_view key) const {
  const Json& node = Get(key);
  if (node.is_boolean())
    return node.get<bool>();
  if (node.is_string())
    return node.get_ref<const std::string&>() == "true";
  return asNumber(node) != 0.0;
}

std::string SaveObject::GetString(std::string_view key) const {
  const Json& node = Get(key);
  if (node.is_string())
    return node.get<std::string>();
  if (node.is_null())
    return {};
  return node.dump();
}

}  // namespace loftwing::game
