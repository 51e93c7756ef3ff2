/*
 * Copies the level's type, index and reward by value, so later changes in the manager leave the
 * result untouched.
 */
#include "game/flow/level_result.h"

#include "game/flow/level_manager.h"

namespace loftwing::game {

LevelResult LevelResult::OnScreen(const LevelManager& levels) {
  LevelResult result;
  result.levelType = levels.currLevelType;
  result.levelIndex = levels.currLevelIndex;
  result.rewardCoin = levels.GetLevelRewardCoin();
  return result;
}

}  // namespace loftwing::game
