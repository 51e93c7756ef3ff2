/*
 * Checks that bodies move by simple arithmetic under gravity, pushes, drag, given inertia and
 * explosions, and that sleep, scripted moves and a part splitting off its parent behave. Tests set
 * a body up before its first step, run a number of 0.02 s steps and compare the outcome with
 * values worked out by hand. Bodies that share a scene are spaced apart or destroyed between
 * cases, so they touch only where contact is the point. The last test records a whole flight bit
 * by bit, relaunches and records it again, so both runs must make the same calls in the same
 * order.
 */
#include <bit>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/terrain_collider.h"
#include "physics_test.h"

namespace loftwing::testing {
namespace {

using engine::ForceMode;
using engine::Rigidbody;

constexpr float kGravity = 9.81f;

TEST_F(PhysicsTest, FreeFallGainsGravityTimesTime) {
  Rigidbody& body = Body("faller", {0, 100, 0});
  // Fifty steps make one second, so the speed ends at 9.81 m/s. The fall is 9.81 * 0.0004 * (1 + 2
  // + ... + 50 = 1275) = 5.003 m, not the 4.905 m of the exact formula, because each step moves
  // the body by the velocity it has just gained.
  Steps(50);
  EXPECT_NEAR(body.velocity().y, -kGravity * 50 * kStep, 1e-4f);
  EXPECT_EQ(body.velocity().x, 0.0f);
  // Semi-implicit Euler: the position sums the velocities after each step.
  EXPECT_NEAR(body.transform().position().y, 100.0f - kGravity * kStep * kStep * 50 * 51 / 2,
              1e-3f);
}

// Applies one push in the first fixed step and notes the velocity read right after it.
class Pusher : public engine::Component {
 public:
  // Chooses between AddForce with the linear velocity and AddTorque with the angular one. It must
  // be set before the first fixed step, when the only push is made.
  bool linear = true;
  ForceMode mode = ForceMode::Force;
  glm::vec3 push{0.0f};
  // Starts at a value no test expects, so a FixedUpdate that never ran fails the check for zero.
  glm::vec3 readInStep{-1.0f};

  void FixedUpdate() override {
    if (done_)
      return;
    // Later steps push nothing, which leaves the velocity change of a single call to measure.
    done_ = true;
    auto* body = gameObject().GetComponent<Rigidbody>();
    if (linear) {
      body->AddForce(push, mode);
      readInStep = body->velocity();
    } else {
      body->AddTorque(push, mode);
      readInStep = body->angularVelocity();
    }
  }

