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

// Reads the authored file. Fails with "Failed to parse JSON:\n" and the reason, naming `source` and
// the key, for broken JSON or a broken entry (a part name that is not a GliderPartName, a missing
// or mistyped number, a number out of its range), and with "JSON content is empty or invalid." for
// null or an empty array. Other members are ignored.
engine::Result<std::vector<LevelGliderData>> ParseGliderPartData(std::string_view text,
                                                                 std::string source);

// The rules the lookups rely on beyond each value's range: unique level numbers, stages numbered
// 1, 2, 3... without gaps, five upgrades per stage. The reason names the level and stage.
engine::Status ValidateGliderTable(const std::vector<LevelGliderData>& levels);

std::string WriteGliderTable(const std::vector<LevelGliderData>& levels);
// Reads and checks a packaged table; the reason names `source` and the key.
engine::Result<std::vector<LevelGliderData>> ReadGliderTable(std::string_view text,
                                                             const std::string& source);

}  // namespace loftwing::game
