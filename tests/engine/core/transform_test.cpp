/*
 * Checks the geometry and the parent links of transforms. Rotations are given in degrees and
 * judged by where they send an object's forward and right axes. Parenting is tested by placing a
 * child under a moved, turned and scaled parent, then changing its parent with and without keeping
 * the world pose.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/game_object.h"
#include "support/headless_test.h"

namespace loftwing::testing {
namespace {

using engine::GameObject;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
  // Compares per component with a tolerance of 0.0001, since trigonometry and matrix products
  // leave small rounding errors.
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

  // Angles must come back as they were set: 350 stays 350 and does not turn into -10. No pitch
  // here is near 90 degrees, where yaw and roll merge and cannot be recovered.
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
  // The local (0, 0, 1) is doubled by the scale to (0, 0, 2), turned by the yaw to (2, 0, 0) and
  // moved by the parent's 10 to (12, 0, 0).
  ExpectNear(child.transform().position(), {12, 0, 0});
  ExpectNear(child.transform().InverseTransformPoint({12, 0, 0}), {0, 0, 0});

  GameObject& other = runtime().CreateObject("other");
  child.transform().SetParent(&other.transform(), true);
  ExpectNear(child.transform().position(), {12, 0, 0});
  // The new parent has no scale of its own, so the 2 inherited until now has to move into the
  // child to keep its size.
  ExpectNear(child.transform().lossyScale(), {2, 2, 2});
  child.transform().SetParent(nullptr, false);
  // Without the world pose being kept, the local values stand; with no parent, they are the world
  // values too.
  ExpectNear(child.transform().position(), child.transform().localPosition());

  EXPECT_EQ(parent.transform().Find("child"), nullptr);
  child.transform().SetParent(&parent.transform());
  EXPECT_EQ(parent.transform().Find("child"), &child.transform());
  // A parent cannot become its own descendant's child.
  parent.transform().SetParent(&child.transform());
  // The request is ignored, and the parent stays a root.
  EXPECT_EQ(parent.transform().parent(), nullptr);
}

}  // namespace
}  // namespace loftwing::testing
