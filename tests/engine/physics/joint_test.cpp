#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/cone_twist_joint.h"
#include "engine/physics/fixed_joint.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/sphere_collider.h"
#include "physics_test.h"

namespace loftwing::testing {
namespace {

using engine::ConeTwistJoint;
using engine::FixedJoint;
using engine::HingeJoint;
using engine::Joint;
using engine::Rigidbody;

bool Finite(const glm::vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Counts the breaks its object hears of.
class BreakLog : public engine::Component {
 public:
  int breaks = 0;
  void OnJointBreak(Joint& /*joint*/) override { ++breaks; }
};

// A limb and the joint that ties it to its parent, with the joint's point on each side (in each
// object's frame) as it formed, to tell how far it has pulled apart since.
struct Link {
  Joint* joint;
  Rigidbody* limb;
  Rigidbody* parent;
  glm::vec3 onLimb;
  glm::vec3 onParent;

  float Stretch() const {
    return glm::distance(limb->transform().TransformPoint(onLimb),
                         parent->transform().TransformPoint(onParent));
  }
};

class JointTest : public PhysicsTest {
 protected:
  Rigidbody& Part(const std::string& name, const glm::vec3& at, float mass) {
    engine::GameObject& object = runtime().CreateObject(name);
    object.transform().SetPosition(at);
    auto& body = object.AddComponent<Rigidbody>();
    body.setMass(mass);
    return body;
  }
  Rigidbody& Capsule(const std::string& name, const glm::vec3& at, float radius, float length,
                     int direction, float mass) {
    Rigidbody& body = Part(name, at, mass);
    auto& capsule = body.gameObject().AddComponent<engine::CapsuleCollider>();
    capsule.setRadius(radius);
    capsule.setHeight(length);
    capsule.setDirection(direction);
    return body;
  }
  template <class J>
  J& Tie(Rigidbody& limb, Rigidbody& parent, const glm::vec3& at, const glm::vec3& axis) {
    auto& joint = limb.gameObject().AddComponent<J>();
    joint.setConnectedBody(&parent);
    joint.setAnchor(limb.transform().InverseTransformPoint(at));
    joint.setAxis(axis);
    links_.push_back({&joint, &limb, &parent, limb.transform().InverseTransformPoint(at),
                      parent.transform().InverseTransformPoint(at)});
    return joint;
  }

  // Head, torso, arms in two parts and legs in two: necks, shoulders and hips swing within cones,
  // elbows and knees are hinges with limits.
  std::vector<Rigidbody*> Ragdoll(const glm::vec3& at) {
    Rigidbody& torso = Capsule("torso", at, 0.15f, 0.6f, 1, 3.0f);
    engine::GameObject& head = Part("head", at + glm::vec3(0, 0.45f, 0), 1.0f).gameObject();
    head.AddComponent<engine::SphereCollider>().setRadius(0.12f);
    Rigidbody& headBody = *head.GetComponent<Rigidbody>();
    Tie<ConeTwistJoint>(headBody, torso, at + glm::vec3(0, 0.33f, 0), {0, 1, 0});
    std::vector<Rigidbody*> parts{&torso, &headBody};
    for (const float side : {-1.0f, 1.0f}) {
      Rigidbody& upperArm =
          Capsule("upper arm", at + glm::vec3(side * 0.35f, 0.2f, 0), 0.05f, 0.3f, 0, 0.5f);
      Tie<ConeTwistJoint>(upperArm, torso, at + glm::vec3(side * 0.19f, 0.2f, 0), {side, 0, 0});
      Rigidbody& forearm =
          Capsule("forearm", at + glm::vec3(side * 0.66f, 0.2f, 0), 0.045f, 0.3f, 0, 0.4f);
      auto& elbow =
          Tie<HingeJoint>(forearm, upperArm, at + glm::vec3(side * 0.505f, 0.2f, 0), {0, 1, 0});
      elbow.setUseLimits(true);
      elbow.setLimits({0.0f, 120.0f});
      Rigidbody& thigh =
          Capsule("thigh", at + glm::vec3(side * 0.1f, -0.52f, 0), 0.07f, 0.42f, 1, 1.5f);
      Tie<ConeTwistJoint>(thigh, torso, at + glm::vec3(side * 0.1f, -0.3f, 0), {0, -1, 0});
      Rigidbody& shin =
          Capsule("shin", at + glm::vec3(side * 0.1f, -0.96f, 0), 0.06f, 0.42f, 1, 1.0f);
      auto& knee = Tie<HingeJoint>(shin, thigh, at + glm::vec3(side * 0.1f, -0.74f, 0), {1, 0, 0});
      knee.setUseLimits(true);
      knee.setLimits({-120.0f, 0.0f});
      parts.insert(parts.end(), {&upperArm, &forearm, &thigh, &shin});
    }
    return parts;
  }

  std::vector<Link> links_;
};

TEST_F(JointTest, ARagdollFallsToRestInOnePieceWithoutExploding) {
  Ground();
  const std::vector<Rigidbody*> parts = Ragdoll({0, 2.5f, 0});
  Rigidbody& torso = *parts.front();
  // Thrown: tumbling forward and to the side.
  torso.setVelocity({1.5f, 2.0f, 3.0f});
  torso.setAngularVelocity({4.0f, 1.0f, -2.0f});
  float worstStretch = 0.0f;
  for (int step = 0; step < 250; ++step) {  // 5 s
    Steps(1);
    for (const Rigidbody* part : parts) {
      ASSERT_TRUE(Finite(part->transform().position()) && Finite(part->velocity()) &&
                  Finite(part->angularVelocity()))
          << part->gameObject().name() << " at step " << step;
      // Nothing flies off: every part stays within the body's reach of the torso.
      ASSERT_LT(glm::distance(part->transform().position(), torso.transform().position()), 1.3f)
          << part->gameObject().name() << " at step " << step;
      ASSERT_GT(part->transform().position().y, 0.0f) << part->gameObject().name();
    }
    for (const Link& link : links_)
      worstStretch = std::max(worstStretch, link.Stretch());
  }
  // Joints may give a little on landing (a whipping forearm held to the engine's spin cap lags its
  // elbow most), never come apart.
  EXPECT_LT(worstStretch, 0.06f);
  for (const Link& link : links_) {
    EXPECT_TRUE(link.joint->formed());
    EXPECT_LT(link.Stretch(), 0.01f) << link.limb->gameObject().name();
  }
  for (const Rigidbody* part : parts) {
    EXPECT_LT(glm::length(part->velocity()), 0.05f) << part->gameObject().name();
    EXPECT_LT(glm::length(part->angularVelocity()), 0.2f) << part->gameObject().name();
  }
  EXPECT_LT(torso.transform().position().y, 0.5f);  // lying on the ground
}

TEST_F(JointTest, AJointBreaksOnceUnderMoreThanItsBreakForceAndHoldsUnderLess) {
  // A 10 kg block held to the world by a fixed joint: it takes 98.1 N to hold it up.
  struct Case {
    float breakForce;
    bool breaks;
  };
  float x = 0.0f;
  for (const Case& c : {Case{150.0f, false}, Case{60.0f, true}}) {
    Rigidbody& block = Body("block", {x, 5, 0}, 10.0f);
    auto& joint = block.gameObject().AddComponent<FixedJoint>();
    joint.setBreakForce(c.breakForce);
    auto& log = block.gameObject().AddComponent<BreakLog>();
    Steps(50);
    EXPECT_EQ(joint.broken(), c.breaks) << c.breakForce;
    EXPECT_EQ(joint.formed(), !c.breaks) << c.breakForce;
    EXPECT_EQ(log.breaks, c.breaks ? 1 : 0) << c.breakForce;
    if (c.breaks) {
      EXPECT_LT(block.transform().position().y, 1.0f);  // fell away once let go
    } else {
      EXPECT_NEAR(block.transform().position().y, 5.0f, 0.01f);
      EXPECT_NEAR(joint.currentForce().y, 98.1f, 1.0f);
    }
    x += 5.0f;
  }
}

TEST_F(JointTest, DestroyingEitherBodyLeavesNoJointBehindAndOffThenOnFormsItAgain) {
  world().setGravity(glm::vec3(0.0f));
  // Two hinged pairs; one loses its connected body, the other the body carrying the joint.
  Rigidbody& wingA = Body("wing a", {0, 10, 0});
  Rigidbody& rootA = Body("root a", {1.2f, 10, 0});
  auto& hingeA = wingA.gameObject().AddComponent<HingeJoint>();
  hingeA.setConnectedBody(&rootA);
  hingeA.setAnchor({0.6f, 0, 0});
  Rigidbody& wingB = Body("wing b", {5, 10, 0});
  Rigidbody& rootB = Body("root b", {6.2f, 10, 0});
  wingB.gameObject().AddComponent<HingeJoint>().setConnectedBody(&rootB);
  Steps(5);
  ASSERT_TRUE(hingeA.formed());

  // Off and on again: the joint goes slack, then holds from where the body is then.
  rootA.setEnabled(false);
  Steps(1);
  EXPECT_FALSE(hingeA.formed());
  rootA.setEnabled(true);
  Steps(1);
  EXPECT_TRUE(hingeA.formed());

  runtime().Destroy(rootA.gameObject());
  runtime().Destroy(wingB.gameObject());
  Steps(1);
  EXPECT_FALSE(hingeA.formed());
  EXPECT_EQ(hingeA.connectedBody(), nullptr);
  // Both survivors move off free: nothing holds them to what is gone.
  const glm::vec3 startA = wingA.transform().position();
  const glm::vec3 startB = rootB.transform().position();
  wingA.setVelocity({0, 0, 5});
  rootB.setVelocity({0, 0, -5});
  Steps(30);
  EXPECT_NEAR(glm::distance(wingA.transform().position(), startA + glm::vec3(0, 0, 3)), 0.0f,
              1e-3f);
  EXPECT_NEAR(glm::distance(rootB.transform().position(), startB + glm::vec3(0, 0, -3)), 0.0f,
              1e-3f);
}

TEST_F(JointTest, HingeAndConeLimitsHoldAgainstAPush) {
  world().setGravity(glm::vec3(0.0f));
  // A door on a hinge to the world, limited to -30..45 degrees, pushed hard both ways.
  Rigidbody& door = Body("door", {0.5f, 1, 0}, 1.0f, {1.0f, 2.0f, 0.1f});
  auto& hinge = door.gameObject().AddComponent<HingeJoint>();
  hinge.setAnchor({-0.5f, 0, 0});
  hinge.setAxis({0, 1, 0});
  hinge.setUseLimits(true);
  hinge.setLimits({-30.0f, 45.0f});
  // An arm on a ball joint to the world, its swing limited to 20 degrees off its axis.
  Rigidbody& arm = Body("arm", {10, 1, 0}, 1.0f, {1.0f, 0.1f, 0.1f});
  auto& shoulder = arm.gameObject().AddComponent<ConeTwistJoint>();
  shoulder.setAnchor({-0.5f, 0, 0});
  shoulder.setLimits({20.0f, 20.0f, 10.0f});
  Steps(1);
  for (const float push : {1.0f, -1.0f}) {
    float lowest = 1e9f;
    float highest = -1e9f;
    float widestSwing = 0.0f;
    door.AddTorque({0, push, 0}, engine::ForceMode::Impulse);
    arm.AddTorque({0, push, push}, engine::ForceMode::Impulse);
    for (int step = 0; step < 60; ++step) {
      Steps(1);
      lowest = std::min(lowest, hinge.angle());
      highest = std::max(highest, hinge.angle());
      const glm::vec3 along = arm.transform().right();
      widestSwing =
          std::max(widestSwing, glm::degrees(std::acos(std::clamp(along.x, -1.0f, 1.0f))));
    }
    // Free, either would turn through more than half a turn in that time. They reach the limit
    // on the side pushed to and stop there, but for the give of Bullet's soft limits.
    constexpr float kGive = 5.0f;
    EXPECT_GT(highest - lowest, 25.0f) << push;
    EXPECT_GE(lowest, -30.0f - kGive) << push;
    EXPECT_LE(highest, 45.0f + kGive) << push;
    EXPECT_GT(widestSwing, 15.0f) << push;
    EXPECT_LE(widestSwing, 20.0f + kGive) << push;
  }
}

}  // namespace
}  // namespace loftwing::testing
