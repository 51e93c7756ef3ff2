/*
 * Reads the challenge list in two passes: first every entry's numbers and level path, then the
 * level file behind each path. The first failure in either pass returns its error and drops
 * everything gathered so far, so a caller gets a complete list or none. The order of the entries
 * is kept, because other code identifies a challenge by its position.
 */
#include "game/progression/challenges/challenge_list_json.h"

#include <nlohmann/json.hpp>

#include "engine/data/json_reader.h"
#include "engine/data/resources.h"
#include "game/flow/level_data_json.h"

namespace loftwing::game {
namespace {

// Keeps the path beside the model, which has no field for it, until the second pass loads the
// level.
struct ListEntry {
  ChallengeModel model;
  std::string levelPath;
};

std::vector<ListEntry> readList(const engine::JsonReader& root) {
  std::vector<ListEntry> entries;
  // The list must hold 1 to 100 challenges. No state is read, so each model starts at ReachLevel.
  for (const engine::JsonReader& item : root.RequiredArray("challenges", 1, kMaxChallenges)) {
    ListEntry entry;
    entry.model.levelReach = item.RequiredInt("levelReach", 1, kMaxChallengeReach);
    entry.model.priceCount = item.RequiredInt<std::int64_t>("priceCount", 0, kMaxChallengePrice);
    entry.model.rewardCount = item.RequiredInt<std::int64_t>("rewardCount", 0, kMaxRewardCoin);
    entry.levelPath = item.RequiredString("level");
    entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace

engine::Result<std::vector<ChallengeModel>> LoadChallengeList(const engine::Resources& resources,
                                                              std::string_view path) {
  using Loaded = engine::Result<std::vector<ChallengeModel>>;
  engine::Result<std::string> text = resources.LoadText(path);
  if (!text)
    return Loaded::Fail(text.error());
  engine::Result<std::vector<ListEntry>> list =
      engine::ReadJson(text.value(), std::string(path), readList);
  if (!list)
    return Loaded::Fail(list.error());
  std::vector<ChallengeModel> challenges;
  for (ListEntry& entry : list.value()) {
    engine::Result<std::string> levelText = resources.LoadText(entry.levelPath);
    // A file that cannot be loaded becomes a failed level, so one check below covers loading and
    // parsing.
    engine::Result<LevelModel> level = levelText
                                           ? ParseLevelDatabase(levelText.value(), entry.levelPath)
                                           : engine::Result<LevelModel>::Fail(levelText.error());
    if (!level)
      return Loaded::Fail(std::string(path) + ": challenge " +
                          std::to_string(challenges.size() + 1) + ": " + level.error());
    // Only the first level screen of the file is used.
    entry.model.levelScreen = std::move(level.value().levelScreens.front());
    challenges.push_back(std::move(entry.model));
  }
  return Loaded::Ok(std::move(challenges));
}

}  // namespace loftwing::game
