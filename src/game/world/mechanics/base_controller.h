#pragma once
// The base of scene controllers that act after a pause: a timed call that belongs to the
// controller, so it never fires once the controller is disabled or destroyed, and that a newer
// request can cancel.

#include <functional>

#include "engine/core/component.h"

namespace loftwing::game {

class BaseController : public engine::Component {
 public:
  // Waits `time` scaled seconds, then runs `task`; stop the call with StopRoutine.
  engine::RoutineHandle ExecuteAfterTime(float time, std::function<void()> task);
};

}  // namespace loftwing::game
