#pragma once
// Reading the packaged level files: "LevelData/LevelList" and "LevelData/LevelDatabase_{n}". Each
// value is checked for its type and range; a file with a value out of place is refused with one
// line naming the file, the key and what was expected.

#include <string>
#include <string_view>

#include "engine/core/result.h"
#include "game/flow/level_model.h"

namespace loftwing::game {

// The most level databases a level list may announce.
inline constexpr int kMaxLevelCount = 1000;
// A level uses its first screen; the rest are carried for sub-levels, which are off.
inline constexpr std::size_t kMaxLevelScreens = 16;
inline constexpr std::int64_t kMaxRewardCoin = 1'000'000;

// `source` names the file in the reason ("LevelData/LevelList").
engine::Result<LevelListJson> ParseLevelList(std::string_view text, std::string source);
// Also checks each screen's course, so that a level is refused whole when its course is broken.
engine::Result<LevelModel> ParseLevelDatabase(std::string_view text, std::string source);

}  // namespace loftwing::game
