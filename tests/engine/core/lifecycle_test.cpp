#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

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

TEST_F(LifecycleTest, ComponentRunsItsHooksInFrameOrder) {
  GameObject& object = runtime().CreateObject("o");
  object.AddComponent<TraceComponent>(trace, "a");
  EXPECT_THAT(trace, ElementsAre("a:Awake", "a:OnEnable"));

  trace.clear();
  // Two frames of 1/60 s make one 0.02 s fixed step, at the start of the second frame.
  RunFrames(2);
  EXPECT_THAT(trace, ElementsAre("a:Start", "a:Update", "a:LateUpdate", "a:FixedUpdate", "a:Update",
                                 "a:LateUpdate"));

  trace.clear();
  object.SetActive(false);
  object.SetActive(true);
  runtime().Destroy(object);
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
  EXPECT_THAT(trace, ElementsAre("c:Start", "c:FixedUpdate", "c:Update", "c:LateUpdate"));
}

TEST_F(LifecycleTest, TemplateTreeIsCompleteBeforeItsComponentsWake) {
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

  log().ExpectError("Template \"Missing\" is not registered");
  EXPECT_EQ(runtime().templates().Instantiate("Missing"), nullptr);
}

TEST_F(LifecycleTest, DestroyIsDeferredAndTakesChildrenAndRefsGoDead) {
  GameObject& parent = runtime().CreateObject("parent");
  GameObject& child = runtime().CreateObject("child", &parent.transform());
  auto& component = child.AddComponent<TraceComponent>(trace, "c");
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
  runtime().CreateObject("bad").AddComponent<Thrower>();
  runtime().CreateObject("good").AddComponent<TraceComponent>(trace, "g");
  log().ExpectError("boom");
  RunFrames(1);
  EXPECT_THAT(trace, ::testing::Contains("g:Update"));
}

TEST_F(LifecycleTest, PauseAndShutdownReachComponents) {
  runtime().CreateObject("o").AddComponent<TraceComponent>(trace, "a");
  trace.clear();
  runtime().SetPaused(true);
  runtime().SetPaused(false);
  runtime().Shutdown();
  EXPECT_THAT(trace, ElementsAre("a:Pause", "a:Resume", "a:Pause", "a:OnDisable", "a:OnDestroy"));
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTimeAndCatchUpIsCapped) {
  runtime().CreateObject("o").AddComponent<TraceComponent>(trace, "a");
  auto fixedSteps = [this] { return std::count(trace.begin(), trace.end(), "a:FixedUpdate"); };

  RunFrames(60);
  EXPECT_EQ(fixedSteps(), 50);

  trace.clear();
  runtime().time().setTimeScale(0.0f);
  RunFrames(30);
  EXPECT_EQ(fixedSteps(), 0);

  trace.clear();
  runtime().time().setTimeScale(1.0f);
  RunFrames(1, 5.0f);
  EXPECT_EQ(fixedSteps(), engine::Runtime::kMaxFixedStepsPerFrame);
  EXPECT_FLOAT_EQ(runtime().time().unscaledDeltaTime(), engine::Time::kMaximumDeltaTime);
}

TEST_F(LifecycleTest, ASystemAddedFromASystemHookJoinsFromTheNextFrame) {
  struct Counting : engine::FrameSystem {
    int* frames;
    explicit Counting(int* counter) : frames(counter) {}
    void Animate(float) override { ++*frames; }
  };
  struct Spawning : engine::FrameSystem {
    engine::Runtime* runtime;
    int* frames;
    Spawning(engine::Runtime* owner, int* counter) : runtime(owner), frames(counter) {}
    void Animate(float) override {
      if (runtime->GetSystem<Counting>() == nullptr)
        runtime->AddSystem<Counting>(frames);
    }
  };
  int counted = 0;
  runtime().AddSystem<Spawning>(&runtime(), &counted);
  RunFrames(3);
  EXPECT_EQ(counted, 2);
}

TEST(LifecycleDeathTest, LayerOutOfRangeIsAContractViolation) {
#ifdef NDEBUG
  GTEST_SKIP() << "contract checks are compiled out of release builds";
#else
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
