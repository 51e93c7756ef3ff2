#pragma once
// What the game controller hands the level-end screens when a level is won: the level and the
// coins it pays, read before the level manager moves on to the next level.

#include <cstdint>

#include "game/framework/events/base_model.h"
#include "game/framework/events/game_constants.h"

namespace loftwing::game {

class LevelManager;

class LevelResult : public BaseModel {
 public:
  // The level on screen and the coins its level data pays for it.
  static LevelResult OnScreen(const LevelManager& levels);

  LevelType levelType = LevelType::Normal;
  int levelIndex = 0;
  std::int64_t rewardCoin = 0;
};

}  // namespace loftwing::game
