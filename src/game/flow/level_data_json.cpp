/*
 * Turns the text of a level list or level database into records. Each public parser hands its
 * reader function to ReadJson, which supplies the root node and wraps the outcome as a value or a
 * reason. Ranges and allowed names are enforced as the fields are read, so the level manager can
 * use an accepted record without checking it again.
 */
#include "game/flow/level_data_json.h"

#include <nlohmann/json.hpp>

#include "engine/data/json_reader.h"
#include "game/world/course/course_desc.h"

namespace loftwing::game {
namespace {

using engine::JsonReader;
using LevelType = LevelDataSO::LevelType;

constexpr std::array<engine::JsonName<LevelType>, 3> kLevelTypes{{
    {"Normal", LevelType::Normal},
    {"Boss", LevelType::Boss},
    {"Tutorial", LevelType::Tutorial},
}};
constexpr std::array<engine::JsonName<LevelDifficulty>, 2> kDifficulties{{
    {"Normal", LevelDifficulty::Normal},
    {"Hard", LevelDifficulty::Hard},
}};

LevelScreenTemplate readScreen(const JsonReader& node) {
  LevelScreenTemplate screen;
  screen.templateName = node.RequiredString("template");
  const JsonReader data = node.OptionalObject("levelData");
  // With "levelData" left out, these reads fall back to no coins, a Normal level and Normal
  // difficulty.
  screen.LevelData.dataVariables.RewardCoin =
      data.OptionalInt<std::int64_t>("RewardCoin", 0, kMaxRewardCoin, 0);
  screen.LevelData.levelType = data.OptionalEnum("levelType", kLevelTypes, LevelType::Normal);
  screen.LevelData.difficulty =
      data.OptionalEnum("difficulty", kDifficulties, LevelDifficulty::Normal);
  const JsonReader course = node.OptionalObject("course");
  // Read here for its checks alone: the screen template reads the course again as it builds it.
  ReadCourse(course);
  // A missing or refused course becomes an empty object, so the parameters are an object in either
  // case, not a JSON null.
  screen.parameters = course.present() && course.ok() ? *course.node() : nlohmann::json::object();
  return screen;
}

LevelListJson readList(const JsonReader& root) {
  LevelListJson list;
  list.levelCount = root.RequiredInt("levelCount", 1, kMaxLevelCount);
  // The names are not matched against levelCount; a list may name fewer levels than it announces.
  for (const JsonReader& name : root.OptionalArray("levelNames", kMaxLevelCount))
    list.levelNames.push_back(name.AsString());
  return list;
}

LevelModel readDatabase(const JsonReader& root) {
  const JsonReader level = root.RequiredObject("level");
  LevelModel model;
  model.levelType = level.OptionalEnum("levelType", kLevelTypes, LevelType::Normal);
  // The lower bound of 1 means an accepted level has a first screen to show.
  for (const JsonReader& screen : level.RequiredArray("levelScreens", 1, kMaxLevelScreens))
    model.levelScreens.push_back(readScreen(screen));
  return model;
}

}  // namespace

engine::Result<LevelListJson> ParseLevelList(std::string_view text, std::string source) {
  return engine::ReadJson(text, std::move(source), readList);
}

engine::Result<LevelModel> ParseLevelDatabase(std::string_view text, std::string source) {
  return engine::ReadJson(text, std::move(source), readDatabase);
}

}  // namespace loftwing::game
