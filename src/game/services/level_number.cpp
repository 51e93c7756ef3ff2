/*
 * Counts levels from 1 for reports: index 0 gives 1, index 4 gives 5.
 */
#include "game/services/level_number.h"

#include "game/flow/level_manager.h"

namespace loftwing::game {

int CurrentLevelNumber() {
  return LevelManager::Exists() ? LevelManager::Instance()->currLevelIndex + 1 : 1;
}

}  // namespace loftwing::game