 private:
  bool done_ = false;
};

// Force is scaled by the step and divided by mass, Impulse only divided, Acceleration only scaled,
// and VelocityChange taken as it is. Torques follow the same pattern with inertia in place of
// mass, and dividing by 1/3 is the factor 3 in the table. For x, a push of 4 gives 4 / 2 * 0.02 =
// 0.04 m/s as a force and 4 * 3 * 0.02 = 0.24 rad/s as a torque.
TEST_F(PhysicsTest, EachForceAndTorqueModeGivesItsVelocityChange) {
  // Mass 2, a unit cube: inertia 2/12 * (1 + 1) = 1/3 about every axis.
  struct Case {
    const char* name;
    bool linear;
    ForceMode mode;
    glm::vec3 expected;
  };
  const glm::vec3 push(4.0f, 0.0f, -2.0f);
  const Case cases[] = {
      {"force", true, ForceMode::Force, push / 2.0f * kStep},
      {"impulse", true, ForceMode::Impulse, push / 2.0f},
      {"acceleration", true, ForceMode::Acceleration, push * kStep},
      {"velocity change", true, ForceMode::VelocityChange, push},
      {"torque", false, ForceMode::Force, push * 3.0f * kStep},
      {"angular impulse", false, ForceMode::Impulse, push * 3.0f},
      {"angular acceleration", false, ForceMode::Acceleration, push * kStep},
      {"angular velocity change", false, ForceMode::VelocityChange, push},
  };
  float x = 0.0f;
  for (const Case& c : cases) {
    // The increment happens inside the argument, so the first body stands at x = 3 and the next
    // ones 3 m further along each time.
    Rigidbody& body = Body(c.name, {x += 3.0f, 0, 0}, 2.0f);
    body.setUseGravity(false);
    // Beyond the default spin cap, which has a test of its own.
    body.setMaxAngularVelocity(100.0f);
    auto& pusher = body.gameObject().AddComponent<Pusher>();
    pusher.linear = c.linear;
    pusher.mode = c.mode;
    pusher.push = push;
    Steps(1);
    // A push is held until the step is simulated: the velocity read straight after the call is
    // still exactly zero, and the change shows only once the step is over.
    EXPECT_EQ(pusher.readInStep, glm::vec3(0.0f)) << c.name;
    const glm::vec3 got = c.linear ? body.velocity() : body.angularVelocity();
    EXPECT_NEAR(got.x, c.expected.x, 1e-5f) << c.name;
    EXPECT_NEAR(got.y, c.expected.y, 1e-5f) << c.name;
    EXPECT_NEAR(got.z, c.expected.z, 1e-5f) << c.name;
    runtime().Destroy(body.gameObject());
  }
}

TEST_F(PhysicsTest, AGivenInertiaReplacesTheCollidersOneUntilCleared) {
  // A unit cube of mass 2 has 1/3 about every axis; given (2, 4, 0.5), a torque of (4, 4, 4)
  // turns it by (2, 1, 8) rad/s per second.
  Rigidbody& body = Body("Spinner", {0, 0, 0}, 2.0f);
  // Gravity would not turn the body, but it would set it falling during the steps.
  body.setUseGravity(false);
  body.setInertiaTensor({2.0f, 4.0f, 0.5f});
  Steps(1);
  EXPECT_EQ(body.inertiaTensor(), glm::vec3(2.0f, 4.0f, 0.5f));
  body.AddTorque({4.0f, 4.0f, 4.0f});
  Steps(1);
  // Within the gyroscopic term Bullet adds for a body with unequal moments.
  const glm::vec3 spin = body.angularVelocity() / kStep;
  EXPECT_NEAR(spin.x, 2.0f, 1e-2f);
  EXPECT_NEAR(spin.y, 1.0f, 1e-2f);
  EXPECT_NEAR(spin.z, 8.0f, 1e-2f);
  // A zero tensor is the signal to go back to the moments worked out from the collider, here 2 /
  // 12 * (1 + 1) = 1/3.
  body.setInertiaTensor(glm::vec3(0.0f));
  Steps(1);
  EXPECT_NEAR(body.inertiaTensor().x, 1.0f / 3.0f, 1e-5f);

  // The moments stay about the object's axes when its only shape lies turned inside it.
  engine::GameObject& turned = runtime().CreateObject("Turned");
  turned.transform().SetPosition({5, 0, 0});
  engine::GameObject& shape = runtime().CreateObject("Shape", &turned.transform());
  // The quarter turn about x lays the box's long side along the object's z axis, so the shape's
  // own axes and the object's no longer agree.
  shape.transform().SetLocalEulerAngles({90, 0, 0});
  shape.AddComponent<engine::BoxCollider>().setSize({0.5f, 2.0f, 0.5f});
  engine::Rigidbody& lying = turned.AddComponent<engine::Rigidbody>();
  lying.setUseGravity(false);
  lying.setAngularDrag(0.0f);
  // A torque of 1 about z must meet the moment 0.25 and give 4 rad/s per second. Were the tensor
  // read in the shape's axes, the object's z would meet a moment of 1 and the result would be 1.
  lying.setInertiaTensor({1.0f, 1.0f, 0.25f});
  Steps(1);
  lying.AddTorque({0.0f, 0.0f, 1.0f});
  Steps(1);
  EXPECT_NEAR(lying.angularVelocity().z / kStep, 4.0f, 1e-3f);
}

// Each step multiplies the velocity by 1 - drag * 0.02, never by less than zero. Drag 0.5 turns 10
// m/s into 9.9 after one step. Drag 100 would give a factor of 1 - 2 = -1, and the clamp makes the
// body stop instead of reversing.
TEST_F(PhysicsTest, DragDampsOncePerStep) {
  struct Case {
    float drag;
    float angularDrag;
    int steps;
  };
  const Case cases[] = {{0.5f, 0.0f, 1}, {0.5f, 2.0f, 10}, {100.0f, 100.0f, 1}};
  for (const Case& c : cases) {
    // The loop variable is a reference into the array, so its address minus the array's start is
    // the case's index, placing the bodies at x = 0, 3 and 6.
    Rigidbody& body = Body("damped", {3.0f * static_cast<float>(&c - cases), 0, 0});
    body.setUseGravity(false);
    body.setDrag(c.drag);
    body.setAngularDrag(c.angularDrag);
    body.setVelocity({10.0f, 0, 0});
    body.setAngularVelocity({0, 2.0f, 0});
    Steps(c.steps);
    float v = 10.0f;
    float w = 2.0f;
    for (int i = 0; i < c.steps; ++i) {
      v *= std::max(0.0f, 1.0f - c.drag * kStep);
      w *= std::max(0.0f, 1.0f - c.angularDrag * kStep);
    }
    EXPECT_NEAR(body.velocity().x, v, 1e-5f) << c.drag;
    EXPECT_NEAR(body.angularVelocity().y, w, 1e-5f) << c.angularDrag;
    runtime().Destroy(body.gameObject());
  }
}

TEST_F(PhysicsTest, GravityOffHoldsABodyStillUntilSwitchedOn) {
  Rigidbody& body = Body("held", {1, 5, 2});
  body.setUseGravity(false);
  Steps(100);
  // Exact equality is meant: with no force at all, not even rounding may move the body in 100
  // steps.
  EXPECT_EQ(body.transform().position(), glm::vec3(1, 5, 2));
  EXPECT_EQ(body.velocity(), glm::vec3(0.0f));
  body.setUseGravity(true);
  Steps(1);
  EXPECT_LT(body.velocity().y, 0.0f);
}

// Moves its object along x by a script every frame, as the launch drag does.
class Dragger : public engine::Component {
 public:
  // Writes only the transform and never the body, so the physics side has to notice the change by
  // itself. Forty frames of 0.05 m carry the object from x = 0 to 2.
  void Update() override {
    transform().SetPosition(transform().position() + glm::vec3(0.05f, 0.0f, 0.0f));
  }
};

TEST_F(PhysicsTest, ABodyFollowsItsTransformWhenAScriptMovesIt) {
  Ground();
  float z = 0.0f;
  for (const bool kinematic : {true, false}) {
    Rigidbody& dragged = Body("dragged", {0, 0.5f, z});
    dragged.setUseGravity(false);
    dragged.setIsKinematic(kinematic);
    // Only the kinematic body meets a crate on its way: it pushes, it is not pushed.
    Rigidbody* crate = kinematic ? &Body("crate", {2.0f, 0.5f, z}) : nullptr;
    // The crate starts where the dragged cube ends up, so it has to be shoved out of the way;
    // cubes one metre wide touch once their centres are 1 m apart.
    auto& dragger = dragged.gameObject().AddComponent<Dragger>();
    Steps(40);
    // The body takes the pose at the next step.
    dragger.setEnabled(false);
    Steps(1);
    const glm::vec3 at = dragged.transform().position();
    EXPECT_NEAR(at.x, 2.0f, 1e-4f) << kinematic;
    // The centre of mass and the ray below are answered by the physics world, so they show that
    // the body moved and not just the transform. The ray comes down on the cube's top at 0.5 + 0.5
    // = 1.
    EXPECT_NEAR(dragged.worldCenterOfMass().x, at.x, 1e-4f) << kinematic;
    auto hit = world().Raycast(at + glm::vec3(0, 10, 0), {0, -1, 0});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->gameObject.get(), &dragged.gameObject()) << kinematic;
    EXPECT_NEAR(hit->point.y, 1.0f, 1e-3f);
    if (crate != nullptr) {
      EXPECT_GT(crate->transform().position().x, 2.4f) << "pushed aside";
    } else {
      EXPECT_EQ(dragged.velocity(), glm::vec3(0.0f)) << "a moved transform adds no velocity";
    }
    // The first pass leaves its objects in the scene, so the second runs in a lane 10 m away.
    z += 10.0f;
  }
}

TEST_F(PhysicsTest, ARestingBodySleepsReadsStillAndWakesWhenPushedOrUnsupported) {
  engine::GameObject& ground = Ground();
  Rigidbody& body = Body("resting", {0, 0.5f, 0});
  Rigidbody& other = Body("other", {3, 0.5f, 0});
  // Four seconds are enough for both cubes to settle and fall asleep; they start already touching
  // the ground.
  Steps(200);
  ASSERT_TRUE(body.IsSleeping());
  ASSERT_TRUE(other.IsSleeping());
  EXPECT_EQ(body.velocity(), glm::vec3(0.0f));
  EXPECT_EQ(body.angularVelocity(), glm::vec3(0.0f));
  body.AddForce({0, 5.0f, 0}, ForceMode::VelocityChange);
  // The push wakes the body in the call itself, before any step runs. One step then leaves 5 -
  // 0.196 = 4.804 m/s and lifts the centre to about 0.596.
  EXPECT_FALSE(body.IsSleeping());
  Steps(1);
  EXPECT_GT(body.velocity().y, 4.0f);
  EXPECT_GT(body.transform().position().y, 0.55f);
  // Taking the support away must wake the sleeper lying on it, also without a step; otherwise it
  // would hang in the air. Ten steps of falling then give about 1.96 m/s downwards.
  ground.SetActive(false);
  EXPECT_FALSE(other.IsSleeping());
  Steps(10);
  EXPECT_LT(other.velocity().y, -1.0f);
}

// Bullet leaves the bounds of what does not move by itself alone: a still collider a script moves
// and a body that has come to rest are met where they are now, not where their bounds were taken.
TEST_F(PhysicsTest, AMovedStillColliderAndABodyAtRestAreMetWhereTheyNowAre) {
  Ground();
  engine::GameObject& ledge = StaticBox("ledge", {0.0f, 2.0f, 0.0f}, {2.0f, 1.0f, 2.0f});
  Rigidbody& resting = Body("resting", {0.0f, 0.5f, 20.0f});
  Steps(200);
  ASSERT_TRUE(resting.IsSleeping());
  // Moved by its transform alone, after 200 steps at the old place. One step later a ray must find
  // it at x = 10.
  ledge.transform().SetPosition({10.0f, 2.0f, 0.0f});
  Steps(1);
  auto hit = world().Raycast({10.0f, 10.0f, 0.0f}, {0, -1, 0});
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->gameObject.get(), &ledge);
  // The moved ledge has its top at 2.5, so a cube comes to rest on it at 3. The cube over the
  // ledge's old place must drop through to the ground and rest at 0.5, and the one over the
  // sleeper rests on its top at 1.5.
  Rigidbody& onLedge = Body("on ledge", {10.0f, 4.0f, 0.0f});
  Rigidbody& whereItWas = Body("where it was", {0.0f, 4.0f, 0.0f});
  Rigidbody& onTop = Body("on top", {0.0f, 3.0f, 20.0f});
  Steps(150);
  EXPECT_NEAR(onLedge.transform().position().y, 3.0f, 0.05f);
  EXPECT_NEAR(whereItWas.transform().position().y, 0.5f, 0.05f);
  EXPECT_NEAR(onTop.transform().position().y, 1.5f, 0.05f);
}

