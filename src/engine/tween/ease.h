#pragma once
// Easing functions of the tweens: a run's linear progress in [0, 1] mapped to the eased progress.
// Every ease maps 0 to exactly 0 and 1 to exactly 1, so tweens end on their end values.

namespace loftwing::engine {

enum class Ease { Linear, InSine, OutSine, InOutSine, InQuad, InBack, OutBack, InOutBack };

float Evaluate(Ease ease, float t);

}  // namespace loftwing::engine
