#pragma once
// Debug builds only: keys that grant powerup purchases (J glider, K launch, L income), a panel of
// test cards bound to the powerups, and a button that adds 1000 coins. None sits on a key the
// flight uses.

#ifndef NDEBUG

#include <vector>

#include "engine/core/ref.h"
#include "game/framework/events/event_param.h"
#include "game/framework/events/event_subscription.h"

namespace loftwing::engine {
class Button;
}

namespace loftwing::game {

class PowerupBtn;
class PowerupManager;

class PowerupTestInput : public engine::Component {
 public:
  void Start() override;
  void Update() override;

  engine::Ref<PowerupManager> powerupManager;
};

class PowerupTestInputCanvas : public engine::Component {
 public:
  void Awake() override;
  void Start() override;

  // Set on the scene object, one per powerup in the manager's order.
  std::vector<engine::Ref<PowerupBtn>> btns;

 private:
  void OnPowerupSet(const EventParam& param);
  void Evaluate();

  EventSubscriptions subscriptions_;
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