// The push shrinks by 1 - distance / radius: 2 m out of 4 leaves half, so 10 * 0.5 / 2 = 2.5 m/s,
// and 5 m out leaves nothing. The upwards value lowers the point the push comes from, which tilts
// its direction, while the falloff still uses the true centre: the last case keeps 2.5 m/s, split
// into 1.77 on x and on y.
TEST_F(PhysicsTest, AnExplosionPushesAwayWithLinearFalloff) {
  struct Case {
    glm::vec3 at;
    float upwards;
    glm::vec3 expected;
  };
  // Force 10 as an impulse over a radius of 4 on mass 2, from the origin.
  const Case cases[] = {
      {{2, 0, 0}, 0.0f, {10.0f * 0.5f / 2.0f, 0, 0}},
      {{0, 0, -1}, 0.0f, {0, 0, -10.0f * 0.75f / 2.0f}},
      {{5, 0, 0}, 0.0f, {0, 0, 0}},
      {{2, 0, 0}, 2.0f, glm::normalize(glm::vec3(2, 2, 0)) * (10.0f * 0.5f / 2.0f)},
  };
  float z = 0.0f;
  for (const Case& c : cases) {
    Rigidbody& body = Body("debris", c.at + glm::vec3(0, 0, z), 2.0f);
    body.setUseGravity(false);
    body.AddExplosionForce(10.0f, glm::vec3(0, 0, z), 4.0f, c.upwards, ForceMode::Impulse);
    Steps(1);
    const glm::vec3 v = body.velocity();
    EXPECT_NEAR(v.x, c.expected.x, 1e-5f);
    EXPECT_NEAR(v.y, c.expected.y, 1e-5f);
    EXPECT_NEAR(v.z, c.expected.z, 1e-5f);
    z += 20.0f;
  }
}

