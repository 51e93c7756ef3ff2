#pragma once
// What the level flow asks about challenges: the level screen a challenge is flown on and the coins
// it pays. The challenge manager sits above the flow and answers as a ChallengeLevels, found in the
// loaded scenes; without one there are no challenges to set up.

#include <cstdint>

#include "game/flow/level_model.h"

namespace loftwing::game {

class ChallengeLevels {
 public:
  // The screen of challenge `index` (0-based, its position in the challenge list); nullptr when
  // there is no such challenge.
  virtual const LevelScreenTemplate* GetLevelScreen(int index) const = 0;
  // Its reward in coins; 0 when there is no such challenge.
  virtual std::int64_t GetRewardCoin(int index) const = 0;

 protected:
  ~ChallengeLevels() = default;
};

// The challenges of the loaded scenes, or nullptr.
const ChallengeLevels* FindChallengeLevels();

}  // namespace loftwing::game
