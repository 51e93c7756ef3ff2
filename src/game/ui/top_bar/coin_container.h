#pragma once
// The coin counter of the top bar: the balance in the game's short form, refreshed on every
// change, pulsing as flying coins land on it (`coinPos` is where they fly to). It slides in from
// the screen's edge when a level or a challenge starts. Debug builds add keys that add or spend 20
// coins.

#include "engine/core/ref.h"
#include "engine/tween/fwd.h"
#include "game/framework/events/event_param.h"
#include "game/framework/events/event_subscription.h"

namespace loftwing::engine {
class RectTransform;
class Text;
}  // namespace loftwing::engine

namespace loftwing::game {

class CoinContainer : public engine::Component {
 public:
  static constexpr float kPulseScale = 1.2f;
  static constexpr float kPulseSeconds = 0.12f;
  static constexpr int kDebugCoins = 20;

  void Awake() override;
  void Update() override;

  void CheckCoinCount();
  void PlaySlideAnimation(bool outOfScreen, float duration);

  // Set on the scene object.
  engine::Ref<engine::GameObject> container;
  engine::Ref<engine::Text> textCoin;
  engine::Ref<engine::GameObject> coinPos;
  // The coin icon that pulses when coins land.
  engine::Ref<engine::GameObject> coinIcon;
  float inScreenPosX = -10.0f;
  float outOfScreenPosX = 20.0f;
  float slideDuration = 0.5f;

  bool currInScreenInfo = false;

 private:
  void OnLevelStarted(const EventParam& param);
  void OnSlide(const EventParam& param);
  void OnSetActive(const EventParam& param);
  void OnCoinUpdated(const EventParam& param);
  void Pulse();
  engine::RectTransform* ContainerRect() const;

  engine::Ref<engine::Tween> slideTween_;
  EventSubscriptions subscriptions_;
};

}  // namespace loftwing::game
