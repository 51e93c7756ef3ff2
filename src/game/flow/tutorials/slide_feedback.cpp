#include "game/flow/tutorials/slide_feedback.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "game/flow/tutorials/tutorial_manager.h"
#include "game/framework/events/event_manager.h"

namespace loftwing::game {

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
  if (animator != nullptr)
    animator->SetTrigger(animationTriggerString);
  float seconds = waitDelay;
  if (seconds < 0.0f) {
    // The trigger moves the animator at its next step; the slide is the state it moved to.
    co_await engine::NextFrame();
    const engine::AnimatorState* state =
        animator != nullptr ? animator->controller.FindState(animator->currentState()) : nullptr;
    seconds = state != nullptr ? state->length : 0.0f;
  }
  co_await engine::WaitForSeconds(seconds);
  EventManager::TriggerEvent(TutorialManager::Events::TUTORIAL_COMPLETED, EventParam());
}

}  // namespace loftwing::game
