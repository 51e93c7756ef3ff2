#pragma once
// Reading the packaged level files: "LevelData/LevelList" and "LevelData/LevelDatabase_{n}".

#include <string_view>

#include "engine/core/result.h"
#include "game/flow/level_model.h"

namespace loftwing::game {

engine::Result<LevelListJson> ParseLevelList(std::string_view text);
engine::Result<LevelModel> ParseLevelDatabase(std::string_view text);

}  // namespace loftwing::game
