/*
 * Runs the controller's state machine for one object. While enabled, the animator is joined to the
 * AnimatorSystem, whose Animate calls Step; Step advances the time, reports an end, asks Due for a
 * transition and enters its target, possibly several times in one frame. Triggers are used up by
 * the transition that takes them, while parameters stay until overwritten. The current state is a
 * pointer into controller.states, so that vector must not change while a state is held.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/animation/animator_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace loftwing::engine {
namespace {

// Zero-length states chained end to end cannot hold a step forever.
constexpr int kMaxTransitionsPerStep = 16;

void WarnNoState(const Animator& animator, std::string_view state) {
  Log::Warning("[Animator] " + animator.gameObject().name() + " has no state \"" +
               std::string(state) + "\"");
}

}  // namespace

// Old triggers go before the entry state starts, so one set from its onStateEnter callback
// survives. With no states the animator still joins, and Step does nothing.
void Animator::OnEnable() {
  triggers_.clear();
  state_ = nullptr;
  if (!controller.states.empty())
    Enter(controller.states.front(), 0.0f);
  AnimatorSystem::Of(runtime()).Join(*this);
}

void Animator::OnDisable() {
  AnimatorSystem::Of(runtime()).Leave(*this);
}

// Setting a pending trigger again adds nothing, so two calls before a step still cause one
// transition.
void Animator::SetTrigger(std::string_view name) {
  if (!TriggerSet(name))
    triggers_.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) {
  std::erase(triggers_, name);
}

bool Animator::TriggerSet(std::string_view name) const {
  return std::find(triggers_.begin(), triggers_.end(), name) != triggers_.end();
}

void Animator::SetInteger(std::string_view name, int value) {
  for (auto& [parameter, stored] : parameters_) {
    if (parameter == name) {
      stored = value;
      return;
    }
  }
  parameters_.emplace_back(name, value);
}

int Animator::GetInteger(std::string_view name) const {
  for (const auto& [parameter, stored] : parameters_) {
    if (parameter == name)
      return stored;
  }
  // A parameter never set reads as 0, so IsFalse and Equals 0 hold for it.
  return 0;
}

void Animator::Play(std::string_view state) {
  const AnimatorState* found = controller.FindState(state);
  if (found == nullptr) {
    WarnNoState(*this, state);
    return;
  }
  // This restarts the state even if it is already current, and leaves pending triggers alone.
  Enter(*found, 0.0f);
}

const std::string& Animator::currentState() const {
  static const std::string none;
  return state_ != nullptr ? state_->name : none;
}

float Animator::normalizedTime() const {
  // A state of no length counts as finished, which also avoids dividing by zero.
  if (state_ == nullptr || state_->length <= 0.0f)
    return state_ != nullptr ? 1.0f : 0.0f;
  return std::min(time_ / state_->length, 1.0f);
}

void Animator::Enter(const AnimatorState& state, float time) {
  // All fields are set before the callback, so it already sees the new state.
  state_ = &state;
  time_ = time;
  ended_ = false;
  if (onStateEnter)
    onStateEnter(state.name);
}

bool Animator::Holds(const AnimatorCondition& condition) const {
  const int value = GetInteger(condition.parameter);
  switch (condition.test) {
    case AnimatorCondition::Test::IsTrue:
      return value != 0;
    case AnimatorCondition::Test::IsFalse:
      return value == 0;
    case AnimatorCondition::Test::Equals:
      return value == condition.value;
    case AnimatorCondition::Test::Greater:
      return value > condition.value;
    case AnimatorCondition::Test::Less:
      return value < condition.value;
  }
  return false;
}

// Needs a current state. An empty condition list passes, as all_of is true for no elements.
const AnimatorTransition* Animator::Due(bool ended) const {
  for (const AnimatorTransition& transition : controller.transitions) {
    if (!transition.from.empty() && transition.from != state_->name)
      continue;
    if ((transition.atEnd && !ended) ||
        (!transition.trigger.empty() && !TriggerSet(transition.trigger)))
      continue;
    if (std::all_of(transition.conditions.begin(), transition.conditions.end(),
                    [this](const AnimatorCondition& c) { return Holds(c); }))
      return &transition;
  }
  return nullptr;
}

void Animator::Step(float deltaTime) {
  if (state_ == nullptr)
    return;
  time_ += deltaTime;
  for (int taken = 0; taken < kMaxTransitionsPerStep; ++taken) {
    // A held state reports its end once, because ended_ blocks later passes. With length 0.3, time
    // 0.28 and a step of 0.05, 0.03 is left beyond the end.
    const bool ends = !ended_ && time_ >= state_->length;
    // The time beyond the end carries on into a looping state's next lap or the next state.
    const float beyond = ends ? time_ - state_->length : 0.0f;
    if (ends) {
      ended_ = !state_->loop;
      if (state_->loop)
        time_ = beyond;
      if (onStateEnd)
        onStateEnd(state_->name);
    }
    // A held state stays ended, so an at-end transition can still fire later, when its conditions
    // come true.
    const AnimatorTransition* transition = Due(ends || ended_);
    if (transition == nullptr)
      break;
    const AnimatorState* target = controller.FindState(transition->to);
    if (target == nullptr) {
      WarnNoState(*this, transition->to);
      break;
    }
    // Reset before Enter, so the same trigger set again from onStateEnter stays pending.
    ResetTrigger(transition->trigger);
    // A trigger starts the next state afresh.
    Enter(*target, transition->atEnd ? beyond : 0.0f);
  }
  if (ended_)
    time_ = state_->length;
  if (onStateUpdate)
    onStateUpdate(state_->name, normalizedTime());
}

}  // namespace loftwing::engine
