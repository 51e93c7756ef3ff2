/*
 * Builds courses from JSON and checks them through the physics they produce. The text goes through
 * ParseCourse into a description, BuildCourse turns that into scene objects, and the tests find
 * those by tag, cast rays at the ground and fly bodies through the finish trigger. Frames have to
 * run after building before the physics is questioned. The last test stays with the parser alone
 * and pins its messages and the height profile.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/terrain_collider.h"
#include "game/world/course/course_builder.h"
#include "game/world/course/finish_line.h"
#include "support/headless_test.h"

namespace loftwing::testing {
namespace {

using game::CourseDesc;
using nlohmann::json;

// Returns the first match in scene order, or null when no object has the tag. The scene keeps
// ownership, so the pointer is good only while the object lives.
engine::GameObject* FindTagged(engine::Scene& scene, const std::string& tag) {
  for (const auto& object : scene.objects()) {
    if (object->CompareTag(tag))
      return object.get();
  }
  return nullptr;
}

using CourseTest = HeadlessTest;

TEST_F(CourseTest, TheGroundCarriesTheGliderAndTheFinishTriggerStandsAtItsLine) {
  // Terrain points are pairs of z and height: the ground climbs from 0 at z = 0 to 3 at z = 100.
  // Their first items are numbers, so the JSON library reads the braces as nested arrays, not as
  // an object.
  const CourseDesc course =
      game::ParseCourse(
          json{{"length", 300}, {"finishLineZ", 220}, {"terrain", {{0, 0}, {100, 3}}}}, "course")
          .value();
  engine::Scene& scene = *runtime().scenes().activeScene();
  game::BuildCourse(scene, nullptr, course);
  RunFrames(2);

  engine::GameObject* ground = FindTagged(scene, game::kGroundTag);
  ASSERT_NE(ground, nullptr);
  // The static ground stays where it was built, centred on the course.
  EXPECT_LT(ground->transform().position().x, -course.width * 0.5f);
  engine::GameObject* finish = FindTagged(scene, game::kFinishLineTag);
  ASSERT_NE(finish, nullptr);
  EXPECT_NE(finish->GetComponent<game::FinishLine>(), nullptr);
  ASSERT_NE(finish->GetComponent<engine::BoxCollider>(), nullptr);
  EXPECT_TRUE(finish->GetComponent<engine::BoxCollider>()->isTrigger());
  EXPECT_NEAR(finish->transform().position().z, 220.0f, 1e-3f);
  // The collider's centre is an offset from its object, so the near face lies at position + centre
  // - half the depth. Here that must come to 220 - 1 = 219.
  const auto* volume = finish->GetComponent<engine::BoxCollider>();
  EXPECT_NEAR(finish->transform().position().z + volume->center().z - volume->size().z * 0.5f,
              219.0f, 1e-3f)
      << "the trigger's near face stands a metre short of the line";

  // A ray from the sky lands on the ground at the profile's height.
  for (const float z : {0.0f, 50.0f, 100.0f, 250.0f}) {
    // The expected heights are 0, 1.5, 3 and 3, the last point's height being held beyond z = 100.
    // Triggers are left out of the query, so the ray at 250, past the finish trigger's near face,
    // is not stopped by it.
    auto hit = engine::PhysicsWorld::Of(runtime()).Raycast(
        {0.0f, 100.0f, z}, {0.0f, -1.0f, 0.0f}, engine::PhysicsWorld::kInfinity, engine::kAllLayers,
        engine::QueryTriggerInteraction::Ignore);
    ASSERT_TRUE(hit.has_value()) << z;
    EXPECT_EQ(hit->gameObject.get(), ground);
    EXPECT_NEAR(hit->point.y, course.HeightAt(z), 0.2f) << z;
  }
}

// Counts the finish triggers its object's colliders enter.
class FinishRecorder : public engine::Component {
 public:
  int entered = 0;
  // Triggers without a FinishLine on their object are passed over, so the count tells of the
  // finish alone.
  void OnTriggerEnter(engine::Collider& other) override {
    if (other.gameObject().GetComponent<game::FinishLine>() != nullptr)
      ++entered;
  }
};

// Sends one glider after another across the line at z = 220 and expects exactly one entry each,
// however high, far to the side or fast it flies. The trigger has to reach well beyond the visible
// gate for this to hold.
TEST_F(CourseTest, AFlightPastTheLineFinishesWhereverAndHoweverFastItCrosses) {
  const CourseDesc course =
      game::ParseCourse(json{{"length", 400}, {"finishLineZ", 220}}, "course").value();
  engine::Scene& scene = *runtime().scenes().activeScene();
  game::BuildCourse(scene, nullptr, course);
  const struct {
    glm::vec3 from;
    float speed;
    const char* where;
  } flights[] = {
      {{0.0f, 5.0f, 200.0f}, 30.0f, "low through the gate"},
      {{0.0f, 150.0f, 200.0f}, 40.0f, "high above the gate"},
      {{course.width * 0.5f + 40.0f, 20.0f, 200.0f}, 40.0f, "over the banks beside the corridor"},
      {{-10.0f, 10.0f, 190.0f}, 140.0f, "faster than any glider sold"},
  };
  for (const auto& flight : flights) {
    engine::GameObject& glider = runtime().CreateObject("Glider");
    glider.transform().SetPosition(flight.from);
    glider.AddComponent<engine::BoxCollider>().setSize({1.0f, 0.3f, 1.0f});
    auto& recorder = glider.AddComponent<FinishRecorder>();
    auto& body = glider.AddComponent<engine::Rigidbody>();
    // Without gravity the glider keeps the height its row gives it, so the row really tests that
    // height.
    body.setUseGravity(false);
    RunFrames(1);
    body.setVelocity({0.0f, 0.0f, flight.speed});
    // 90 frames are 1.5 s. The slowest flight covers 30 * 1.5 = 45 and ends near z = 245, just
    // past the 240 asked for. The fastest moves about 2.3 in a frame and must still be noticed by
    // the trigger.
    RunFrames(90);
    EXPECT_GT(glider.transform().position().z, 240.0f) << flight.where;
    EXPECT_EQ(recorder.entered, 1) << flight.where;
    // The frame after Destroy lets the old glider go before the next one is placed.
    runtime().Destroy(glider);
    RunFrames(1);
  }
}

// Each refusal names the course, then the path of the key, then what was expected and what came. A
// finish line at 150 is fine as a number; it is refused because this ground is only 100 long.
TEST(CourseDescTest, BadCoursesAreRefusedWithTheKeyAndTheRange) {
  const struct {
    json course;
    const char* reason;
  } cases[] = {
      {json{{"theme", "lava"}},
       R"(theme: expected one of "meadow", "hills", "autumn", "rocky", got "lava")"},
      {json{{"theme", 1}},
       R"(theme: expected one of "meadow", "hills", "autumn", "rocky", got number)"},
      {json{{"glider", 1}}, "glider: expected a string, got number"},
      {json{{"length", 100}, {"finishLineZ", 150}},
       "finishLineZ: the finish line must lie between the launch field and the end of the ground"},
      {json{{"length", -5}}, "length: expected a number in [50, 3000], got -5"},
      // Each of these once built a ground of gigabytes.
      {json{{"width", 1e6}}, "width: expected a number in [10, 120], got 1000000.0"},
      {json{{"launchField", {{"centerZ", -1e6}}}},
       "launchField.centerZ: expected a number in [-100, 1000], got -1000000.0"},
      {json{{"terrain", json::array({json::array({1})})}},
       "terrain[0]: expected an array of 2 items, got 1"},
      {json{{"terrain", json::array({json::array({1, "high"})})}},
       "terrain[0][1]: expected a number in [-100, 100], got string"},
      {json{{"decorations", {{"trees", -1}}}},
       "decorations.trees: expected an integer in [0, 500], got -1"},
      {json{{"decorations", {{"seed", -1}}}},
       "decorations.seed: expected an integer in [0, 4294967295], got -1"},
      {json::array(), "expected an object, got array"},
  };
  for (const auto& c : cases) {
    auto parsed = game::ParseCourse(c.course, "course");
    // Stops here if a bad course is accepted, since there would be no error to read on the next
    // line.
    ASSERT_FALSE(parsed) << c.course.dump();
    EXPECT_EQ(parsed.error(), std::string("course: ") + c.reason);
  }
  // The points come out of order, 10 before 0, and must still form a profile by rising z. Halfway,
  // at 5, the height is 0 + 2 * 5 / 10 = 1; before the first point and after the last, the end
  // heights 0 and 2 are held.
  CourseDesc desc = game::ParseCourse(json{{"terrain", {{10, 2.0}, {0, 0.0}}}}, "course").value();
  EXPECT_FLOAT_EQ(desc.HeightAt(-5.0f), 0.0f);
  EXPECT_FLOAT_EQ(desc.HeightAt(5.0f), 1.0f);
  EXPECT_FLOAT_EQ(desc.HeightAt(30.0f), 2.0f);
}

}  // namespace
}  // namespace loftwing::testing
