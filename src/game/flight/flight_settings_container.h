#pragma once
// The level screen's entry to the flight settings: shown while a level is played, hidden when it
// ends.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/framework/events/event_param.h"
#include "game/framework/events/event_subscription.h"

namespace loftwing::game {

class FlightSettingsContainer : public engine::Component {
 public:
  void Awake() override;

  // Set on the scene object: what is shown and hidden.
  engine::Ref<engine::GameObject> container;

 private:
  void Show(const EventParam& param);
  void Hide(const EventParam& param);

  EventSubscriptions subscriptions_;
};

}  // namespace loftwing::game
