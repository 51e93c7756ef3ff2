/*
 * Plays the flag's swing as one sequence of z rotations and reports the planted position when it
 * completes. The sequence is kept in swing_ so that a restart or a stop can kill it.
 */
#include "game/flight/landing/flag.h"

#include "engine/core/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/game_constants.h"

namespace loftwing::game {

void Flag::PlaySettleAnimation(glm::vec3 pos, glm::vec3 /*normal*/) {
  // Two swings at once would fight over the rotation and both would announce their end.
  StopSettleAnimation();
  transform().SetPosition(pos);
  // The identity rotation is the start: the first step goes from 0 to -120 degrees, and the last
  // reaches -90 after 0.5 s in all.
  transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  engine::TweenManager& tweens = engine::TweenManager::Of(runtime());
  engine::Sequence& swing = tweens.NewSequence();
  swing.SetTarget(gameObject());
  for (const SwingStep& step : kSwing)
    swing.Append(engine::tweens::Rotate(transform(), {0.0f, 0.0f, step.angle}, step.seconds));
  swing.OnComplete([pos] {
    EventManager::TriggerEvent(GameConstants::GAMEPLAY_EVENTS::FLAG_ANIMATION_ENDED,
                               EventParam({.paramVec = pos}));
  });
  swing_ = &swing;
}

void Flag::StopSettleAnimation() {
  if (engine::Tween* swing = swing_.get())
    swing->Kill();
  swing_.reset();
}

}  // namespace loftwing::game
