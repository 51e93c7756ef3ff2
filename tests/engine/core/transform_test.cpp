/*
 * Checks the transform's conventions and its world values under parents. The first tests use easy
 * angles and compare within a small tolerance. The last one is exact: it reads the world values of
 * a small tree so that they are kept, changes something higher up, and compares what the
 * transforms then report with values worked out anew from the local ones.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "support/headless_test.h"

namespace loftwing::testing {
namespace {

using engine::GameObject;

// Compares each component with an absolute tolerance of 0.0001, enough for the rounding in
// rotations; the message prints both vectors.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
  EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, 1e-4f)))
      << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", "
      << expected.y << ", " << expected.z << ")";
}

using TransformTest = HeadlessTest;

TEST_F(TransformTest, RotationsFollowTheLeftHandedConvention) {
  GameObject& object = runtime().CreateObject("o");
  object.transform().SetEulerAngles({0, 90, 0});
  ExpectNear(object.transform().forward(), {1, 0, 0});  // yaw right turns +z towards +x
  object.transform().SetEulerAngles({90, 0, 0});
  ExpectNear(object.transform().forward(), {0, -1, 0});  // positive pitch puts the nose down
  object.transform().SetEulerAngles({0, 0, 90});
  ExpectNear(object.transform().right(), {0, 1, 0});

  // Angles must come back as they were set, in the range from 0 up to 360: a pitch of 350 is
  // returned as 350, not as -10.
  for (const glm::vec3 euler :
       {glm::vec3(10, 20, 30), glm::vec3(350, 185, 2), glm::vec3(0, 0, 0)}) {
    object.transform().SetEulerAngles(euler);
    ExpectNear(object.transform().eulerAngles(), euler);
  }
}

TEST_F(TransformTest, ChildrenFollowParentsAndReparentingCanKeepTheWorldPose) {
  GameObject& parent = runtime().CreateObject("parent");
  parent.transform().SetPosition({10, 0, 0});
  parent.transform().SetEulerAngles({0, 90, 0});
  parent.transform().SetLocalScale({2, 2, 2});
  GameObject& child = runtime().CreateObject("child", &parent.transform());
  child.transform().SetLocalPosition({0, 0, 1});
  // The parent's scale of 2 makes the local offset of 1 along z a length of 2, and its yaw of 90
  // turns that towards +x, so the child stands at 10 + 2 = 12.
  ExpectNear(child.transform().position(), {12, 0, 0});
  ExpectNear(child.transform().InverseTransformPoint({12, 0, 0}), {0, 0, 0});

  GameObject& other = runtime().CreateObject("other");
  // With true the world pose is kept and the local values are rewritten, so the scale of 2 stays
  // although the new parent has none.
  child.transform().SetParent(&other.transform(), true);
  ExpectNear(child.transform().position(), {12, 0, 0});
  ExpectNear(child.transform().lossyScale(), {2, 2, 2});
  // With false the local values are kept, and without a parent they are the world values.
  child.transform().SetParent(nullptr, false);
  ExpectNear(child.transform().position(), child.transform().localPosition());

  EXPECT_EQ(parent.transform().Find("child"), nullptr);
  child.transform().SetParent(&parent.transform());
  EXPECT_EQ(parent.transform().Find("child"), &child.transform());
  // A parent cannot become its own descendant's child.
  parent.transform().SetParent(&child.transform());
  EXPECT_EQ(parent.transform().parent(), nullptr);
}

// The world pose worked out afresh from the local values up the chain, in the order the transform
// composes them, so that a kept value must match it bit for bit.
glm::mat4 FreshWorld(const engine::Transform& t) {
  return t.parent() != nullptr ? FreshWorld(*t.parent()) * t.localMatrix() : t.localMatrix();
}

// Multiplies the rotations themselves up the chain instead of taking them out of the matrix, where
// scale is mixed in.
glm::quat FreshRotation(const engine::Transform& t) {
  return t.parent() != nullptr ? FreshRotation(*t.parent()) * t.localRotation() : t.localRotation();
}

// Reads every world value a transform keeps, so that a later change has something to drop.
void ReadWorld(const engine::Transform& t) {
  (void)t.localToWorldMatrix();
  (void)t.worldToLocalMatrix();
  (void)t.rotation();
  (void)t.position();
  (void)t.renderedLocalToWorldMatrix();
}

// Uses exact equality on purpose: a tolerance could hide a kept value that is slightly out of
// date. Expects the rendered values to agree with the world values as well, so it is called after
// a frame has run.
void ExpectFreshWorld(const engine::Transform& t) {
  const glm::mat4 world = FreshWorld(t);
  EXPECT_EQ(t.localToWorldMatrix(), world);
  EXPECT_EQ(t.worldToLocalMatrix(), glm::inverse(world));
  EXPECT_EQ(t.renderedLocalToWorldMatrix(), world);
  EXPECT_EQ(t.rotation(), FreshRotation(t));
  EXPECT_EQ(t.renderedRotation(), FreshRotation(t));
  if (t.parent() != nullptr) {
    // Worked out from the parent's world matrix and the local position, the same order of
    // operations as the transform's, or the last bits could differ. A root has no parent matrix
    // and is left out.
    const glm::vec3 position(FreshWorld(*t.parent()) * glm::vec4(t.localPosition(), 1.0f));
    EXPECT_EQ(t.position(), position);
    EXPECT_EQ(t.renderedPosition(), position);
  }
}

TEST_F(TransformTest, WorldPosesFollowEveryChangeAboveThem) {
  struct Case {
    const char* name;
    void (*change)(engine::Runtime&, engine::Transform& top, engine::Transform& middle,
                   engine::Transform& other);
    // False only for the change that keeps the world pose, where the bottom need not move.
    bool movesBottom = true;
  };
  const Case cases[] = {
      {"the top moved",
       [](auto&, auto& top, auto&, auto&) {
         top.SetPosition({3, -1, 7});
       }},
      {"the middle turned",
       [](auto&, auto&, auto& middle, auto&) {
         middle.Rotate({0, 30, 10}, engine::Space::World);
       }},
      {"the top rescaled",
       [](auto&, auto& top, auto&, auto&) {
         top.SetLocalScale({1, 3, 0.5f});
       }},
      {"the middle moved under another",
       [](auto&, auto&, auto& middle, auto& other) { middle.SetParent(&other, false); }},
      {"the middle kept its pose under another",
       [](auto&, auto&, auto& middle, auto& other) { middle.SetParent(&other, true); }, false},
      {"another moved and the middle taken under it",
       [](auto&, auto&, auto& middle, auto& other) {
         // Turned after its world values were read, so the middle must not take over the pose kept
         // from before the turn.
         other.SetLocalEulerAngles({5, 0, 0});
         middle.SetParent(&other, false);
       }},
      {"the middle destroyed, the bottom taken out first",
       [](engine::Runtime& runtime, auto&, auto& middle, auto&) {
         // The bottom is fetched and taken out before the frame ends. Destruction waits until
         // then, so it takes the middle but not the bottom.
         engine::Transform& bottom = middle.GetChild(0);
         runtime.Destroy(middle.gameObject());
         bottom.SetParent(nullptr, false);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& top = runtime().CreateObject("top");
    top.transform().SetPosition({10, 0, 0});
    top.transform().SetEulerAngles({0, 90, 0});
    top.transform().SetLocalScale({2, 2, 2});
    GameObject& middle = runtime().CreateObject("middle", &top.transform());
    middle.transform().SetLocalPosition({0, 1, 1});
    middle.transform().SetLocalEulerAngles({20, 0, 45});
    GameObject& bottom = runtime().CreateObject("bottom", &middle.transform());
    bottom.transform().SetLocalPosition({1, 0, -2});
    bottom.transform().SetLocalEulerAngles({0, 10, 0});
    GameObject& other = runtime().CreateObject("other");
    other.transform().SetPosition({-4, 2, 0});
    // Fills the kept values of the whole tree; without this nothing would be out of date after the
    // change and the test would prove nothing.
    for (const engine::Transform* t :
         {&top.transform(), &middle.transform(), &bottom.transform(), &other.transform()}) {
      ReadWorld(*t);
    }
    const glm::mat4 before = bottom.transform().localToWorldMatrix();
    // Tells afterwards whether the middle still exists, since one of the changes destroys it.
    const engine::Ref<GameObject> middleLeft(middle);

    c.change(runtime(), top.transform(), middle.transform(), other.transform());
    // Carries out any pending destruction before the poses are compared.
    RunFrames(1);

    if (c.movesBottom) {
      EXPECT_NE(bottom.transform().localToWorldMatrix(), before);
    }
    ExpectFreshWorld(bottom.transform());
    if (middleLeft)
      ExpectFreshWorld(middle.transform());
    // The bottom is named separately because the last change leaves it without a parent; the
    // middle, if it is left, goes with whichever object it hangs under.
    runtime().Destroy(top);
    runtime().Destroy(other);
    runtime().Destroy(bottom);
    RunFrames(1);
  }
}

}  // namespace
}  // namespace loftwing::testing
