#pragma once
// A burst of coins from the next-level button to the coin counter as the button is pressed. The
// coins are this object's children (each drawn from parts of its own); they wait hidden on the
// button until the next press. The animator plays the burst's spread out of the button for
// kSpreadSeconds, then the coins fly on. Debug builds add a key (N, clear of the flight's keys)
// that completes the level.

#include <vector>

#include "engine/core/ref.h"
#include "game/framework/events/event_param.h"
#include "game/framework/events/event_subscription.h"

namespace loftwing::engine {
class Animator;
class Button;
class Transform;
}  // namespace loftwing::engine

namespace loftwing::game {

class CoinAnimationFinish : public engine::Component {
 public:
  static constexpr float kSpreadSeconds = 0.1f;
  static constexpr float kCoinInterval = 0.02f;
  static constexpr float kFlightSeconds = 0.4f;

  void Awake() override;
  void Start() override;
  void Update() override;

  void OnNextClicked();
  void SendCoinsUp();

  // Set on the scene object.
  engine::Ref<engine::GameObject> CoinTarget;
  engine::Ref<engine::Button> nextLevelButton;
  engine::Ref<engine::Animator> animator;

 private:
  engine::Routine SendCoins();
  void OnLevelStarted(const EventParam& param);
  void ReturnToButton();
  void SetAnimatorEnabled(bool enabled);
  // This object first, then its coins; the first entry never flies.
  std::vector<engine::Transform*> coins_;
  EventSubscriptions subscriptions_;
};

}  // namespace loftwing::game
