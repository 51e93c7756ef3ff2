/*
 * Pins down when coroutine routines resume within the frame loop and what ends them. A Stepper
 * component collects labels stamped with the frame number; each test starts routines on it,
 * advances whole frames with RunFrames and compares the collected list. StartRoutine runs a
 * routine at once up to its first wait, so marks made before that carry frame 0. The expected
 * frame numbers rest on a step of one sixtieth of a second, which makes 0.1 seconds six frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/game_object.h"
#include "support/headless_test.h"
#include "trace_component.h"

namespace loftwing::testing {
namespace {

using engine::Routine;
using ::testing::ElementsAre;

// Marks each step of a routine with the frame it ran in.
class Stepper : public engine::Component {
 public:
  std::vector<std::string> steps;
  void Mark(const std::string& what) {
    // The frame is read at the moment of the call, so a label shows when the routine really
    // resumed, as in "next@1".
    steps.push_back(what + "@" + std::to_string(runtime().time().frameCount()));
  }
};

using RoutineTest = HeadlessTest;

TEST_F(RoutineTest, WaitsResumeAtTheirPlaceInTheFrame) {
  auto& s = runtime().CreateObject("s").AddComponent<Stepper>();
  auto routine = [](Stepper& self) -> Routine {
    self.Mark("start");
    co_await engine::NextFrame();
    self.Mark("next");
    co_await engine::WaitForEndOfFrame();
    self.Mark("end");
    co_await engine::WaitForFixedUpdate();
    self.Mark("fixed");
    co_await engine::WaitForSeconds(0.5f);
    self.Mark("half");
  };
  s.StartRoutine(routine(s));
  EXPECT_THAT(s.steps, ElementsAre("start@0"));
  RunFrames(40);
  // Frame 1: next frame, then end of that frame; frame 2 has the next fixed step; half a second of
  // scaled time from frame 2 ends in frame 32.
  EXPECT_THAT(s.steps, ElementsAre("start@0", "next@1", "end@1", "fixed@2", "half@32"));
}

TEST_F(RoutineTest, ScaledWaitsStopWithTimeScaleButRealtimeAndConditionsGoOn) {
  auto& s = runtime().CreateObject("s").AddComponent<Stepper>();
  bool open = false;
  // The routine takes what it needs as parameters because those are kept in the coroutine's own
  // frame. Captures would live in the lambda object, a temporary that is gone before the first
  // resume.
  s.StartRoutine([](Stepper& self) -> Routine {
    co_await engine::WaitForSeconds(0.1f);
    self.Mark("scaled");
  }(s));
  s.StartRoutine([](Stepper& self) -> Routine {
    co_await engine::WaitForSecondsRealtime(0.1f);
    self.Mark("real");
  }(s));
  s.StartRoutine([](Stepper& self, bool& gate) -> Routine {
    // The condition holds a reference to the test's local flag, so the change made between frames
    // is seen at the next check.
    co_await engine::WaitUntil([&gate] { return gate; });
    self.Mark("gate");
  }(s, open));
  runtime().time().setTimeScale(0.0f);
  RunFrames(10);
  open = true;
  RunFrames(1);
  // With time scale 0 the realtime wait still ends after six frames. The gate opens after frame 10
  // and is noticed in frame 11, while the scaled wait has made no progress.
  EXPECT_THAT(s.steps, ElementsAre("real@6", "gate@11"));
  runtime().time().setTimeScale(1.0f);
  RunFrames(6);
  // The scaled wait needs its full 0.1 seconds from here: frames 12 to 17 are six steps.
  EXPECT_THAT(s.steps, ElementsAre("real@6", "gate@11", "scaled@17"));
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheCallerGoesOn) {
  auto& s = runtime().CreateObject("s").AddComponent<Stepper>();
  auto inner = [](Stepper& self) -> Routine {
    self.Mark("inner");
    co_await engine::NextFrame();
    self.Mark("inner-done");
  };
  // The inner lambda is passed by value, so the outer routine's frame owns a copy of it.
  s.StartRoutine([](Stepper& self, auto makeInner) -> Routine {
    co_await makeInner(self);
    self.Mark("outer-done");
  }(s, inner));
  RunFrames(2);
  // Awaiting a routine costs no frame of its own: the inner one starts in frame 0, and the outer
  // one goes on in the same frame in which the inner one ends.
  EXPECT_THAT(s.steps, ElementsAre("inner@0", "inner-done@1", "outer-done@1"));
}

TEST_F(RoutineTest, RoutinesStopWithTheirObjectAndOnRequest) {
  auto& s = runtime().CreateObject("s").AddComponent<Stepper>();
  // The name is taken by value because the loop uses it long after the argument at the call has
  // gone.
  auto ticker = [](Stepper& self, std::string name) -> Routine {
    while (true) {
      co_await engine::NextFrame();
      self.Mark(name);
    }
  };
  engine::RoutineHandle stopped = s.StartRoutine(ticker(s, "a"));
  s.StartRoutine(ticker(s, "b"));
  RunFrames(1);
  s.StopRoutine(stopped);
  RunFrames(1);
  // Stopping "a" between frames keeps it out of frame 2 and leaves its sibling on the same
  // component running.
  EXPECT_THAT(s.steps, ElementsAre("a@1", "b@1", "b@2"));

  s.gameObject().SetActive(false);
  RunFrames(2);
  EXPECT_EQ(runtime().routines().runningCount(), 0u);
  s.gameObject().SetActive(true);
  // This routine is waiting for its first frame when the object is destroyed, and it must not stay
  // behind in the count.
  s.StartRoutine(ticker(s, "c"));
  runtime().Destroy(s.gameObject());
  RunFrames(2);
  EXPECT_EQ(runtime().routines().runningCount(), 0u);
}

TEST_F(RoutineTest, ThrowingRoutineEndsAloneAndInactiveObjectsCannotStartOne) {
  auto& s = runtime().CreateObject("s").AddComponent<Stepper>();
  s.StartRoutine([](Stepper& self) -> Routine {
    co_await engine::NextFrame();
    self.Mark("before");
    throw std::runtime_error("routine failed");
  }(s));
  // The error is announced before the frames that cause it. The exception must end up in the log
  // and not escape from RunFrames.
  log().ExpectError("routine failed");
  RunFrames(3);
  EXPECT_THAT(s.steps, ElementsAre("before@1"));
  EXPECT_EQ(runtime().routines().runningCount(), 0u);

  s.gameObject().SetActive(false);
  // The refusal shows as an invalid handle, not as an exception.
  EXPECT_FALSE(s.StartRoutine([]() -> Routine { co_return; }()).valid());
}

}  // namespace
}  // namespace loftwing::testing
