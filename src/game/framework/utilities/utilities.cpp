/*
 * Suspends for the delay, then runs the task unless it is empty.
 */
#include "game/framework/utilities/utilities.h"

namespace loftwing::game {

engine::Routine Utilities::ExecuteAfterTime(float time, std::function<void()> task) {
  co_await engine::WaitForSeconds(time);
  if (task)
    task();
}

}  // namespace loftwing::game
