/*
 * Turns glider tables from JSON text into LevelGliderData and back. The two readers take different
 * shapes, a bare array of levels or an object holding them under one key, but share readLevels,
 * which checks values one at a time. Rules that span several values, such as numbering and upgrade
 * counts, sit in ValidateGliderTable. ReadGliderTable runs both steps, while ParseGliderPartData
 * runs only the first, so its callers must validate before relying on those rules. Reading and
 * writing loop over the same kFlightValues table, which keeps their keys in step.
 */
#include "game/data/glider_table_json.h"

#include <array>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/data/json_number.h"
#include "engine/data/json_read.h"
#include "engine/data/json_reader.h"

namespace loftwing::game {
namespace {

using engine::JsonReader;
using nlohmann::json;
using Levels = std::vector<LevelGliderData>;

constexpr const char* kTableKey = "levelGliderDatas";
constexpr std::size_t kUpgradesPerStage = 5;
// Read up to this many, so that a stage with a few too many is reported by its count below.
constexpr std::size_t kMaxUpgradesRead = 20;
constexpr int kMaxLevels = 1000;
// One stage per part name.
constexpr int kMaxStages = static_cast<int>(kGliderPartNames.size());
constexpr float kMinTopSpeed = 1.0f;
constexpr float kMaxTopSpeed = 500.0f;

// Ties a JSON key to the member it fills, through a pointer to member. The range applies on
// reading; writing uses just the key and the field.
struct FlightValue {
  const char* key;
  float GliderPartItemSO::*field;
  float min;
  float max;
};
// Wide enough for any tuning, narrow enough to keep the flight model's forces finite.
constexpr std::array<FlightValue, 7> kFlightValues = {{
    {"mass", &GliderPartItemSO::mass, 0.01f, 1000.0f},
    {"drag", &GliderPartItemSO::drag, 0.0f, 10.0f},
    {"liftCoefficient", &GliderPartItemSO::liftCoefficient, 0.0f, 100.0f},
    {"maxLiftForce", &GliderPartItemSO::maxLiftForce, 0.0f, 10000.0f},
    {"stallAngle", &GliderPartItemSO::stallAngle, 0.0f, 90.0f},
    {"launchForce", &GliderPartItemSO::launchForce, 0.0f, 10000.0f},
    {"pseudoGravityMultiplier", &GliderPartItemSO::pseudoGravityMultiplier, 0.0f, 100.0f},
}};

// Returns a stage even when a value was bad: the reader keeps the error, and the caller has to
// test it before using the result. Duplicate or missing stage numbers pass here and are caught by
// levelRule.
GliderPartProgression readStage(const JsonReader& node) {
  GliderPartProgression stage;
  stage.partIndex = node.RequiredInt("partIndex", 1, kMaxStages);
  stage.gliderPartName = node.RequiredEnum("gliderPartName", kGliderPartNames);
  for (const JsonReader& upgrade : node.RequiredArray("upgrades", 0, kMaxUpgradesRead)) {
    GliderPartItemSO& item = stage.upgrades.emplace_back();
    // The JSON names the part once per stage, so each upgrade copies it from there; writeLevel
    // likewise writes it for the stage alone.
    item.gliderPartName = stage.gliderPartName;
    for (const FlightValue& value : kFlightValues)
      item.*value.field = upgrade.RequiredFloat(value.key, value.min, value.max);
  }
  return stage;
}

Levels readLevels(const std::vector<JsonReader>& items) {
  Levels levels;
  for (const JsonReader& item : items) {
    LevelGliderData& level = levels.emplace_back();
    level.levelIndex = item.RequiredInt("levelIndex", 1, kMaxLevels);
    level.maxSpeed = item.RequiredFloat("maxSpeed", kMinTopSpeed, kMaxTopSpeed);
    for (const JsonReader& stage : item.RequiredArray("parts", 0, kMaxStages))
      level.parts.push_back(readStage(stage));
  }
  return levels;
}

// Gives the broken rule as the tail of a sentence, or an empty string when the rule holds. The
// callers put the names in front: "level 3: stage 2 has 4 upgrades; every stage needs 5".
std::string stageRule(const GliderPartProgression& stage) {
  if (stage.upgrades.size() != kUpgradesPerStage) {
    return "has " + std::to_string(stage.upgrades.size()) + " upgrades; every stage needs " +
           std::to_string(kUpgradesPerStage);
  }
  return {};
}

std::string levelRule(const LevelGliderData& level) {
  // Has to come first: the set below would stay empty, and dereferencing its begin() is undefined.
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
  // The set is sorted and free of duplicates, so lowest 1 and highest n for n entries rule out
  // gaps: 1, 2, 4 has three entries but ends in 4 and fails. Listing order is free, so 2, 1, 3
  // passes.
  if (*numbers.begin() != 1 || *numbers.rbegin() != expected)
    return "stages must be numbered 1 to " + std::to_string(expected) + " without gaps";
  return {};
}

nlohmann::ordered_json writeLevel(const LevelGliderData& level) {
  // Made an array explicitly, so that a level without stages writes `[]` and not null.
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

engine::Result<Levels> ParseGliderPartData(std::string_view text, std::string source) {
  using Parsed = engine::Result<Levels>;
  engine::Result<json> document = engine::ParseJson(text);
  if (!document)
    return Parsed::Fail("Failed to parse JSON:\n" + source + ": " + document.error());
  const json& root = document.value();
  if (root.is_null() || (root.is_array() && root.empty()))
    return Parsed::Fail("JSON content is empty or invalid.");
  const JsonReader reader(root, std::move(source));
  Levels levels = readLevels(reader.Items(1, kMaxLevels));
  // Tested before the levels are handed out, because readLevels returns them whether or not its
  // reads succeeded.
  if (!reader.ok())
    return Parsed::Fail("Failed to parse JSON:\n" + reader.error());
  return Parsed::Ok(std::move(levels));
}

// Stops at the first broken rule. An empty table passes, and level numbers must be unique but may
// have gaps.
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

engine::Result<Levels> ReadGliderTable(std::string_view text, const std::string& source) {
  engine::Result<Levels> levels = engine::ReadJson(text, source, [](const JsonReader& root) {
    return readLevels(root.RequiredArray(kTableKey, 0, kMaxLevels));
  });
  if (!levels)
    return levels;
  if (engine::Status valid = ValidateGliderTable(levels.value()); !valid)
    return engine::Result<Levels>::Fail(source + ": " + valid.error());
  return levels;
}

}  // namespace loftwing::game
