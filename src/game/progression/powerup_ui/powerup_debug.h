#pragma once
// Debug builds only: keys that grant powerup purchases (J glider, K launch, L income) and a button
// that adds 1000 coins. None sits on a key the flight uses.

#ifndef NDEBUG

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace loftwing::engine {
class Button;
}

namespace loftwing::game {

class PowerupManager;

class PowerupTestInput : public engine::Component {
 public:
  void Start() override;
  void Update() override;

  engine::Ref<PowerupManager> powerupManager;
};

class SettingsAddCoin : public engine::Component {
 public:
  static constexpr int kCoins = 1000;

  void Awake() override;
  void AddCoin();

  engine::Ref<engine::Button> addCoinBtn;
};

}  // namespace loftwing::game

#endif
