#include "game/progression/powerup_model.h"

#include <limits>

namespace loftwing::game {
namespace {

constexpr int kPowerupTypeCount = 4;

// Reads one field into `out` when it is present and not null; false when it has the wrong type.
bool readBool(const Json& node, const char* key, bool& out) {
  auto found = node.find(key);
  if (found == node.end() || found->is_null())
    return true;
  if (!found->is_boolean())
    return false;
  out = found->get<bool>();
  return true;
}

template <class Integer>
bool readInteger(const Json& node, const char* key, Integer& out) {
  auto found = node.find(key);
  if (found == node.end() || found->is_null())
    return true;
  if (!found->is_number_integer())
    return false;
  constexpr auto kMax = std::numeric_limits<Integer>::max();
  if (found->is_number_unsigned()) {
    const auto value = found->template get<std::uint64_t>();
    if (value > static_cast<std::uint64_t>(kMax))
      return false;
    out = static_cast<Integer>(value);
    return true;
  }
  const auto value = found->template get<std::int64_t>();
  if (value < std::numeric_limits<Integer>::lowest() || value > kMax)
    return false;
  out = static_cast<Integer>(value);
  return true;
}

}  // namespace

Json ToSaveRecord(const PowerupModel& model) {
  Json record = Json::object();
  record["title"] = model.title;
  record["type"] = static_cast<int>(model.type);
  record["unlocked"] = model.unlocked;
  record["level"] = model.level;
  record["localLevel"] = model.localLevel;
  record["priceInCoins"] = model.priceInCoins;
  record["disabledForLevel"] = model.disabledForLevel;
  record["containerColor"] = nullptr;
  record["addedPartCount"] = model.addedPartCount;
  return record;
}

std::optional<PowerupModel> PowerupModelFromRecord(const Json& node,
                                                   const PowerupModel& configured) {
  if (!node.is_object())
    return std::nullopt;
  PowerupModel model = configured;
  auto found = node.find("title");
  if (found != node.end() && !found->is_null()) {
    if (!found->is_string())
      return std::nullopt;
    model.title = found->get<std::string>();
  }
  auto type = static_cast<int>(model.type);
  const bool read = readInteger(node, "type", type) && type >= 0 && type < kPowerupTypeCount &&
                    readBool(node, "unlocked", model.unlocked) &&
                    readInteger(node, "level", model.level) &&
                    readInteger(node, "localLevel", model.localLevel) &&
                    readInteger(node, "priceInCoins", model.priceInCoins) &&
                    readBool(node, "disabledForLevel", model.disabledForLevel) &&
                    readInteger(node, "addedPartCount", model.addedPartCount);
  if (!read)
    return std::nullopt;
  model.type = static_cast<PowerupType>(type);
  return model;
}

}  // namespace loftwing::game
