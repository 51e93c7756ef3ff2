#pragma once
// Shows a short text for each "ACTION_FEEDBACK" event: a copy of the text template, placed where
// the text parent is, saying the event's text.

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/framework/events/event_subscription.h"

namespace loftwing::game {

class EventParam;

class ActionFeedbackText : public engine::Component {
 public:
  engine::Ref<engine::GameObject> textParent;
  // The registered template copied for each text; its first label gets the text.
  std::string textTemplate;
  bool consent = false;  // kept for scenes that set it; nothing reads it

  void Awake() override;

 private:
  void OnActionFeedback(const EventParam& param);

  EventSubscriptions subscriptions_;
};

}  // namespace loftwing::game
