#pragma once
// The graph an Animator moves through: named states, each with a length in seconds, and the
// transitions between them, taken on a trigger, on bool and int parameters, or when a state has
// run its length. Plain data, built in code or from a data file, copied into each animator.
//
//   AnimatorController slide;
//   slide.AddState("Hidden").AddState("In", 0.3f).AddState("Shown").AddState("Out", 0.3f);
//   slide.OnTrigger("Hidden", "In", "show").AtEnd("In", "Shown");

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace loftwing::engine {

struct AnimatorCondition {
  enum class Test { IsTrue, IsFalse, Equals, Greater, Less };
  std::string parameter;
  Test test = Test::IsTrue;
  int value = 0;  // what Equals, Greater and Less compare the int parameter with

  static AnimatorCondition If(std::string parameter) {
    return {std::move(parameter), Test::IsTrue, 0};
  }
  static AnimatorCondition IfNot(std::string parameter) {
    return {std::move(parameter), Test::IsFalse, 0};
  }
  static AnimatorCondition Equals(std::string parameter, int value) {
    return {std::move(parameter), Test::Equals, value};
  }
  static AnimatorCondition Greater(std::string parameter, int value) {
    return {std::move(parameter), Test::Greater, value};
  }
  static AnimatorCondition Less(std::string parameter, int value) {
    return {std::move(parameter), Test::Less, value};
  }
};

struct AnimatorTransition {
  std::string from;  // empty: from whichever state is current
  std::string to;
  std::string trigger;  // empty: no trigger needed
  // Only once `from` has run its length (each lap of a looping state), carrying the time left
  // over into `to`.
  bool atEnd = false;
  std::vector<AnimatorCondition> conditions;  // all must hold
};

struct AnimatorState {
  std::string name;
  float length = 0.0f;  // seconds; 0 ends at the first step
  bool loop = false;    // starts over at its end instead of holding its last moment
};

struct AnimatorController {
  // The first state added is the one an animator enters when enabled.
  std::vector<AnimatorState> states;
  // Checked in the order added; the first that applies is taken.
  std::vector<AnimatorTransition> transitions;

  AnimatorController& AddState(std::string name, float length = 0.0f, bool loop = false);
  // `from` empty: from whichever state is current.
  AnimatorController& OnTrigger(std::string from, std::string to, std::string trigger,
                                std::vector<AnimatorCondition> conditions = {});
  AnimatorController& AtEnd(std::string from, std::string to,
                            std::vector<AnimatorCondition> conditions = {});
  const AnimatorState* FindState(std::string_view name) const;
};

}  // namespace loftwing::engine
