/*
 * Plays the finish confetti on the trigger's parent, since the trigger's own origin hangs high
 * above the line, or on the trigger if it has no parent.
 */
#include "game/world/course/finish_line.h"

#include "engine/core/game_object.h"
#include "game/world/effects/game_effects.h"

namespace loftwing::game {

void PlayFinishConfetti(engine::GameObject& trigger) {
  engine::Transform* gate = trigger.transform().parent();
  PlayEffect(GameEffects::kFinishConfetti, gate != nullptr ? gate->gameObject() : trigger);
}

}  // namespace loftwing::game
