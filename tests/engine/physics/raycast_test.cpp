/*
 * Casts rays and overlap spheres into small physics worlds and checks which collider comes back,
 * and at what distance, under a given layer mask, trigger rule and range. The fixture sets out a
 * row of boxes and steps the world once, so its tests query a world that has already stepped. A
 * test that adds objects of its own steps again before it asks. The last test leaves the row out
 * and builds one body from two child colliders.
 */
#include <vector>

#include "physics_test.h"

namespace loftwing::testing {
namespace {

using engine::LayerBit;
using engine::PhysicsWorld;
using engine::QueryTriggerInteraction;

class RaycastTest : public PhysicsTest {
 protected:
  // Unit boxes straight ahead along +z: a trigger at 2 on layer 3, then layer 3 at 5 and
  // layer 4 at 10 and 15.
  void SetUp() override {
    near_ = &Box("near", 5, 3);
    middle_ = &Box("middle", 10, 4);
    far_ = &Box("far", 15, 4);
    trigger_ = &Box("trigger", 2, 3);
    trigger_->GetComponent<engine::BoxCollider>()->setIsTrigger(true);
    Steps(1);
  }
  // Boxes are one unit in size and centred on the z axis, so a ray along +z from the origin enters
  // at z - 0.5: the box at 10 is hit at 9.5.
  engine::GameObject& Box(const char* name, float z, int layer) {
    engine::GameObject& box = StaticBox(name, {0, 0, z}, glm::vec3(1.0f));
    box.setLayer(layer);
    return box;
  }

  engine::GameObject* near_ = nullptr;
  engine::GameObject* middle_ = nullptr;
  engine::GameObject* far_ = nullptr;
  engine::GameObject* trigger_ = nullptr;
};

TEST_F(RaycastTest, HitsTheNearestColliderOfTheMaskAndMissesOtherLayers) {
  const glm::vec3 origin(0, 0, 0);
  const glm::vec3 ahead(0, 0, 1);
  // The direction is three units long, yet the hit is expected at 9.5, so distances count world
  // units, not multiples of the direction. The box at 5 is nearer but sits on layer 3, outside the
  // mask.
  auto hit = world().Raycast(origin, ahead * 3.0f, PhysicsWorld::kInfinity, LayerBit(4));
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->gameObject.get(), middle_);
  EXPECT_EQ(hit->collider.get(), middle_->GetComponent<engine::Collider>());
  EXPECT_EQ(hit->rigidbody.get(), nullptr);
  EXPECT_NEAR(hit->distance, 9.5f, 1e-4f);
  EXPECT_NEAR(hit->point.z, 9.5f, 1e-4f);
  EXPECT_NEAR(hit->normal.z, -1.0f, 1e-4f);

  EXPECT_FALSE(world().Raycast(origin, ahead, PhysicsWorld::kInfinity, LayerBit(5)).has_value());
  // The nearest face on layer 4 is at 9.5, so a range of 9 ends just short of it.
  EXPECT_FALSE(world().Raycast(origin, ahead, 9.0f, LayerBit(4)).has_value());
  EXPECT_EQ(world().Raycast(origin, ahead)->gameObject.get(), trigger_);
  EXPECT_EQ(world()
                .Raycast(origin, ahead, PhysicsWorld::kInfinity, engine::kAllLayers,
                         QueryTriggerInteraction::Ignore)
                ->gameObject.get(),
            near_);
  // This changes the default for queries that name no trigger rule: the same call that returned
  // the trigger above now returns the box at 5.
  world().setQueriesHitTriggers(false);
  EXPECT_EQ(world().Raycast(origin, ahead)->gameObject.get(), near_);

  std::vector<engine::RaycastHit> hits;
  // An explicit Collide outranks the world setting switched off above, so the trigger counts as
  // the fourth hit.
  EXPECT_EQ(world().RaycastAll(origin, ahead, 100.0f, engine::kAllLayers,
                               QueryTriggerInteraction::Collide, hits),
            4);
  EXPECT_EQ(hits[0].gameObject.get(), trigger_);
  EXPECT_EQ(hits[3].gameObject.get(), far_);
  EXPECT_LT(hits[2].distance, hits[3].distance);
}

TEST_F(RaycastTest, AnUnlimitedRayReachesFarAway) {
  // At two units in size its near face is at 3999. Layer 7 keeps the fixture's nearer boxes out of
  // the query.
  StaticBox("distant", {0, 0, 4000}, glm::vec3(2.0f)).setLayer(7);
  Steps(1);
  auto hit = world().Raycast({0, 0, 0}, {0, 0, 1}, PhysicsWorld::kInfinity, LayerBit(7));
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->distance, 3999.0f, 0.01f);
  // A zero direction gives no hit.
  EXPECT_FALSE(world().Raycast({0, 0, 0}, {0, 0, 0}).has_value());
}

TEST_F(PhysicsTest, RaysAndOverlapsTellThePartsOfACompoundBodyApart) {
  engine::GameObject& root = runtime().CreateObject("Glider");
  auto& body = root.AddComponent<engine::Rigidbody>();
  body.setUseGravity(false);
  // Neither child has a Rigidbody of its own, so its collider counts as part of the root's body.
  engine::GameObject& nose = runtime().CreateObject("Nose", &root.transform());
  nose.transform().SetLocalPosition({0, 0, -1});
  nose.AddComponent<engine::BoxCollider>();
  nose.setLayer(5);
  engine::GameObject& tail = runtime().CreateObject("Tail", &root.transform());
  tail.transform().SetLocalPosition({0, 0, 1});
  tail.AddComponent<engine::BoxCollider>();
  tail.setLayer(6);
  Steps(1);
  const glm::vec3 behind(0, 0, -10);
  // The ray passes the nose first, but the mask admits layer 6 alone. The tail spans z 0.5 to 1.5,
  // which puts its near face 10.5 from the start. The hit names the child as its object and the
  // root's Rigidbody as its body.
  auto hit = world().Raycast(behind, {0, 0, 1}, PhysicsWorld::kInfinity, LayerBit(6));
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->gameObject.get(), &tail);
  EXPECT_EQ(hit->rigidbody.get(), &body);
  EXPECT_NEAR(hit->distance, 10.5f, 1e-4f);

  std::vector<engine::Ref<engine::Collider>> found;
  // The sphere spans z -2.3 to -1.3, enough to reach the nose, whose face is at -1.5, but not the
  // tail.
  EXPECT_EQ(world().OverlapSphere({0, 0, -1.8f}, 0.5f, engine::kAllLayers,
                                  QueryTriggerInteraction::UseGlobal, found),
            1);
  EXPECT_EQ(found.front().get(), nose.GetComponent<engine::Collider>());
  // The vector still holds the nose from the last query. The tail is expected at the front, so a
  // query must replace the contents, not append.
  EXPECT_EQ(world().OverlapSphere({0, 0, 0}, 3.0f, LayerBit(6), QueryTriggerInteraction::UseGlobal,
                                  found),
            1);
  EXPECT_EQ(found.front().get(), tail.GetComponent<engine::Collider>());
  EXPECT_EQ(world().OverlapSphere({0, 0, 0}, 3.0f, engine::kAllLayers,
                                  QueryTriggerInteraction::UseGlobal, found),
            2);
}

}  // namespace
}  // namespace loftwing::testing
