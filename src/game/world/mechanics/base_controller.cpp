/*
 * Runs delayed calls as the controller's own routines and keeps its place in the text registry in
 * step with being enabled.
 */
#include "game/world/mechanics/base_controller.h"

#include "game/framework/utilities/utilities.h"

namespace loftwing::game {

engine::RoutineHandle BaseController::ExecuteAfterTime(float time, std::function<void()> task) {
  return StartRoutine(Utilities::ExecuteAfterTime(time, std::move(task)));
}

// Scenes without a text registry have nothing to register with.
void BaseController::OnEnable() {
  if (TextRegistry::Exists())
    TextRegistry::Instance()->AddParameterProvider(*this);
}

void BaseController::OnDisable() {
  // Checked again, as the registry may have gone since the controller was enabled.
  if (TextRegistry::Exists())
    TextRegistry::Instance()->RemoveParameterProvider(*this);
}

std::optional<std::string> BaseController::GetParameterValue(std::string_view /*paramName*/) const {
  return std::nullopt;
}

}  // namespace loftwing::game
