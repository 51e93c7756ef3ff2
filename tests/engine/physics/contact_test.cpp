/*
 * Lets bodies fall onto or fly through other objects and checks which contact callbacks arrive,
 * how often, and what they report. ContactLog counts them, and Wrecker changes the scene from
 * inside one. Callbacks come while Steps runs, so these components are attached before it and read
 * after it. A step lasts 0.02 s, which the speeds, distances and step counts here depend on.
 */
#include <string>
#include <vector>

#include "engine/physics/collision.h"
#include "physics_test.h"

namespace loftwing::testing {
namespace {

using engine::Collider;
using engine::Collision;
using engine::Rigidbody;

// Counts the contact callbacks its object receives and keeps what the first enter saw.
class ContactLog : public engine::Component {
 public:
  int triggerEnters = 0;
  int triggerStays = 0;
  int triggerExits = 0;
  int collisionEnters = 0;
  int collisionStays = 0;
  int collisionExits = 0;
  // Set by trigger enter, trigger exit and collision enter, so after a pass through a trigger it
  // holds what the exit reported.
  engine::Ref<Collider> lastOther;
  std::string firstTag;
  std::string firstPart;
  int firstContacts = 0;
  glm::vec3 firstNormal{0.0f};
  glm::vec3 firstRelativeVelocity{0.0f};
  glm::vec3 firstImpulse{0.0f};

