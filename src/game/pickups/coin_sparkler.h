#pragma once
// Marks the spot where a coin is taken: on COLLECTIBLE_EARNED the effect kit plays the coin sparkle
// at the coin's place (the event's paramVec).

#include "engine/core/component.h"
#include "game/framework/events/event_param.h"
#include "game/framework/events/event_subscription.h"

namespace loftwing::game {

class CoinSparkler : public engine::Component {
 public:
  void Awake() override;

 private:
  void OnCollectibleEarned(const EventParam& param);

  EventSubscriptions subscriptions_;
};

}  // namespace loftwing::game
