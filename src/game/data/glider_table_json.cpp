#include "game/data/glider_table_json.h"

#include <array>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "engine/data/json_number.h"

namespace loftwing::game {
namespace {

using nlohmann::json;
using Levels = std::vector<LevelGliderData>;

constexpr const char* kTableKey = "levelGliderDatas";
constexpr std::size_t kUpgradesPerStage = 5;
constexpr float kMaxStallAngle = 90.0f;

struct FlightValue {
  const char* key;
  float GliderPartItemSO::*field;
};
constexpr std::array<FlightValue, 7> kFlightValues = {{
    {"mass", &GliderPartItemSO::mass},
    {"drag", &GliderPartItemSO::drag},
    {"liftCoefficient", &GliderPartItemSO::liftCoefficient},
    {"maxLiftForce", &GliderPartItemSO::maxLiftForce},
    {"stallAngle", &GliderPartItemSO::stallAngle},
    {"launchForce", &GliderPartItemSO::launchForce},
    {"pseudoGravityMultiplier", &GliderPartItemSO::pseudoGravityMultiplier},
}};

// A broken entry; caught below and reported with the path of the value at fault.
struct EntryError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::string typeName(const json& node) {
  return node.is_null() ? "null" : node.type_name();
}

const json& member(const json& object, const char* key, const std::string& where) {
  if (!object.is_object())
    throw EntryError(where + ": must be an object, found " + typeName(object));
  auto found = object.find(key);
  if (found == object.end())
    throw EntryError(where + "." + key + ": missing");
  return *found;
}

int readInteger(const json& object, const char* key, const std::string& where) {
  const json& node = member(object, key, where);
  if (!node.is_number_integer())
    throw EntryError(where + "." + key + ": must be a whole number, found " + node.dump());
  const bool fits = node.is_number_unsigned()
                        ? node.get<std::uint64_t>() <= std::numeric_limits<int>::max()
                        : node.get<std::int64_t>() >= std::numeric_limits<int>::min();
  if (!fits)
    throw EntryError(where + "." + key + ": " + node.dump() + " is out of range");
  return node.get<int>();
}

float readNumber(const json& object, const char* key, const std::string& where) {
  const json& node = member(object, key, where);
  if (!node.is_number())
    throw EntryError(where + "." + key + ": must be a number, found " + typeName(node));
  const auto value = static_cast<float>(node.get<double>());
  if (!std::isfinite(value))
    throw EntryError(where + "." + key + ": " + node.dump() + " is out of range");
  return value;
}

const json& readArray(const json& object, const char* key, const std::string& where) {
  const json& node = member(object, key, where);
  if (!node.is_array())
    throw EntryError(where + "." + key + ": must be an array, found " + typeName(node));
  return node;
}

GliderPartProgression readStage(const json& node, const std::string& where) {
  GliderPartProgression stage;
  stage.partIndex = readInteger(node, "partIndex", where);
  const json& name = member(node, "gliderPartName", where);
  const std::optional<GliderPartName> parsed =
      name.is_string() ? ParseGliderPartName(name.get<std::string>()) : std::nullopt;
  if (!parsed) {
    throw EntryError(where + ".gliderPartName: " + name.dump() +
                     " is not a GliderPartName (names are case-sensitive, as in \"LeftWing\")");
  }
  stage.gliderPartName = *parsed;
  const json& upgrades = readArray(node, "upgrades", where);
  for (std::size_t k = 0; k < upgrades.size(); ++k) {
    const std::string at = where + ".upgrades[" + std::to_string(k) + "]";
    GliderPartItemSO& item = stage.upgrades.emplace_back();
    item.gliderPartName = stage.gliderPartName;
    for (const FlightValue& value : kFlightValues)
      item.*value.field = readNumber(upgrades[k], value.key, at);
  }
  return stage;
}

Levels readLevels(const json& array, const std::string& prefix) {
  Levels levels;
  for (std::size_t i = 0; i < array.size(); ++i) {
    const std::string where = prefix + "[" + std::to_string(i) + "]";
    LevelGliderData& level = levels.emplace_back();
    level.levelIndex = readInteger(array[i], "levelIndex", where);
    level.maxSpeed = readNumber(array[i], "maxSpeed", where);
    const json& parts = readArray(array[i], "parts", where);
    for (std::size_t j = 0; j < parts.size(); ++j)
      level.parts.push_back(readStage(parts[j], where + ".parts[" + std::to_string(j) + "]"));
  }
  return levels;
}

std::string stageRule(const GliderPartProgression& stage) {
  if (stage.upgrades.size() != kUpgradesPerStage) {
    return "has " + std::to_string(stage.upgrades.size()) + " upgrades; every stage needs " +
           std::to_string(kUpgradesPerStage);
  }
  for (std::size_t k = 0; k < stage.upgrades.size(); ++k) {
    const GliderPartItemSO& item = stage.upgrades[k];
    const std::string step = "upgrade " + std::to_string(k + 1) + ": ";
    for (const FlightValue& value : kFlightValues) {
      if (item.*value.field < 0.0f)
        return step + value.key + " is negative";
    }
    if (item.mass <= 0.0f)
      return step + "mass must be above 0";
    if (item.stallAngle > kMaxStallAngle)
      return step + "stallAngle is above 90 degrees";
  }
  return {};
}

std::string levelRule(const LevelGliderData& level) {
  if (level.levelIndex < 1)
    return "levelIndex must be 1 or more";
  if (!(level.maxSpeed > 0.0f))
    return "maxSpeed must be above 0";
  if (level.parts.empty())
    return "has no stages";
  std::set<int> numbers;
  for (const GliderPartProgression& stage : level.parts) {
    if (!numbers.insert(stage.partIndex).second)
      return "stage " + std::to_string(stage.partIndex) + " is listed twice";
    if (std::string broken = stageRule(stage); !broken.empty())
      return "stage " + std::to_string(stage.partIndex) + " " + broken;
  }
  // The glider walks its stages 1, 2, 3... in turn; a missing number ends its evolution there.
  const int expected = static_cast<int>(numbers.size());
  if (*numbers.begin() != 1 || *numbers.rbegin() != expected)
    return "stages must be numbered 1 to " + std::to_string(expected) + " without gaps";
  return {};
}

nlohmann::ordered_json writeLevel(const LevelGliderData& level) {
  nlohmann::ordered_json parts = nlohmann::ordered_json::array();
  for (const GliderPartProgression& stage : level.parts) {
    nlohmann::ordered_json upgrades = nlohmann::ordered_json::array();
    for (const GliderPartItemSO& item : stage.upgrades) {
      nlohmann::ordered_json values = nlohmann::ordered_json::object();
      for (const FlightValue& value : kFlightValues)
        values[value.key] = engine::JsonFloat(item.*value.field);
      upgrades.push_back(std::move(values));
    }
    parts.push_back({{"partIndex", stage.partIndex},
                     {"gliderPartName", std::string(Name(stage.gliderPartName))},
                     {"upgrades", std::move(upgrades)}});
  }
  return nlohmann::ordered_json{{"levelIndex", level.levelIndex},
                                {"maxSpeed", engine::JsonFloat(level.maxSpeed)},
                                {"parts", std::move(parts)}};
}

}  // namespace

engine::Result<Levels> ParseGliderPartData(std::string_view text) {
  try {
    const json parsed = json::parse(text);
    if (parsed.is_null() || (parsed.is_array() && parsed.empty()))
      return engine::Result<Levels>::Fail("JSON content is empty or invalid.");
    if (!parsed.is_array())
      throw EntryError("the file must hold an array of levels, found " + typeName(parsed));
    return engine::Result<Levels>::Ok(readLevels(parsed, ""));
  } catch (const std::exception& error) {
    return engine::Result<Levels>::Fail(std::string("Failed to parse JSON:\n") + error.what());
  }
}

engine::Status ValidateGliderTable(const Levels& levels) {
  std::set<int> numbers;
  for (const LevelGliderData& level : levels) {
    const std::string name = "level " + std::to_string(level.levelIndex);
    if (std::string broken = levelRule(level); !broken.empty())
      return engine::Status::Fail(name + ": " + broken);
    if (!numbers.insert(level.levelIndex).second)
      return engine::Status::Fail(name + " is listed twice");
  }
  return engine::Status::Ok();
}

std::string WriteGliderTable(const Levels& levels) {
  nlohmann::ordered_json array = nlohmann::ordered_json::array();
  for (const LevelGliderData& level : levels)
    array.push_back(writeLevel(level));
  return nlohmann::ordered_json{{kTableKey, std::move(array)}}.dump(2) + "\n";
}

engine::Result<Levels> ReadGliderTable(std::string_view text) {
  Levels levels;
  try {
    const json parsed = json::parse(text);
    levels = readLevels(readArray(parsed, kTableKey, "table"), kTableKey);
  } catch (const std::exception& error) {
    return engine::Result<Levels>::Fail(error.what());
  }
  if (engine::Status valid = ValidateGliderTable(levels); !valid)
    return engine::Result<Levels>::Fail(valid.error());
  return engine::Result<Levels>::Ok(std::move(levels));
}

}  // namespace loftwing::game
