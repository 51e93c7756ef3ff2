#pragma once
// Plays a slide on its object's animator in answer to an event, then announces
// TUTORIAL_COMPLETED with no payload once the slide has had its time: `waitDelay` seconds, or the
// length of the state the trigger moves the animator to when `waitDelay` is negative.

#include <string>

#include "engine/core/routine.h"
#include "game/framework/events/event_param.h"
#include "game/framework/events/event_subscription.h"

namespace loftwing::game {

class SlideFeedback : public engine::Component {
 public:
  // Set with the scene; the event is listened to from the next enable.
  std::string feedbackEventString;
  std::string animationTriggerString = "exit";
  float waitDelay = -1.0f;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnFeedbackEvent(const EventParam& param);
  engine::Routine Slide();

  EventSubscription subscription_;
};

}  // namespace loftwing::game
