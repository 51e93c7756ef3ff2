#pragma once
// The "+N" that rises where the counter is when a coin is taken: on COLLECTIBLE_PICKUP a copy of
// its first child (the template label, kept hidden) shows the amount paid for 0.5 s.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/framework/events/event_param.h"
#include "game/framework/events/event_subscription.h"

namespace loftwing::engine {
class Text;
}

namespace loftwing::game {

class PickupTextUI : public engine::Component {
 public:
  static constexpr float kShowSeconds = 0.5f;
  // Canvas units the text rises while it shows.
  static constexpr float kRise = 70.0f;

  void Awake() override;
  void Start() override;

  engine::Ref<engine::Text> pickupTextTemplate;

 private:
  void OnCollectiblePickup(const EventParam& param);

  EventSubscriptions subscriptions_;
};

}  // namespace loftwing::game
