/*
 * Gives the level number from the loaded scenes, searched on each call; with no current runtime it
 * falls back to 1.
 */
#include "game/services/level_number.h"

#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"

namespace loftwing::game {

int CurrentLevelNumber() {
  const engine::Runtime* runtime = engine::Runtime::Current();
  const LevelNumberSource* source =
      runtime != nullptr ? runtime->scenes().FindFirstObjectOfType<LevelNumberSource>() : nullptr;
  return source != nullptr ? source->PlayedLevelNumber() : 1;
}

}  // namespace loftwing::game
