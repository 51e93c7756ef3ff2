#pragma once
// The glider tables as text. The glider part data file is the authored input: a JSON array of
// levels, each with `levelIndex`, `maxSpeed` and `parts` (`partIndex`, `gliderPartName`, `upgrades`
// with the seven flight values). The packaged table the game loads is the same levels, checked,
// under {"levelGliderDatas": [...]}.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "game/data/level_glider_data.h"

namespace loftwing::game {

// Reads the authored file. Fails with "Failed to parse JSON:\n" and the reason for broken JSON or a
// broken entry (a part name that is not a GliderPartName, a missing or mistyped number), and with
// "JSON content is empty or invalid." for null or an empty array. Other members are ignored.
engine::Result<std::vector<LevelGliderData>> ParseGliderPartData(std::string_view text);

// The rules the lookups rely on: unique level numbers from 1, stages numbered 1, 2, 3... without
// gaps, five upgrades per stage, a positive top speed and mass, no negative value, a stall angle
// up to 90 degrees. The reason names the level and stage.
engine::Status ValidateGliderTable(const std::vector<LevelGliderData>& levels);

std::string WriteGliderTable(const std::vector<LevelGliderData>& levels);
// Reads and checks a packaged table.
engine::Result<std::vector<LevelGliderData>> ReadGliderTable(std::string_view text);

}  // namespace loftwing::game
