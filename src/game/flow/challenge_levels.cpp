/*
 * Looks through the loaded scenes for a ChallengeLevels; without a current runtime the answer is
 * also nullptr.
 */
#include "game/flow/challenge_levels.h"

#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"

namespace loftwing::game {

const ChallengeLevels* FindChallengeLevels() {
  const engine::Runtime* runtime = engine::Runtime::Current();
  return runtime != nullptr ? runtime->scenes().FindFirstObjectOfType<ChallengeLevels>() : nullptr;
}

}  // namespace loftwing::game
