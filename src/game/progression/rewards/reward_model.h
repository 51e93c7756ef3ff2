#pragma once
// The records of rewards and of the reward coins' pools, configured in the scene.

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/framework/events/base_model.h"
#include "game/progression/coin_amount.h"

namespace loftwing::game {

enum class RewardType { Coin = 0, Jellyfish = 1, ShopPopup_Coin = 2 };

class RewardModel : public BaseModel {
 public:
  RewardType rewardType = RewardType::Coin;
  // The icon's image resource; empty for the drawn coin.
  std::string sprite;
  CoinAmount count = 0;
  bool hasTarget = false;
  // The on-screen element the reward flies to.
  engine::Ref<engine::GameObject> targetTransform;
};

// One pool of reward images: `size` copies of the registered template, made at start.
struct RewardPoolItem {
  std::string type;
  std::string templateName;
  int size = 0;
};

}  // namespace loftwing::game
