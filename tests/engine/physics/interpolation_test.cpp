// Poses drawn between physics steps: steps run at 50 Hz, frames here at 60 Hz.
#include <glm/gtc/quaternion.hpp>

#include "physics_test.h"

namespace loftwing::testing {
namespace {

using engine::Rigidbody;

constexpr float kFrame = 1.0f / 60.0f;

// A body gliding at constant velocity and spin, with gravity off.
class InterpolationTest : public PhysicsTest {
 protected:
  Rigidbody& Glider(const glm::vec3& velocity, const glm::vec3& spin = glm::vec3(0.0f)) {
    Rigidbody& body = Body("glider", {0, 5, 0});
    body.setUseGravity(false);
    body.setVelocity(velocity);
    body.setAngularVelocity(spin);
    return body;
  }
  // One 60 Hz frame; true when a fixed step ran in it.
  bool Frame() {
    const double before = runtime().time().fixedTime();
    RunFrames(1, kFrame);
    return runtime().time().fixedTime() != before;
  }
  // The share of a step the frame's time has run past the last step, worked out from the clock.
  float Share() {
    const auto& time = runtime().time();
    return static_cast<float>((time.time() - time.fixedTime()) / kStep);
  }
};

TEST_F(InterpolationTest, ADrawnPoseLiesBetweenTheLastTwoStepsWhileGameCodeReadsTheStepped) {
  Rigidbody& body = Glider({3, 0, 6}, {0, 1.5f, 0});
  engine::GameObject& wing = runtime().CreateObject("wing", &body.transform());
  wing.transform().SetLocalPosition({2, 0, 0});
  engine::Transform& t = body.transform();
  glm::vec3 stepped[2]{t.position(), t.position()};
  glm::quat turned[2]{t.rotation(), t.rotation()};
  int between = 0;
  for (int frame = 0; frame < 30; ++frame) {
    if (Frame()) {
      stepped[0] = stepped[1];
      turned[0] = turned[1];
      stepped[1] = t.position();
      turned[1] = t.rotation();
    }
    if (frame < 2)
      continue;  // the first step has no step before it to start from
    const float share = Share();
    ASSERT_GE(share, -1e-4f);  // a step due a hair early, frame times being floats
    ASSERT_LT(share, 1.0f);
    between += share > 0.05f ? 1 : 0;
    const glm::vec3 drawn = t.renderedPosition();
    EXPECT_NEAR(glm::distance(drawn, glm::mix(stepped[0], stepped[1], share)), 0.0f, 1e-4f)
        << frame;
    EXPECT_NEAR(glm::abs(glm::dot(t.renderedRotation(), glm::slerp(turned[0], turned[1], share))),
                1.0f, 1e-5f)
        << frame;
    // Game code still sees the stepped pose.
    EXPECT_EQ(t.position(), stepped[1]);
    // What hangs below the body is drawn carried along with it.
    const glm::vec3 wingDrawn = drawn + t.renderedRotation() * glm::vec3(2, 0, 0);
    EXPECT_NEAR(glm::distance(wing.transform().renderedPosition(), wingDrawn), 0.0f, 1e-4f);
    EXPECT_NEAR(
        glm::distance(glm::vec3(wing.transform().renderedLocalToWorldMatrix()[3]), wingDrawn), 0.0f,
        1e-4f);
  }
  EXPECT_GT(between, 20);  // most frames fall between steps, not on one
}

TEST_F(InterpolationTest, ATeleportOrAChangeOfKindIsDrawnAtOnceWithoutSmearing) {
  struct Case {
    const char* name;
    void (*change)(Rigidbody&);
    glm::vec3 placed;  // where the body is drawn right after the change
    bool movesOn;      // still moved by steps afterwards
  };
  const Case cases[] = {
      {"moved by a script",
       [](Rigidbody& body) {
         body.transform().SetPosition({50, 5, 50});
       },
       {50, 5, 50},
       true},
      {"made kinematic", [](Rigidbody& body) { body.setIsKinematic(true); }, {}, false},
      {"put to sleep", [](Rigidbody& body) { body.Sleep(); }, {}, false},
      {"switched off", [](Rigidbody& body) { body.setEnabled(false); }, {}, false},
  };
  for (const Case& c : cases) {
    Rigidbody& body = Glider({0, 0, 10});
    engine::Transform& t = body.transform();
    for (int frame = 0; frame < 7; ++frame)
      Frame();
    ASSERT_GT(Share(), 0.05f) << c.name;  // between steps, where a stale pose would show
    c.change(body);
    const glm::vec3 placed = c.movesOn ? c.placed : t.position();
    EXPECT_EQ(t.renderedPosition(), placed) << c.name;
    // From there on it is drawn from where it was put, never from the old track.
    for (int frame = 0; frame < 6; ++frame) {
      Frame();
      const glm::vec3 drawn = t.renderedPosition();
      if (c.movesOn) {
        EXPECT_GE(drawn.z, placed.z) << c.name;
        EXPECT_LE(drawn.z, t.position().z) << c.name;
      } else {
        EXPECT_EQ(drawn, t.position()) << c.name;
      }
    }
    runtime().Destroy(body.gameObject());
    RunFrames(1, kFrame);
  }
}

}  // namespace
}  // namespace loftwing::testing
