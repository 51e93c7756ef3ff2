/*
 * Lets bodies settle on terrain and flat ground and compares their resting heights with values
 * worked out from the shapes' sizes. Terrain is also probed with downward rays, which read the
 * height at an exact spot. Objects are set up before Steps runs the simulation.
 */
#include <vector>

#include "engine/physics/capsule_collider.h"
#include "engine/physics/convex_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/physics/terrain_collider.h"
#include "physics_test.h"

namespace loftwing::testing {
namespace {

using engine::Rigidbody;

float GroundHeightAt(engine::PhysicsWorld& world, float x, float z) {
  auto hit = world.Raycast({x, 100, z}, {0, -1, 0});
  // A miss gives -1000, far from the heights expected here, so it fails the comparison and cannot
  // pass for ground at 0.
  return hit.has_value() ? hit->point.y : -1000.0f;
}

TEST_F(PhysicsTest, TerrainHeightsLieWhereTheGridSaysAndBadDataFallsBackToFlatGround) {
  // 3 x 3 samples over 10 x 10 m from (100, 0, 0): height 0, 1, 2 along x, 0 and 3 along z.
  auto& sloped = runtime().CreateObject("Hill");
  sloped.transform().SetPosition({100, 0, 0});
  sloped.AddComponent<engine::TerrainCollider>().SetHeights(3, 3, {0, 1, 2, 0, 1, 2, 3, 4, 5},
                                                            {10, 10});
  auto& broken = runtime().CreateObject("Flat");
  broken.transform().SetPosition({-50, 2, -50});
  log().ExpectError("TerrainCollider on \"Flat\": 5 heights given for a grid of 3 x 3");
  broken.AddComponent<engine::TerrainCollider>().SetHeights(3, 3, {0, 9, 9, 9, 9}, {100, 100});
  Steps(1);
  // Samples are 5 m apart. This point is 1.5 cells along x, giving 1.5; the next takes 0.5 from x
  // and 1.5 from z, halfway up the last row's rise of 3, giving 2.
  EXPECT_NEAR(GroundHeightAt(world(), 107.5f, 2.5f), 1.5f, 1e-3f);
  EXPECT_NEAR(GroundHeightAt(world(), 102.5f, 7.5f), 2.0f, 1e-3f);
  EXPECT_NEAR(GroundHeightAt(world(), 0.0f, 0.0f), 2.0f, 1e-3f);
  Rigidbody& box = Body("box", {0, 5, 0});
  Steps(100);
  EXPECT_NEAR(box.transform().position().y, 2.5f, 0.05f);
}

TEST_F(PhysicsTest, EveryShapeRestsOnTheGroundAtItsSize) {
  Ground();
  auto make = [this](const char* name, float x) -> engine::GameObject& {
    engine::GameObject& object = runtime().CreateObject(name);
    object.transform().SetPosition({x, 3, 0});
    return object;
  };
  auto& ball = make("ball", 0);
  ball.AddComponent<engine::SphereCollider>().setRadius(0.25f);
  auto& pill = make("pill", 3);
  auto& capsule = pill.AddComponent<engine::CapsuleCollider>();
  // Direction 0 lays the capsule along x, so it rests at its radius of 0.3 and not at half its
  // height, 1.0.
  capsule.setDirection(0);
  capsule.setHeight(2.0f);
  capsule.setRadius(0.3f);
  auto& wedge = make("wedge", 6);
  // The base points lie at y = 0, so the wedge's origin settles at ground level.
  wedge.AddComponent<engine::ConvexCollider>().SetPoints(
      {{-1, 0, -1}, {1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {0, 0.4f, 0}});
  auto& crate = make("crate", 9);
  crate.transform().SetLocalScale({2, 2, 2});
  crate.AddComponent<engine::BoxCollider>().setSize({0.5f, 0.5f, 0.5f});
  for (auto* o : {&ball, &pill, &wedge, &crate})
    o->AddComponent<Rigidbody>();
  Steps(150);
  EXPECT_NEAR(ball.transform().position().y, 0.25f, 0.03f);
  EXPECT_NEAR(pill.transform().position().y, 0.3f, 0.03f);
  EXPECT_NEAR(wedge.transform().position().y, 0.0f, 0.05f);
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.03f);
  // The scale of 2 makes the 0.5 box a 1 m cube; at 1 kg its moment is (1 + 1) / 12 = 1/6.
  EXPECT_NEAR(crate.GetComponent<Rigidbody>()->inertiaTensor().x, 1.0f / 6.0f, 1e-4f);
}

}  // namespace
}  // namespace loftwing::testing
