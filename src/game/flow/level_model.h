#pragma once
// The level data records: a level database's level, its screens, and each screen's data.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/framework/events/base_model.h"
#include "game/framework/events/game_constants.h"

namespace loftwing::game {

struct LevelDataVariables {
  std::int64_t RewardCoin = 0;
};

// A level screen's data asset.
class LevelDataSO : public BaseModel {
 public:
  enum class LevelType { Normal, Boss, Tutorial };
  LevelDataVariables dataVariables;
  LevelType levelType = LevelType::Normal;
  LevelDifficulty difficulty = LevelDifficulty::Normal;
};

// One entry of a level's screens: the registered screen template to build, its data, and the
// template parameters (course length, terrain, decorations) the builder reads.
struct LevelScreenTemplate {
  std::string templateName;
  LevelDataSO LevelData;
  nlohmann::json parameters;
};

class LevelModel : public BaseModel {
 public:
  using LevelType = LevelDataSO::LevelType;
  LevelType levelType = LevelType::Normal;
  std::vector<LevelScreenTemplate> levelScreens;
};

// "LevelData/LevelList": how many level databases ship, and their free-text names.
struct LevelListJson {
  int levelCount = 0;
  std::vector<std::string> levelNames;
};

}  // namespace loftwing::game
