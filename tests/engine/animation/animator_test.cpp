#include "engine/animation/animator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "support/headless_test.h"

namespace loftwing::testing {
namespace {

using engine::Animator;
using engine::AnimatorCondition;
using engine::AnimatorController;
using ::testing::ElementsAre;

// Binary-exact frame time, so that sums of frames land exactly on state lengths.
constexpr float kStep = 0.0625f;

// A panel that slides in on "show", rests, and slides out on "hide", as a tutorial's hint does.
AnimatorController Slide() {
  AnimatorController slide;
  slide.AddState("Hidden").AddState("In", 0.25f).AddState("Shown").AddState("Out", 0.25f);
  slide.OnTrigger("Hidden", "In", "show").AtEnd("In", "Shown");
  slide.OnTrigger("Shown", "Out", "hide").AtEnd("Out", "Hidden");
  return slide;
}

class AnimatorTest : public HeadlessTest {
 protected:
  // An enabled animator over `controller` whose callbacks write "enter:S", "end:S" into notes.
  Animator& Make(AnimatorController controller) {
    engine::GameObject& object = runtime().CreateObject("animated");
    object.SetActive(false);
    auto& animator = object.AddComponent<Animator>();
    animator.controller = std::move(controller);
    animator.onStateEnter = [this](const std::string& state) { notes.push_back("enter:" + state); };
    animator.onStateEnd = [this](const std::string& state) { notes.push_back("end:" + state); };
    animator.onStateUpdate = [this](const std::string&, float t) { progress.push_back(t); };
    object.SetActive(true);
    return animator;
  }
  void Frames(int count) { RunFrames(count, kStep); }

  std::vector<std::string> notes;
  std::vector<float> progress;
};

TEST_F(AnimatorTest, TriggersMoveBetweenStatesThatRunTheirLengths) {
  Animator& slide = Make(Slide());
  EXPECT_THAT(notes, ElementsAre("enter:Hidden"));
  Frames(2);
  EXPECT_THAT(notes, ElementsAre("enter:Hidden", "end:Hidden")) << "a state ends once";

  notes.clear();
  slide.SetTrigger("hide");  // no transition from Hidden takes it: it waits
  slide.SetTrigger("show");
  Frames(1);
  EXPECT_THAT(notes, ElementsAre("enter:In"));
  progress.clear();
  Frames(4);
  // In ends on its fourth frame and hands over to Shown, whose pending "hide" moves on at once:
  // that frame reports Out, just begun.
  EXPECT_THAT(progress, ElementsAre(0.25f, 0.5f, 0.75f, 0.0f));
  EXPECT_THAT(notes, ElementsAre("enter:In", "end:In", "enter:Shown", "end:Shown", "enter:Out"));
  EXPECT_TRUE(slide.IsInState("Out"));

  notes.clear();
  Frames(4);
  EXPECT_THAT(notes, ElementsAre("end:Out", "enter:Hidden", "end:Hidden"));
  slide.SetTrigger("show");
  slide.ResetTrigger("show");
  Frames(3);
  EXPECT_TRUE(slide.IsInState("Hidden")) << "a trigger taken back moves nothing";
}

TEST_F(AnimatorTest, ParametersChooseBetweenTransitionsOfOneTrigger) {
  // The world strip: "next" moves on to the next level, or to the boss once the strip is done.
  AnimatorController strip;
  strip.AddState("Idle").AddState("Next", 0.125f).AddState("Boss", 0.125f);
  strip.OnTrigger("Idle", "Boss", "next",
                  {AnimatorCondition::If("boss"), AnimatorCondition::Greater("level", 3)});
  strip.OnTrigger("Idle", "Next", "next");
  strip.AtEnd("", "Idle", {AnimatorCondition::Less("level", 9)});
  Animator& animator = Make(strip);
  struct Case {
    bool boss;
    int level;
    const char* reached;
    const char* after;  // three frames later
  };
  const Case cases[] = {
      {false, 5, "Next", "Idle"},
      {true, 2, "Next", "Idle"},
      {true, 4, "Boss", "Idle"},
      {true, 9, "Boss", "Boss"},  // no way back from the last level
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    animator.Play("Idle");
    animator.SetBool("boss", c.boss);
    animator.SetInteger("level", c.level);
    animator.SetTrigger("next");
    Frames(1);
    EXPECT_EQ(animator.currentState(), c.reached);
    Frames(3);
    EXPECT_EQ(animator.currentState(), c.after);
  }
  EXPECT_TRUE(animator.GetBool("boss"));
  EXPECT_EQ(animator.GetInteger("unset"), 0);
  animator.Play("Nowhere");
  EXPECT_EQ(animator.currentState(), "Boss");
  EXPECT_TRUE(log().Contains("[Animator] animated has no state \"Nowhere\""));
}

TEST_F(AnimatorTest, RunsOnScaledTimeOnlyWhileEnabledAndLoopsLapByLap) {
  AnimatorController spin;
  spin.AddState("Spin", 0.1875f, true);
  Animator& animator = Make(spin);
  Frames(9);
  EXPECT_THAT(notes, ElementsAre("enter:Spin", "end:Spin", "end:Spin", "end:Spin"));
  EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.0f);

  notes.clear();
  runtime().time().setTimeScale(0.5f);
  Frames(5);
  EXPECT_TRUE(notes.empty());
  Frames(1);
  EXPECT_THAT(notes, ElementsAre("end:Spin")) << "half speed: a lap in six frames";

  notes.clear();
  runtime().time().setTimeScale(1.0f);
  Frames(1);
  animator.setEnabled(false);
  Frames(6);
  EXPECT_TRUE(notes.empty());
  animator.setEnabled(true);
  EXPECT_THAT(notes, ElementsAre("enter:Spin"));
  EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.0f) << "enabling starts afresh";
}

}  // namespace
}  // namespace loftwing::testing
