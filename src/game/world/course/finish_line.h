#pragma once
// Marks the finish trigger of a level screen; the level screen finds it among its children.

#include "engine/core/component.h"

namespace loftwing::game {

class FinishLine : public engine::Component {};

// Confetti at the foot of the gate whose finish trigger is `trigger`, for the glider crossing it.
void PlayFinishConfetti(engine::GameObject& trigger);

}  // namespace loftwing::game