// A glider-like body: a root with a body part and a wing part as children.
struct Glider {
  Rigidbody* root;
  engine::GameObject* body;
  engine::GameObject* wing;
};

// The root has no collider of its own and moves with its children's. The single wing sits to one
// side, which draws the centre of mass away from the root's origin.
Glider MakeGlider(engine::Runtime& runtime, const glm::vec3& at) {
  engine::GameObject& root = runtime.CreateObject("Glider");
  root.transform().SetPosition(at);
  auto& rigidbody = root.AddComponent<Rigidbody>();
  engine::GameObject& body = runtime.CreateObject("Body", &root.transform());
  body.AddComponent<engine::BoxCollider>().setSize({0.5f, 0.5f, 2.0f});
  engine::GameObject& wing = runtime.CreateObject("Wing", &root.transform());
  wing.transform().SetLocalPosition({1.5f, 0.0f, 0.2f});
  wing.transform().SetLocalEulerAngles({0, 0, 10});
  wing.AddComponent<engine::BoxCollider>().setSize({2.0f, 0.1f, 0.6f});
  return {&rigidbody, &body, &wing};
}

TEST_F(PhysicsTest, AChildGivenItsOwnBodyKeepsItsPoseAndMotion) {
  const Glider glider = MakeGlider(runtime(), {0, 10, 0});
  Rigidbody& root = *glider.root;
  root.setUseGravity(false);
  root.setAngularDrag(0.0f);
  const glm::vec3 v(3, 0, 8);
  const glm::vec3 w(0.5f, 1.0f, 0.0f);
  root.setVelocity(v);
  root.setAngularVelocity(w);
  // A few steps first, so that the split happens in mid-motion with a pose the physics has
  // produced.
  Steps(3);
  engine::Transform& wingTransform = glider.wing->transform();
  const glm::vec3 position = wingTransform.position();
  const glm::quat rotation = wingTransform.rotation();
  const glm::vec3 rootVelocity = root.velocity();
  const glm::vec3 rootSpin = root.angularVelocity();
  // Taken before the wing gets its body, because the split moves the root's centre of mass.
  const glm::vec3 rootCenter = root.worldCenterOfMass();

  auto& wing = glider.wing->AddComponent<Rigidbody>();
  // Gravity over the one step below would shift the wing by 9.81 * 0.0004 = 0.004 m, more than the
  // tolerance of 0.001.
  wing.setUseGravity(false);
  wing.setAngularDrag(0.0f);
  EXPECT_EQ(wingTransform.position(), position);
  EXPECT_EQ(wingTransform.rotation(), rotation);
  EXPECT_NEAR(glm::distance(wing.worldCenterOfMass(), position), 0.0f, 1e-5f);
  // A point on a turning body moves with the centre's velocity plus spin crossed with its offset
  // from that centre. The wing has to leave with this velocity, not merely with the root's.
  const glm::vec3 expected = rootVelocity + glm::cross(rootSpin, position - rootCenter);
  EXPECT_NEAR(glm::distance(wing.velocity(), expected), 0.0f, 1e-4f);
  EXPECT_NEAR(glm::distance(wing.angularVelocity(), rootSpin), 0.0f, 1e-5f);
  // The root now carries the body part alone, its centre of mass on that part.
  EXPECT_NEAR(glm::distance(root.worldCenterOfMass(), glider.body->transform().position()), 0.0f,
              1e-4f);
  Steps(1);
  EXPECT_NEAR(glm::distance(wingTransform.position(), position + expected * kStep), 0.0f, 1e-3f);
}

