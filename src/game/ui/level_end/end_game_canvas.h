#pragma once
// A small panel that appears two seconds after either end of a level and goes when the next
// level starts.

#include "engine/core/ref.h"
#include "game/framework/events/event_param.h"
#include "game/framework/events/event_subscription.h"

namespace loftwing::game {

class EndGameCanvas : public engine::Component {
 public:
  static constexpr float kAppearDelay = 2.0f;

  void Awake() override;

  void AppearEffect(const EventParam& param);

  // Set on the scene object.
  engine::Ref<engine::GameObject> panel;

 private:
  void OnLevelStarted(const EventParam& param);
  engine::Routine AppearEffectAfterSeconds(float seconds);

  engine::RoutineHandle appearing_;
  EventSubscriptions subscriptions_;
};

}  // namespace loftwing::game
