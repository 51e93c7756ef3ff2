#include "game/flow/level_data_json.h"

#include <nlohmann/json.hpp>

namespace loftwing::game {
namespace {

using nlohmann::json;

template <class T>
using Parsed = engine::Result<T>;

LevelDataSO::LevelType parseLevelType(const json& node) {
  const std::string name = node.is_string() ? node.get<std::string>() : "Normal";
  if (name == "Boss")
    return LevelDataSO::LevelType::Boss;
  if (name == "Tutorial")
    return LevelDataSO::LevelType::Tutorial;
  return LevelDataSO::LevelType::Normal;
}

Parsed<LevelScreenTemplate> parseScreen(const json& node) {
  if (!node.is_object() || !node.contains("template") || !node["template"].is_string()) {
    return Parsed<LevelScreenTemplate>::Fail("a level screen needs a \"template\" name");
  }
  LevelScreenTemplate screen;
  screen.templateName = node["template"].get<std::string>();
  const json& data = node.value("levelData", json::object());
  if (!data.is_object())
    return Parsed<LevelScreenTemplate>::Fail("\"levelData\" must be an object");
  const json& reward = data.value("RewardCoin", json(0));
  if (!reward.is_number_integer() || reward.get<std::int64_t>() < 0) {
    return Parsed<LevelScreenTemplate>::Fail("\"RewardCoin\" must be a whole number of coins");
  }
  screen.LevelData.dataVariables.RewardCoin = reward.get<std::int64_t>();
  screen.LevelData.levelType = parseLevelType(data.value("levelType", json("Normal")));
  screen.LevelData.difficulty = data.value("difficulty", std::string("Normal")) == "Hard"
                                    ? LevelDifficulty::Hard
                                    : LevelDifficulty::Normal;
  screen.parameters = node.value("course", json::object());
  return Parsed<LevelScreenTemplate>::Ok(std::move(screen));
}

}  // namespace

engine::Result<LevelListJson> ParseLevelList(std::string_view text) {
  const json parsed = json::parse(text, nullptr, false);
  if (!parsed.is_object() || !parsed.contains("levelCount") ||
      !parsed["levelCount"].is_number_integer()) {
    return Parsed<LevelListJson>::Fail("no whole-number \"levelCount\"");
  }
  LevelListJson list;
  list.levelCount = parsed["levelCount"].get<int>();
  for (const json& name : parsed.value("levelNames", json::array())) {
    if (name.is_string())
      list.levelNames.push_back(name.get<std::string>());
  }
  return Parsed<LevelListJson>::Ok(std::move(list));
}

engine::Result<LevelModel> ParseLevelDatabase(std::string_view text) {
  const json parsed = json::parse(text, nullptr, false);
  if (parsed.is_discarded())
    return Parsed<LevelModel>::Fail("not valid JSON");
  if (!parsed.is_object() || !parsed.contains("level") || !parsed["level"].is_object()) {
    return Parsed<LevelModel>::Fail("no \"level\" object");
  }
  const json& level = parsed["level"];
  LevelModel model;
  model.levelType = parseLevelType(level.value("levelType", json("Normal")));
  const json& screens = level.value("levelScreens", json::array());
  if (!screens.is_array() || screens.empty()) {
    return Parsed<LevelModel>::Fail("a level needs at least one screen in \"levelScreens\"");
  }
  for (const json& node : screens) {
    Parsed<LevelScreenTemplate> screen = parseScreen(node);
    if (!screen)
      return Parsed<LevelModel>::Fail(screen.error());
    model.levelScreens.push_back(std::move(screen).value());
  }
  return Parsed<LevelModel>::Ok(std::move(model));
}

}  // namespace loftwing::game
