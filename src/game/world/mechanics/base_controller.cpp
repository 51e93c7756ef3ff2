/*
 * Runs the delayed task as a routine of this component and returns its handle for stopping it.
 */
#include "game/world/mechanics/base_controller.h"

#include "game/framework/utilities/utilities.h"

namespace loftwing::game {

engine::RoutineHandle BaseController::ExecuteAfterTime(float time, std::function<void()> task) {
  return StartRoutine(Utilities::ExecuteAfterTime(time, std::move(task)));
}

}  // namespace loftwing::game
