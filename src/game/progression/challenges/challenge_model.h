#pragma once
// One challenge of the list: a special level, reachable from a level number, bought once with
// coins and paying its own reward when won. Only its state is the player's; the rest is content.

#include <cstdint>
#include <optional>

#include "game/flow/level_model.h"
#include "game/framework/events/base_model.h"

namespace loftwing::game {

// Stored as its number: the values never change meaning.
enum class ChallengeState { ReachLevel = 0, OnSale = 1, New = 2, Completed = 3, Failed = 4 };

class ChallengeModel : public BaseModel {
 public:
  ChallengeState state = ChallengeState::ReachLevel;
  // The level the challenge is flown on.
  std::optional<LevelScreenTemplate> levelScreen;
  // The 1-based level number from which it can be bought.
  int levelReach = 1;
  std::int64_t priceCount = 0;
  std::int64_t rewardCount = 0;
};

}  // namespace loftwing::game