  void OnTriggerEnter(Collider& other) override {
    ++triggerEnters;
    lastOther = other;
  }
  void OnTriggerStay(Collider& /*other*/) override { ++triggerStays; }
  void OnTriggerExit(Collider& other) override {
    ++triggerExits;
    lastOther = other;
  }
  void OnCollisionEnter(const Collision& collision) override {
    // The count rises on each enter, but the details come from the first alone, so a bounce does
    // not overwrite them.
    if (collisionEnters++ == 0) {
      firstTag = collision.gameObject()->tag();
      firstPart = collision.thisCollider()->gameObject().name();
      firstContacts = collision.contactCount();
      firstNormal = collision.GetContact(0).normal;
      firstRelativeVelocity = collision.relativeVelocity();
      firstImpulse = collision.impulse();
    }
    lastOther = collision.collider();
  }
  void OnCollisionStay(const Collision& /*collision*/) override { ++collisionStays; }
  void OnCollisionExit(const Collision& /*collision*/) override { ++collisionExits; }
};

TEST_F(PhysicsTest, ABodyPassingThroughATriggerEntersAndExitsOnce) {
  // At 40 m/s the body moves 0.8 m a step, enough for its sweep against fast tunnelling to run.
  float x = 0.0f;
  // The gate spans z from 4 to 6. In 50 steps, 1 s, the runner goes 10 m or 40 m, so both speeds
  // carry it out the far side. The second round uses a lane 10 m along x, clear of the first gate,
  // which is 4 m wide.
  for (const float speed : {10.0f, 40.0f}) {
    engine::GameObject& gate = StaticBox("Finish_Line", {x, 0, 5}, {4, 4, 2});
    gate.GetComponent<engine::BoxCollider>()->setIsTrigger(true);
    auto& gateLog = gate.AddComponent<ContactLog>();
    Rigidbody& body = Body("runner", {x, 0, 0});
    body.setUseGravity(false);
    body.setVelocity({0, 0, speed});
    auto& bodyLog = body.gameObject().AddComponent<ContactLog>();
    Steps(50);
    for (const ContactLog* log : {&gateLog, &bodyLog}) {
      EXPECT_EQ(log->triggerEnters, 1) << speed;
      EXPECT_EQ(log->triggerExits, 1) << speed;
      EXPECT_GT(log->triggerStays, 0) << speed;
      EXPECT_EQ(log->collisionEnters, 0) << speed;
    }
    EXPECT_EQ(bodyLog.lastOther.get(), gate.GetComponent<Collider>());
    EXPECT_EQ(gateLog.lastOther.get(), body.gameObject().GetComponent<Collider>());
    // A trigger does not push.
    EXPECT_FLOAT_EQ(body.velocity().z, speed);
    EXPECT_NEAR(body.transform().position().z, speed * 50 * kStep, 1e-3f);
    x += 10.0f;
  }
}

TEST_F(PhysicsTest, ACollisionEnterNamesTheOtherObjectsTagAndHowItHit) {
  engine::GameObject& ground = Ground();
  auto& groundLog = ground.AddComponent<ContactLog>();
  Rigidbody& body = Body("box", {0, 3, 0}, 2.0f);
  auto& bodyLog = body.gameObject().AddComponent<ContactLog>();
  Steps(100);
  EXPECT_EQ(bodyLog.collisionEnters, 1);
  EXPECT_GT(bodyLog.collisionStays, 10);
  EXPECT_EQ(bodyLog.collisionExits, 0);
  EXPECT_EQ(bodyLog.firstTag, "Plane");
  EXPECT_GT(bodyLog.firstContacts, 0);
  // The normal points from the other object towards the receiver: up for the box, down for the
  // ground.
  EXPECT_NEAR(bodyLog.firstNormal.y, 1.0f, 1e-4f);
  // The ground came at the falling box from below, and pushed it up.
  EXPECT_GT(bodyLog.firstRelativeVelocity.y, 5.0f);
  EXPECT_GT(bodyLog.firstImpulse.y, 0.0f);
  EXPECT_EQ(groundLog.collisionEnters, 1);
  EXPECT_EQ(groundLog.firstTag, "Untagged");
  EXPECT_LT(groundLog.firstNormal.y, -0.99f);
  // Relative velocity is the other's minus the receiver's own, so the two sides see opposite
  // signs. A fall from 3 to 0.5 gives about 7 m/s under Earth gravity, above the 5 asked for.
  EXPECT_LT(groundLog.firstRelativeVelocity.y, -5.0f);
  // Thrown up at 8 m/s, the box is well clear of the ground after 10 steps, 0.2 s, and the contact
  // ends once for each side.
  body.setVelocity({0, 8, 0});
  Steps(10);
  EXPECT_EQ(bodyLog.collisionExits, 1);
  EXPECT_EQ(groundLog.collisionExits, 1);
}

TEST_F(PhysicsTest, AFastBodyNeitherPassesThroughThinGroundNorEntersTwice) {
  // 60 m/s is 1.2 m a step against ground 0.1 m thick: only the swept test stops it.
  engine::GameObject& ground = StaticBox("Ground", {0, -0.05f, 0}, {20, 0.1f, 20});
  ground.setTag("Plane");
  Rigidbody& body = Body("meteor", {0, 10.3f, 0});
  body.setVelocity({0, -60, 0});
  auto& log = body.gameObject().AddComponent<ContactLog>();
  Steps(60);
  EXPECT_NEAR(body.transform().position().y, 0.5f, 0.05f);
  // The swept hit and the resting contact after it must count as one touch: a single enter and no
  // exit.
  EXPECT_EQ(log.collisionEnters, 1);
  EXPECT_EQ(log.collisionExits, 0);
  EXPECT_EQ(log.firstTag, "Plane");
}

TEST_F(PhysicsTest, APartOfACompoundBodyReportsToItsObjectAndTheBodys) {
  Ground();
  engine::GameObject& root = runtime().CreateObject("Glider");
  root.transform().SetPosition({0, 2, 0});
  root.AddComponent<Rigidbody>();
  auto& rootLog = root.AddComponent<ContactLog>();
  engine::GameObject& skid = runtime().CreateObject("Skid", &root.transform());
  // The skid's underside is 0.6 m below the root, 0.5 plus half of 0.2, and the wing's is 0.05 m
  // below, so the skid lands first.
  skid.transform().SetLocalPosition({0, -0.5f, 0});
  skid.AddComponent<engine::BoxCollider>().setSize({0.2f, 0.2f, 2.0f});
  auto& skidLog = skid.AddComponent<ContactLog>();
  engine::GameObject& wing = runtime().CreateObject("Wing", &root.transform());
  wing.AddComponent<engine::BoxCollider>().setSize({3.0f, 0.1f, 0.5f});
  Steps(60);
  EXPECT_GE(skidLog.collisionEnters, 1);
  EXPECT_GE(rootLog.collisionEnters, 1);
  // The root has no collider itself; it hears of the contact through its body, and the part that
  // touched is still named.
  EXPECT_EQ(rootLog.firstPart, "Skid");
  EXPECT_EQ(skidLog.firstTag, "Plane");
}

// Reacts to its first contact the way a crash does: breaks its body up, and switches off and
// destroys objects, all from inside the callback.
class Wrecker : public engine::Component {
 public:
  // Both must point to objects before the first contact, which uses them directly.
  engine::GameObject* hide = nullptr;
  engine::GameObject* doom = nullptr;
  bool wrecked = false;

