// The force calls flight code leans on, against answers worked out by hand for a turned body
// whose centre of mass sits off its object's origin.
#include <glm/gtc/quaternion.hpp>

#include "physics_test.h"

namespace loftwing::testing {
namespace {

using engine::ForceMode;
using engine::Rigidbody;

constexpr float kMass = 2.0f;
const glm::vec3 kSize(2.0f, 1.0f, 4.0f);
const glm::vec3 kCenter(0.0f, 0.0f, 1.0f);  // the box's centre in the object's frame

// A 2 x 1 x 4 box of 2 kg, turned 30 degrees about x and 45 about y, gravity and drag off.
class ForceTest : public PhysicsTest {
 protected:
  ForceTest() {
    engine::GameObject& object = runtime().CreateObject("wing");
    object.transform().SetPositionAndRotation({1, 20, -3}, engine::QuatFromEuler({30, 45, 0}));
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.setSize(kSize);
    box.setCenter(kCenter);
    body_ = &object.AddComponent<Rigidbody>();
    body_->setMass(kMass);
    body_->setUseGravity(false);
    body_->setAngularDrag(0.0f);
    // The hand-worked spins go beyond the default cap, which has a test of its own.
    body_->setMaxAngularVelocity(100.0f);
  }

  // Principal moments of the box, about its local axes.
  static glm::vec3 Moments() {
    const glm::vec3 s2 = kSize * kSize;
    return kMass / 12.0f * glm::vec3(s2.y + s2.z, s2.x + s2.z, s2.x + s2.y);
  }

  Rigidbody* body_ = nullptr;
};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float eps, const char* what) {
  EXPECT_NEAR(glm::distance(actual, expected), 0.0f, eps)
      << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ") against ("
      << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

TEST_F(ForceTest, RelativeForcesAndTorquesAndForcesAtAPointGiveTheHandWorkedChange) {
  const glm::vec3 center = body_->transform().TransformPoint(kCenter);
  ExpectNear(body_->worldCenterOfMass(), center, 1e-4f, "centre of mass");
  ExpectNear(body_->inertiaTensor(), Moments(), 1e-4f, "moments");
  struct Case {
    const char* name;
    void (*push)(Rigidbody&, const glm::vec3& center);
    // Expected, in the body's local axes: the velocity, and the angular impulse about the centre
    // (whose spin is R I^-1 of it, the moments being principal ones).
    glm::vec3 velocity;
    glm::vec3 angularImpulse;
  };
  const Case cases[] = {
      // Along the body's own forward: ends along its turned forward in the world.
      {"relative force",
       [](Rigidbody& b, const glm::vec3&) {
         b.AddRelativeForce({0, 0, 10}, ForceMode::Impulse);
       },
       {0, 0, 5},
       {0, 0, 0}},
      {"relative torque",
       [](Rigidbody& b, const glm::vec3&) {
         b.AddRelativeTorque({0.5f, 0, 0}, ForceMode::Impulse);
       },
       {0, 0, 0},
       {0.5f, 0, 0}},
      // 4 N s up the body's y, 2 m out along its x from the centre: r x F = (0, 0, 8) locally.
      {"force at a point",
       [](Rigidbody& b, const glm::vec3& c) {
         const glm::quat r = b.transform().rotation();
         b.AddForceAtPosition(r * glm::vec3(0, 4, 0), c + r * glm::vec3(2, 0, 0),
                              ForceMode::Impulse);
       },
       {0, 2, 0},
       {0, 0, 8}},
      // At the centre itself: all push, no turn.
      {"force at the centre",
       [](Rigidbody& b, const glm::vec3& c) {
         b.AddForceAtPosition(b.transform().rotation() * glm::vec3(0, 0, 6), c, ForceMode::Impulse);
       },
       {0, 0, 3},
       {0, 0, 0}},
  };
  // Each case puts the body back first, so each push also comes right after a script moved it.
  for (const Case& c : cases) {
    body_->setVelocity(glm::vec3(0.0f));
    body_->setAngularVelocity(glm::vec3(0.0f));
    body_->transform().SetPositionAndRotation({1, 20, -3}, engine::QuatFromEuler({30, 45, 0}));
    c.push(*body_, center);
    Steps(1);
    // Poses barely move in one step; the expectations are taken at the starting turn.
    const glm::quat r = engine::QuatFromEuler({30, 45, 0});
    ExpectNear(body_->velocity(), r * c.velocity, 1e-4f, c.name);
    ExpectNear(body_->angularVelocity(), r * (c.angularImpulse / Moments()), 2e-3f, c.name);
  }
}

TEST_F(ForceTest, APointMovesAtItsPointVelocity) {
  body_->setVelocity({1, -2, 3});
  body_->setAngularVelocity({0.4f, -0.3f, 0.2f});
  Steps(1);
  const glm::vec3 v = body_->velocity();
  const glm::vec3 w = body_->angularVelocity();
  const glm::vec3 com = body_->worldCenterOfMass();
  // The wing tip, off the centre of mass in every axis.
  const glm::vec3 tipLocal(1, 0.5f, -1);
  const glm::vec3 tip = body_->transform().TransformPoint(tipLocal);
  ExpectNear(body_->GetPointVelocity(tip), v + glm::cross(w, tip - com), 1e-5f, "formula");
  ExpectNear(body_->GetPointVelocity(com), v, 1e-5f, "at the centre");
  // And it is how fast the tip really moves: across one step (second order in w * dt).
  Steps(1);
  const glm::vec3 moved = body_->transform().TransformPoint(tipLocal) - tip;
  ExpectNear(moved / kStep, v + glm::cross(w, tip - com), 0.02f, "tip's track");
}

TEST_F(ForceTest, SpinStopsAtTheBodysMostAngularSpeedAboutTheSameAxis) {
  EXPECT_FLOAT_EQ(Body("fresh", {10, 0, 0}).maxAngularVelocity(), 7.0f);
  const glm::vec3 axis = body_->transform().rotation() * glm::vec3(0, 0, 1);
  struct Case {
    const char* name;
    float most;
    // An impulse torque about the body's z (moment 5/6 kg m^2: 1.2 rad/s per N m s) or, when
    // `set` is not zero, that angular speed about it given straight.
    float impulse;
    float set;
    float speed;
  };
  const Case cases[] = {
      {"under the cap", 7.0f, 5.0f, 0.0f, 6.0f},
      {"an impulse beyond it", 7.0f, 10.0f, 0.0f, 7.0f},
      {"a raised cap", 20.0f, 10.0f, 0.0f, 12.0f},
      {"given straight", 20.0f, 0.0f, 30.0f, 20.0f},
      {"a cap below zero holds it still", -1.0f, 10.0f, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    body_->setAngularVelocity(glm::vec3(0.0f));
    body_->setMaxAngularVelocity(c.most);
    if (c.set != 0.0f) {
      body_->setAngularVelocity(axis * c.set);
      ExpectNear(body_->angularVelocity(), axis * c.speed, 1e-4f, c.name);
    } else {
      body_->AddTorque(axis * c.impulse, ForceMode::Impulse);
    }
    Steps(1);
    ExpectNear(body_->angularVelocity(), axis * c.speed, 2e-3f, c.name);
  }
}

}  // namespace
}  // namespace loftwing::testing
