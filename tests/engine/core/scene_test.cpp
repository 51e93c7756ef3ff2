/*
 * Checks how scenes are loaded, activated, replaced and searched. A scene is registered as a name
 * with a builder function; a load request takes effect during later frames, so each test requests
 * a load, runs frames and then looks at the result. TraceComponents write their hooks into the
 * fixture's trace, which shows both which objects were called and in what order. The lookup tests
 * use Marker, an empty component type that no other object carries.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "support/headless_test.h"
#include "trace_component.h"

namespace loftwing::testing {
namespace {

using engine::GameObject;
using ::testing::ElementsAre;

class Marker : public engine::Component {};

// The trace outlives the runtime, whose teardown still reports to it.
class SceneTest : public HeadlessTest {
 protected:
  Trace trace;
};

TEST_F(SceneTest, HeldLoadBuildsButWaitsToActivate) {
  runtime().scenes().Register("Next", [this](engine::Scene& scene) {
    scene.CreateObject("n").AddComponent<TraceComponent>(trace, "n");
  });
  auto load = runtime().scenes().LoadSceneAsync("Next");
  load->allowSceneActivation = false;
  RunFrames(3);
  // Three frames pass without a single hook, so objects of a held scene stay asleep however long
  // the hold lasts.
  EXPECT_TRUE(trace.empty());
  // Progress rests at 0.9 while activation is held back.
  EXPECT_FLOAT_EQ(load->progress(), 0.9f);
  EXPECT_FALSE(load->isDone());

  load->allowSceneActivation = true;
  RunFrames(1);
  EXPECT_TRUE(load->isDone());
  EXPECT_EQ(runtime().scenes().activeScene()->name(), "Next");
  // One frame after the release is enough for the whole sequence, from Awake through to
  // LateUpdate.
  EXPECT_THAT(trace, ElementsAre("n:Awake", "n:OnEnable", "n:Start", "n:FixedUpdate", "n:Update",
                                 "n:LateUpdate"));
}

TEST_F(SceneTest, LoadReplacesSceneButKeepsPersistentObjects) {
  runtime().scenes().Register("A", [this](engine::Scene& scene) {
    GameObject& keeper = scene.CreateObject("keeper");
    keeper.AddComponent<TraceComponent>(trace, "k");
    keeper.AddComponent<Marker>();
    scene.CreateObject("local").AddComponent<TraceComponent>(trace, "l");
  });
  runtime().scenes().Register("B", [](engine::Scene&) {});
  runtime().scenes().LoadScene("A");
  RunFrames(1);
  Marker* marker = runtime().scenes().FindFirstObjectOfType<Marker>();
  ASSERT_NE(marker, nullptr);
  runtime().scenes().DontDestroyOnLoad(marker->gameObject());

  // Drops what scene A's own start recorded, so the list below holds just the change of scenes.
  trace.clear();
  runtime().scenes().LoadScene("B");
  RunFrames(1);
  // The local object is disabled and then destroyed before the new frame's updates. The kept one
  // goes straight on to its updates, with no second Awake, OnEnable or Start.
  EXPECT_THAT(trace, ElementsAre("l:OnDisable", "l:OnDestroy", "k:FixedUpdate", "k:Update",
                                 "k:LateUpdate"));
  // The same pointer comes back, so the object was moved, not rebuilt, and the lookup also covers
  // persistent objects.
  EXPECT_EQ(runtime().scenes().FindFirstObjectOfType<Marker>(), marker);
}

TEST_F(SceneTest, LookupFindsComponentsBeforeTheirCreationStepButNotInactiveOnes) {
  struct Asker : engine::Component {
    Marker** found;
    explicit Asker(Marker** out) : found(out) {}
    // Asks from within Awake, while the marker created after this object is still waiting for its
    // own.
    void Awake() override { *found = runtime().scenes().FindFirstObjectOfType<Marker>(); }
  };
  Marker* found = nullptr;
  runtime().scenes().Register("S", [&found](engine::Scene& scene) {
    scene.CreateObject("asker").AddComponent<Asker>(&found);
    // The inactive marker is created ahead of the active one, so a lookup that took the first
    // match without checking activity would return "hidden".
    GameObject& hidden = scene.CreateObject("hidden");
    hidden.AddComponent<Marker>();
    hidden.SetActive(false);
    scene.CreateObject("marker").AddComponent<Marker>();
  });
  runtime().scenes().LoadScene("S");
  RunFrames(1);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->gameObject().name(), "marker");
}

TEST_F(SceneTest, ObjectLeavingForThePersistentSceneDuringActivationSkipsNoOne) {
  struct Keeper : engine::Component {
    // Takes the object out of its scene in the middle of that scene's activation, so the set of
    // objects being walked changes under the walk.
    void Awake() override { runtime().scenes().DontDestroyOnLoad(gameObject()); }
  };
  runtime().scenes().Register("S", [this](engine::Scene& scene) {
    scene.CreateObject("keeper").AddComponent<Keeper>();
    scene.CreateObject("next").AddComponent<TraceComponent>(trace, "next");
  });
  runtime().scenes().LoadScene("S");
  RunFrames(1);
  // "next" comes right behind the object that leaves, which is the place a walk by index would
  // jump over once the list closes up.
  EXPECT_THAT(trace, ::testing::Contains("next:Awake"));
}

TEST_F(SceneTest, UnknownSceneIsAnErrorAndKeepsTheCurrentOne) {
  log().ExpectError("Scene \"Nowhere\" is not registered");
  runtime().CreateObject("stays");
  runtime().scenes().LoadScene("Nowhere");
  RunFrames(1);
  // The object made before the failed load is still there, and alone, so nothing was torn down or
  // added.
  EXPECT_EQ(runtime().scenes().activeScene()->objects().size(), 1u);
}

}  // namespace
}  // namespace loftwing::testing