  void OnCollisionEnter(const Collision& /*collision*/) override {
    // Several parts can land in the same step; the guard keeps a later enter from adding second
    // bodies or destroying doom again.
    if (wrecked)
      return;
    wrecked = true;
    for (engine::Transform* part : transform().children()) {
      // A Rigidbody of its own takes the part and its collider out of the glider's compound body,
      // from inside one of that body's callbacks.
      auto& body = part->gameObject().AddComponent<Rigidbody>();
      body.setMass(1.0f);
      body.AddForce({0, 6, 0}, engine::ForceMode::Impulse);
      body.AddTorque({0, 0, 20}, engine::ForceMode::Impulse);
    }
    hide->SetActive(false);
    runtime().Destroy(*doom);
  }
};

TEST_F(PhysicsTest, CallbacksMayBreakBodiesAndDeactivateOrDestroyObjects) {
  Ground();
  engine::GameObject& root = runtime().CreateObject("Glider");
  root.transform().SetPosition({0, 1.5f, 0});
  root.AddComponent<Rigidbody>();
  auto& wrecker = root.AddComponent<Wrecker>();
  std::vector<engine::GameObject*> parts;
  for (int i = 0; i < 3; ++i) {
    engine::GameObject& part = runtime().CreateObject("Part", &root.transform());
    // Puts the parts at x = -1.1, 0 and 1.1, so the outer two come down on the rock and the bush.
    part.transform().SetLocalPosition({1.1f * static_cast<float>(i - 1), 0, 0});
    part.AddComponent<engine::BoxCollider>();
    parts.push_back(&part);
  }
  // Both lie on the ground under the glider, touching it when it lands.
  wrecker.hide = &StaticBox("Rock", {-1.1f, 0.25f, 0}, {0.5f, 0.5f, 0.5f});
  wrecker.doom = &StaticBox("Bush", {1.1f, 0.25f, 0}, {0.5f, 0.5f, 0.5f});
  wrecker.hide->AddComponent<ContactLog>();
  wrecker.doom->AddComponent<ContactLog>();
  Steps(100);
  ASSERT_TRUE(wrecker.wrecked);
  for (engine::GameObject* part : parts) {
    const auto* body = part->GetComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(part->GetComponent<Collider>()->attachedRigidbody(), body);
  }
  EXPECT_FALSE(wrecker.hide->activeSelf());
  // One log sat on the deactivated rock and the other on the destroyed bush, so the search must
  // find neither.
  EXPECT_EQ(runtime().scenes().FindFirstObjectOfType<ContactLog>(), nullptr);
}

TEST_F(PhysicsTest, TheLayerMatrixLetsIgnoredLayersPassThrough) {
  constexpr int kGhost = 9;
  // The pair has no order: it is set as (9, 0) and read back as (0, 9).
  world().IgnoreLayerCollision(kGhost, 0);
  EXPECT_TRUE(world().GetIgnoreLayerCollision(0, kGhost));
  Ground();
  Rigidbody& ghost = Body("ghost", {0, 2, 0});
  ghost.gameObject().setLayer(kGhost);
  Rigidbody& solid = Body("solid", {3, 2, 0});
  Steps(60);
  // In 60 steps, 1.2 s, free fall under Earth gravity covers about 7 m, which takes the ghost from
  // y = 2 to below -5.
  EXPECT_LT(ghost.transform().position().y, -5.0f);
  EXPECT_NEAR(solid.transform().position().y, 0.5f, 0.05f);
  world().IgnoreLayerCollision(kGhost, 0, false);
  EXPECT_FALSE(world().GetIgnoreLayerCollision(kGhost, 0));
}

}  // namespace
}  // namespace loftwing::testing
