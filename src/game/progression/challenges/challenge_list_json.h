#pragma once
// Reading the packaged challenge list, "ChallengeData/ChallengeList": each challenge's reach
// level, price and reward, and the level database file it is flown on (in the level databases'
// format). A list with any value out of place, or naming a level file that cannot be read, is
// refused whole with the line naming the file, the key and what was expected.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "game/progression/challenges/challenge_model.h"

namespace loftwing::engine {
class Resources;
}

namespace loftwing::game {

inline constexpr std::size_t kMaxChallenges = 100;
inline constexpr int kMaxChallengeReach = 1000;
inline constexpr std::int64_t kMaxChallengePrice = 1'000'000;

// The list at `path` with every challenge's level loaded through `resources`.
engine::Result<std::vector<ChallengeModel>> LoadChallengeList(const engine::Resources& resources,
                                                              std::string_view path);

}  // namespace loftwing::game
