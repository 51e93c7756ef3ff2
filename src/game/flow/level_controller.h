#pragma once
// What the level manager asks of the controller that builds levels on screen. The game controller
// implements it; the level manager holds it as a scene link.

#include "game/framework/events/game_constants.h"

namespace loftwing::game {

class LevelManager;

class ILevelController {
 public:
  virtual ~ILevelController() = default;
  virtual void SetLevelManager(LevelManager& levelManager) = 0;
  virtual void SetupGame(int levelIndex, LevelType levelType) = 0;
  virtual void SetupMenuSystem(int levelIndex) = 0;
  virtual void SystemUpdate() = 0;
  // Forgets the result of the attempt, so that a retry can report a new one.
  virtual void ClearLevelCheck() = 0;
};

}  // namespace loftwing::game
