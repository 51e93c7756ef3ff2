/*
 * Turns one named event into an animator trigger and, after a pause, into TUTORIAL_COMPLETED. The
 * subscription lasts from OnEnable to OnDisable, and each event received starts a Slide routine,
 * which works out the pause, fires the trigger and then waits.
 */
#include "game/flow/tutorials/slide_feedback.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "game/flow/tutorials/tutorial_manager.h"
#include "game/framework/events/event_manager.h"

namespace loftwing::game {
namespace {

// The length of the state the trigger moves the animator to from where it is now (the current
// state's own when no transition takes the trigger).
float SlideLength(const engine::Animator& animator, const std::string& trigger) {
  const engine::AnimatorController& graph = animator.controller;
  for (const engine::AnimatorTransition& transition : graph.transitions) {
    // A transition with an empty `from` applies in any state. The first match in list order whose
    // target state exists decides the length.
    if (transition.trigger != trigger ||
        (!transition.from.empty() && transition.from != animator.currentState()))
      continue;
    if (const engine::AnimatorState* state = graph.FindState(transition.to))
      return state->length;
  }
  const engine::AnimatorState* current = graph.FindState(animator.currentState());
  return current != nullptr ? current->length : 0.0f;
}

}  // namespace

void SlideFeedback::OnEnable() {
  if (!feedbackEventString.empty()) {
    subscription_ = EventManager::Subscribe(
        feedbackEventString, EventHandler(this, &SlideFeedback::OnFeedbackEvent), this);
  }
}

void SlideFeedback::OnDisable() {
  subscription_.Reset();
}

void SlideFeedback::OnFeedbackEvent(const EventParam&) {
  StartRoutine(Slide());
}

engine::Routine SlideFeedback::Slide() {
  engine::Animator* animator = gameObject().GetComponent<engine::Animator>();
  float seconds = waitDelay;
  if (animator != nullptr) {
    // Measured before the trigger is set, since SlideLength looks for transitions out of the state
    // the animator is in now.
    if (seconds < 0.0f)
      seconds = SlideLength(*animator, animationTriggerString);
    animator->SetTrigger(animationTriggerString);
  }
  // Without an animator a negative waitDelay is still negative here; the clamp turns -1 into 0
  // seconds.
  co_await engine::WaitForSeconds(std::max(seconds, 0.0f));
  EventManager::TriggerEvent(TutorialManager::Events::TUTORIAL_COMPLETED, EventParam());
}

}  // namespace loftwing::game
