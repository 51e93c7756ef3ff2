/*
 * Fills and searches the plain lists that an Animator walks; the builder calls return the
 * controller itself so that they can be chained.
 */
#include "engine/animation/animator_controller.h"

namespace loftwing::engine {

AnimatorController& AnimatorController::AddState(std::string name, float length, bool loop) {
  states.push_back({std::move(name), length, loop});
  return *this;
}

AnimatorController& AnimatorController::OnTrigger(std::string from, std::string to,
                                                  std::string trigger,
                                                  std::vector<AnimatorCondition> conditions) {
  transitions.push_back(
      {std::move(from), std::move(to), std::move(trigger), false, std::move(conditions)});
  return *this;
}

AnimatorController& AnimatorController::AtEnd(std::string from, std::string to,
                                              std::vector<AnimatorCondition> conditions) {
  // The empty trigger means that Animator::Due waits for the end and the conditions alone.
  transitions.push_back({std::move(from), std::move(to), "", true, std::move(conditions)});
  return *this;
}

// The first match wins, so a later state with the same name is not found. The pointer leads into
// states, and adding a state may invalidate it.
const AnimatorState* AnimatorController::FindState(std::string_view name) const {
  for (const AnimatorState& state : states) {
    if (state.name == name)
      return &state;
  }
  return nullptr;
}

}  // namespace loftwing::engine
