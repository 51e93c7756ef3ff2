/*
 * Checks when the runtime calls component hooks and system steps by comparing whole traces, so an
 * extra, absent or misplaced call fails a test. Components and systems append to one shared trace,
 * which the tests clear between phases to look at one change at a time. Many expected lists depend
 * on how frame time adds up to fixed steps of 0.02 s: with frames of 1/60 s some frames have no
 * step. Further tests cover deferred destruction, references going dead, templates, exceptions in
 * hooks, pause and shutdown.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <utility>

#include "engine/core/game_object.h"
#include "support/headless_test.h"
#include "trace_component.h"

namespace loftwing::testing {
namespace {

using engine::GameObject;
using ::testing::ElementsAre;

// The trace outlives the runtime, whose teardown still reports to it.
class LifecycleTest : public HeadlessTest {
 protected:
  Trace trace;
};

// Awake and OnEnable run inside AddComponent on an active object, while Start waits for the first
// frame.
TEST_F(LifecycleTest, ComponentRunsItsHooksInFrameOrder) {
  GameObject& object = runtime().CreateObject("o");
  object.AddComponent<TraceComponent>(trace, "a");
  EXPECT_THAT(trace, ElementsAre("a:Awake", "a:OnEnable"));

  trace.clear();
  // Two frames of 1/60 s make one 0.02 s fixed step, at the start of the second frame.
  RunFrames(2);
  // The first frame gathers 0.0167 s, too little for a step; the second brings it to 0.0333 s,
  // which pays for one step and leaves 0.0133 s.
  EXPECT_THAT(trace, ElementsAre("a:Start", "a:Update", "a:LateUpdate", "a:FixedUpdate", "a:Update",
                                 "a:LateUpdate"));

  trace.clear();
  object.SetActive(false);
  object.SetActive(true);
  runtime().Destroy(object);
  // Switching the object off and on repeats neither Awake nor Start, and Destroy by itself calls
  // no hook yet.
  EXPECT_THAT(trace, ElementsAre("a:OnDisable", "a:OnEnable"));
  trace.clear();
  engine::Ref<GameObject> ref(object);
  // Destruction waits for the end of the frame; a doomed object no longer takes frame steps.
  EXPECT_TRUE(ref.alive());
  RunFrames(1);
  EXPECT_FALSE(ref.alive());
  EXPECT_THAT(trace, ElementsAre("a:OnDisable", "a:OnDestroy"));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationAndDisabledComponentSkipsFrames) {
  // Adding a component under an inactive parent calls nothing. The child's own switch is
  // untouched, but it counts as inactive through the parent.
  GameObject& parent = runtime().CreateObject("parent");
  parent.SetActive(false);
  GameObject& child = runtime().CreateObject("child", &parent.transform());
  child.AddComponent<TraceComponent>(trace, "c");
  auto& disabled = child.AddComponent<TraceComponent>(trace, "d");
  disabled.setEnabled(false);
  RunFrames(1);
  EXPECT_TRUE(trace.empty());
  EXPECT_FALSE(child.activeInHierarchy());

  parent.SetActive(true);
  // A disabled component still gets its creation step, but no enable step or frames.
  EXPECT_THAT(trace, ElementsAre("c:Awake", "c:OnEnable", "d:Awake"));
  trace.clear();
  RunFrames(1);
  // The frame run while the parent was inactive already gathered 0.0167 s, so this one holds a
  // fixed step, and Start comes ahead of it. The disabled component is absent throughout.
  EXPECT_THAT(trace, ElementsAre("c:Start", "c:FixedUpdate", "c:Update", "c:LateUpdate"));
}

// Runs a change of the test's once, from its Update.
class UpdateHook : public engine::Component {
 public:
  std::function<void()> once;
  void Update() override {
    // The change is moved out before it runs, so later frames find nothing to do.
    if (std::function<void()> change = std::exchange(once, nullptr))
      change();
  }
};

TEST_F(LifecycleTest, ChangesMadeByAHookReachTheNextWalksOfTheFrame) {
  GameObject& object = runtime().CreateObject("o");
  // Added first, so its Update runs before those of the traced components and its change falls in
  // the middle of the Update walk.
  auto& hook = object.AddComponent<UpdateHook>();
  object.AddComponent<TraceComponent>(trace, "s");
  auto& joining = object.AddComponent<TraceComponent>(trace, "j");
  joining.setEnabled(false);
  GameObject& other = runtime().CreateObject("other");
  other.AddComponent<TraceComponent>(trace, "x");
  // Leaves 0.0133 s over, so that each of the next two frames reaches 0.02 s and takes one fixed
  // step: 0.03 s in the first, 0.0267 s in the second.
  RunFrames(2);

  trace.clear();
  hook.once = [&] {
    joining.setEnabled(true);
    other.SetActive(false);
  };
  RunFrames(2);
  // The enabled component starts at the next fixed step; the deactivated object's components are
  // left out from the moment they are switched off, in the walk under way too.
  EXPECT_THAT(trace,
              ElementsAre("s:FixedUpdate", "x:FixedUpdate", "j:OnEnable", "x:OnDisable", "s:Update",
                          "s:LateUpdate", "s:FixedUpdate", "j:Start", "j:FixedUpdate", "s:Update",
                          "j:Update", "s:LateUpdate", "j:LateUpdate"));

  trace.clear();
  // Destroying a single component stops its Update and LateUpdate at once, while its OnDisable and
  // OnDestroy wait for the end of that frame. The object and its other components go on.
  hook.once = [&] { runtime().Destroy(joining); };
  other.SetActive(true);
  RunFrames(2);
  // The reactivated component gets OnEnable straight away and no second Start, because it had
  // started before it was switched off.
  EXPECT_THAT(trace, ElementsAre("x:OnEnable", "s:FixedUpdate", "j:FixedUpdate", "x:FixedUpdate",
                                 "s:Update", "x:Update", "s:LateUpdate", "x:LateUpdate",
                                 "j:OnDisable", "j:OnDestroy", "s:FixedUpdate", "x:FixedUpdate",
                                 "s:Update", "x:Update", "s:LateUpdate", "x:LateUpdate"));
}

TEST_F(LifecycleTest, TemplateTreeIsCompleteBeforeItsComponentsWake) {
  // Notes the name of another child of its parent at the moment it wakes, or "none" if it is alone
  // there.
  struct Finder : engine::Component {
    std::string* seen;
    explicit Finder(std::string* out) : seen(out) {}
    void Awake() override {
      GameObject* sibling = nullptr;
      for (engine::Transform* child : transform().parent()->children()) {
        if (&child->gameObject() != &gameObject())
          sibling = &child->gameObject();
      }
      *seen = sibling != nullptr ? sibling->name() : "none";
    }
  };
  std::string seen;
  // The component is added to "first" before "second" exists. Seeing "second" from Awake therefore
  // proves that waking is held back until the template function has built the whole tree.
  runtime().templates().Register(
      "Pair", [&seen](const engine::TemplateContext& ctx) -> GameObject& {
        GameObject& root = ctx.scene.CreateObject("root", ctx.parent);
        ctx.scene.CreateObject("first", &root.transform()).AddComponent<Finder>(&seen);
        ctx.scene.CreateObject("second", &root.transform());
        return root;
      });
  GameObject* made = runtime().templates().Instantiate("Pair");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(seen, "second");

  // An unknown name gives a null result and a logged error, which has to be announced before the
  // call.
  log().ExpectError("Template \"Missing\" is not registered");
  EXPECT_EQ(runtime().templates().Instantiate("Missing"), nullptr);
}

TEST_F(LifecycleTest, DestroyIsDeferredAndTakesChildrenAndRefsGoDead) {
  GameObject& parent = runtime().CreateObject("parent");
  GameObject& child = runtime().CreateObject("child", &parent.transform());
  auto& component = child.AddComponent<TraceComponent>(trace, "c");
  // One reference to the destroyed object and one to a component on its child, to show that the
  // whole subtree goes, not just the object named in Destroy.
  engine::Ref<GameObject> parentRef(parent);
  engine::Ref<TraceComponent> componentRef(component);

  runtime().Destroy(parent);
  EXPECT_TRUE(parentRef.alive());
  RunFrames(1);
  EXPECT_FALSE(parentRef.alive());
  EXPECT_FALSE(componentRef.alive());
  EXPECT_EQ(componentRef.get(), nullptr);
  EXPECT_THAT(trace, ::testing::Contains("c:OnDestroy"));

  // A new object reusing the freed slot is not mistaken for the old one.
  GameObject& fresh = runtime().CreateObject("fresh");
  EXPECT_FALSE(parentRef.alive());
  EXPECT_TRUE(engine::Ref<GameObject>(fresh).alive());
}

TEST_F(LifecycleTest, ThrowingHookIsLoggedAndTheFrameGoesOn) {
  struct Thrower : engine::Component {
    void Update() override { throw std::runtime_error("boom"); }
  };
  // Created first, so its Update comes before the good one's; the exception must not end the walk
  // there.
  runtime().CreateObject("bad").AddComponent<Thrower>();
  runtime().CreateObject("good").AddComponent<TraceComponent>(trace, "g");
  log().ExpectError("boom");
  RunFrames(1);
  EXPECT_THAT(trace, ::testing::Contains("g:Update"));
}

TEST_F(LifecycleTest, PauseAndShutdownReachComponents) {
  runtime().CreateObject("o").AddComponent<TraceComponent>(trace, "a");
  runtime().CreateObject("p").AddComponent<TraceComponent>(trace, "b");
  // Drops the Awake and OnEnable calls. No frame is run in this test, so no Start appears below
  // either.
  trace.clear();
  runtime().SetPaused(true);
  runtime().SetPaused(false);
  runtime().Shutdown();
  // Every component hears the quit before the first one is torn down.
  EXPECT_THAT(trace, ElementsAre("a:Pause", "b:Pause", "a:Resume", "b:Resume", "a:Pause", "b:Pause",
                                 "a:Quit", "b:Quit", "a:OnDisable", "a:OnDestroy", "b:OnDisable",
                                 "b:OnDestroy"));
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTimeAndCatchUpIsCapped) {
  runtime().CreateObject("o").AddComponent<TraceComponent>(trace, "a");
  auto fixedSteps = [this] { return std::count(trace.begin(), trace.end(), "a:FixedUpdate"); };

  RunFrames(60);
  // 60 frames of 1/60 s make one second, which is 50 steps of 0.02 s.
  EXPECT_EQ(fixedSteps(), 50);

  trace.clear();
  runtime().time().setTimeScale(0.0f);
  RunFrames(30);
  EXPECT_EQ(fixedSteps(), 0);

  trace.clear();
  runtime().time().setTimeScale(1.0f);
  // A frame of 5 s would need 250 steps if nothing held it back. Both the number of steps and the
  // reported frame time must stop at their limits.
  RunFrames(1, 5.0f);
  EXPECT_EQ(fixedSteps(), engine::Runtime::kMaxFixedStepsPerFrame);
  EXPECT_FLOAT_EQ(runtime().time().unscaledDeltaTime(), engine::Time::kMaximumDeltaTime);
}

// A system that writes each step it takes into the trace, as "name:Step".
class TraceSystem : public engine::FrameSystem {
 public:
  TraceSystem(Trace& trace, std::string name, engine::SystemOrder order)
      : trace_(trace), name_(std::move(name)), order_(order) {}

  engine::SystemOrder order() const override { return order_; }
  void BeginFrame() override { Note("BeginFrame"); }
  void FixedStep(float) override { Note("FixedStep"); }
  void Animate(float) override { Note("Animate"); }
  void Render() override { Note("Render"); }
  void EndFrame() override { Note("EndFrame"); }

 private:
  // Every step goes through here, so the order of entries is the order of calls across all systems
  // sharing the trace.
  void Note(const char* step) { trace_.push_back(name_ + ":" + step); }

  // Held by reference, so the trace must outlive the system.
  Trace& trace_;
  std::string name_;
  engine::SystemOrder order_;
};

// Runs the same three systems with physics added first and then after input, and expects one and
// the same trace. Systems of equal order keep the order they were added in, so "input" stays ahead
// of "input2".
TEST_F(LifecycleTest, SystemsTakeEveryStepInTheirDeclaredOrderWhateverTheyWereAddedIn) {
  for (const bool physicsFirst : {true, false}) {
    SCOPED_TRACE(physicsFirst ? "physics added first" : "input added first");
    // Starts each round with a new runtime, so the systems of the round before do not show up in
    // the trace.
    Relaunch();
    const auto addPhysics = [&] {
      runtime().AddSystem<TraceSystem>(trace, "physics", engine::SystemOrder::Physics);
    };
    if (physicsFirst)
      addPhysics();
    runtime().AddSystem<TraceSystem>(trace, "input", engine::SystemOrder::Input);
    if (!physicsFirst)
      addPhysics();
    runtime().AddSystem<TraceSystem>(trace, "input2", engine::SystemOrder::Input);

    trace.clear();
    // One frame of exactly 0.02 s gives one fixed step, so each step appears once per system.
    RunFrames(1, 0.02f);
    EXPECT_THAT(trace, ElementsAre("input:BeginFrame", "input2:BeginFrame", "physics:BeginFrame",
                                   "input:FixedStep", "input2:FixedStep", "physics:FixedStep",
                                   "input:Animate", "input2:Animate", "physics:Animate",
                                   "input:Render", "input2:Render", "physics:Render",
                                   "input:EndFrame", "input2:EndFrame", "physics:EndFrame"));
  }
}

TEST_F(LifecycleTest, ASystemAddedFromASystemHookJoinsAtItsOrderOnceThatHookIsDone) {
  // Adds another system from inside its own Animate, while the runtime is walking the systems. It
  // keeps its own reference to the trace because the base class's is private.
  struct Spawning : TraceSystem {
    Spawning(Trace& log, engine::Runtime& owner)
        : TraceSystem(log, "tweens", engine::SystemOrder::Tweens), runtime(owner), trace(log) {}
    void Animate(float deltaTime) override {
      TraceSystem::Animate(deltaTime);
      // Without the flag another input system would be added on each frame.
      if (!spawned)
        runtime.AddSystem<TraceSystem>(trace, "input", engine::SystemOrder::Input);
      spawned = true;
    }
    engine::Runtime& runtime;
    Trace& trace;
    bool spawned = false;
  };
  runtime().AddSystem<Spawning>(trace, runtime());
  trace.clear();
  RunFrames(2);
  // The new system misses the Animate walk it was added in, then takes its place ahead of "tweens"
  // from Render on. The first frame has no FixedStep, as 1/60 s is short of 0.02 s.
  EXPECT_THAT(
      trace,
      ElementsAre("tweens:BeginFrame", "tweens:Animate", "input:Render", "tweens:Render",
                  "input:EndFrame", "tweens:EndFrame", "input:BeginFrame", "tweens:BeginFrame",
                  "input:FixedStep", "tweens:FixedStep", "input:Animate", "tweens:Animate",
                  "input:Render", "tweens:Render", "input:EndFrame", "tweens:EndFrame"));
}

// Layer 32 is the first value past the end of the range. The check exists only in builds without
// NDEBUG, hence the skip.
TEST(LifecycleDeathTest, LayerOutOfRangeIsAContractViolation) {
#ifdef NDEBUG
  GTEST_SKIP() << "contract checks are compiled out of release builds";
#else
  // The block runs in a child process, so the runtime is built inside it and the abort does not
  // end the test run.
  EXPECT_DEATH(
      {
        engine::RuntimeOptions options;
        engine::Runtime runtime(std::move(options));
        runtime.CreateObject("o").setLayer(32);
      },
      "layers are 0 to 31");
#endif
}

}  // namespace
}  // namespace loftwing::testing
