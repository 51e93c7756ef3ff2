#pragma once
// The base of scene controllers: a timed call that belongs to the controller, so it never fires
// once the controller is disabled or destroyed, and that a newer request can cancel; and, while
// enabled, a place among the text registry's parameter providers (it answers no parameter itself;
// a controller that shows texts with its own values overrides GetParameterValue).

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "game/framework/text/text_registry.h"

namespace loftwing::game {

class BaseController : public engine::Component, public ITextParameterProvider {
 public:
  // Waits `time` scaled seconds, then runs `task`; stop the call with StopRoutine.
  engine::RoutineHandle ExecuteAfterTime(float time, std::function<void()> task);

  void OnEnable() override;
  void OnDisable() override;

  std::optional<std::string> GetParameterValue(std::string_view paramName) const override;
};

}  // namespace loftwing::game
