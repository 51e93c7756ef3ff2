#pragma once
// A state machine that plays the states of its controller by the frame's scaled time, the way an
// engine's animator drives an authored clip: triggers and parameters move it between states, and
// callbacks tell its owner where it is, so the owner can pose its objects for the moment reached.
// Enabling it starts the entry state from its beginning with no trigger pending (parameters are
// kept); a disabled animator does not move.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/core/component.h"

namespace loftwing::engine {

class Animator : public Component {
 public:
  // Set before the animator is first enabled.
  AnimatorController controller;

  // Each step, after any transition: the current state and how far into it (0 to 1; a looping
  // state starts over at 0).
  std::function<void(const std::string& state, float normalizedTime)> onStateUpdate;
  std::function<void(const std::string& state)> onStateEnter;
  // A state has run its length (each lap of a looping state), before a transition at its end.
  std::function<void(const std::string& state)> onStateEnd;

  void OnEnable() override;
  void OnDisable() override;

  // Pending until a transition from the current state takes it.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value) { SetInteger(name, value ? 1 : 0); }
  bool GetBool(std::string_view name) const { return GetInteger(name) != 0; }
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;

  // Jumps to the state's beginning; an unknown name is logged and changes nothing.
  void Play(std::string_view state);
  // Empty before the first enable.
  const std::string& currentState() const;
  float normalizedTime() const;
  bool IsInState(std::string_view state) const { return currentState() == state; }

 private:
  friend class AnimatorSystem;

  void Step(float deltaTime);
  void Enter(const AnimatorState& state, float time);
  // The first transition that applies now; `ended`: the current state has run its length.
  const AnimatorTransition* Due(bool ended) const;
  bool Holds(const AnimatorCondition& condition) const;
  bool TriggerSet(std::string_view name) const;

  const AnimatorState* state_ = nullptr;
  float time_ = 0.0f;
  bool ended_ = false;
  std::vector<std::string> triggers_;
  std::vector<std::pair<std::string, int>> parameters_;
};

}  // namespace loftwing::engine
