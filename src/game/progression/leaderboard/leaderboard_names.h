#pragma once
// The names of the generated leaderboard rows: one a line of a packaged text file. Blank lines and
// the spaces around a name are dropped, so a trailing line feed never makes a nameless row.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"

namespace loftwing::game {

// A row's name is cut to this many bytes (never inside a character), so a long line cannot run
// over its neighbours.
inline constexpr std::size_t kMaxLeaderboardNameBytes = 24;

// Refuses a file without a single name, naming `source` in the reason.
engine::Result<std::vector<std::string>> ParseLeaderboardNames(std::string_view text,
                                                               std::string_view source);

}  // namespace loftwing::game
