#pragma once
// Small shared helpers: cubic eases and a timed call.

#include <functional>

#include "engine/core/routine.h"

namespace loftwing::game {

struct Utilities {
  static float EaseIn(float t) { return t * t * t; }
  static float EaseOut(float t) {
    const float u = 1.0f - t;
    return 1.0f - u * u * u;
  }
  // Waits `time` scaled seconds, then runs `task`; start it with Component::StartRoutine.
  static engine::Routine ExecuteAfterTime(float time, std::function<void()> task);
};

}  // namespace loftwing::game
