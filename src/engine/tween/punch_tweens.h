#pragma once
// Punches: the property springs from its value towards value + punch and back, swinging `vibrato`
// times with an amplitude that dies away over the run, and ends exactly where it started, so that a
// punch can loop or be replaced at any moment without drifting.

#include <glm/vec3.hpp>

#include "engine/tween/fwd.h"

namespace loftwing::engine {

class Transform;

namespace tweens {

// The punch's share at linear progress t in [0, 1]: 0 at both ends. `elasticity` in [0, 1] scales
// the swings back beyond the start (0: the punch only ever goes forward).
float PunchShape(float t, int vibrato, float elasticity);

Tween& PunchScale(Transform& transform, glm::vec3 punch, float duration, int vibrato = 10,
                  float elasticity = 1.0f);

}  // namespace tweens
}  // namespace loftwing::engine