// Builds the same scene on the given runtime and returns ten floats per body per frame as raw
// bits. The callback advances one frame, which leaves the stepping to the test.
std::vector<std::uint32_t> RecordFlight(engine::Runtime& runtime, int frames,
                                        const std::function<void()>& frame) {
  auto& terrainObject = runtime.CreateObject("Terrain");
  terrainObject.transform().SetPosition({-20, 0, -20});
  std::vector<float> heights;
  for (int z = 0; z < 9; ++z) {
    for (int x = 0; x < 9; ++x)
      heights.push_back(0.3f * static_cast<float>((x * 7 + z * 3) % 5));
  }
  terrainObject.AddComponent<engine::TerrainCollider>().SetHeights(9, 9, heights, {40, 40});
  const Glider glider = MakeGlider(runtime, {0, 6, 0});
  glider.root->setVelocity({0, 0, 12});
  std::vector<Rigidbody*> bodies{glider.root};
  for (int i = 0; i < 8; ++i) {
    auto& box = runtime.CreateObject("Box");
    // The random draws must come in the same order in both runs. Braced initialisers are evaluated
    // left to right, so x is drawn before z; the same holds for the torque.
    box.transform().SetPosition({runtime.random().Range(-5.0f, 5.0f), 3.0f + static_cast<float>(i),
                                 runtime.random().Range(-5.0f, 5.0f)});
    box.AddComponent<engine::BoxCollider>();
    auto& body = box.AddComponent<Rigidbody>();
    body.AddTorque({runtime.random().Range(-3.0f, 3.0f), 0, runtime.random().Range(-3.0f, 3.0f)},
                   ForceMode::Impulse);
    bodies.push_back(&body);
  }
  std::vector<std::uint32_t> trace;
  for (int f = 0; f < frames; ++f) {
    frame();
    // Halfway through, the wing breaks off into a body of its own, so the recording covers a split
    // too. The wing is not added to the list, which keeps a frame at 9 bodies * 10 values = 90
    // entries.
    if (f == frames / 2)
      glider.wing->AddComponent<Rigidbody>();
    for (const Rigidbody* body : bodies) {
      const glm::vec3 p = body->transform().position();
      const glm::quat r = body->transform().rotation();
      const glm::vec3 v = body->velocity();
      for (float value : {p.x, p.y, p.z, r.w, r.x, r.y, r.z, v.x, v.y, v.z}) {
        // Comparing bits is stricter than comparing floats: it tells 0 from -0, and a NaN matches
        // an identical NaN.
        trace.push_back(std::bit_cast<std::uint32_t>(value));
      }
    }
  }
  return trace;
}

TEST_F(PhysicsTest, TheSameSceneSteppedTwiceGivesBitIdenticalResults) {
  const auto first = RecordFlight(runtime(), 150, [this] { Steps(1); });
  // The first trace is held by value and outlives the relaunch. The scene has to be built again on
  // the new runtime, and the random draws have to repeat for the traces to match.
  Relaunch();
  const auto second = RecordFlight(runtime(), 150, [this] { Steps(1); });
  ASSERT_EQ(first.size(), second.size());
  EXPECT_TRUE(first == second);
  // The scene did move: the trace is not the same frame over and over.
  EXPECT_NE(std::vector<std::uint32_t>(first.begin(), first.begin() + 90),
            std::vector<std::uint32_t>(first.end() - 90, first.end()));
}

}  // namespace
}  // namespace loftwing::testing
