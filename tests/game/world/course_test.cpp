#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/terrain_collider.h"
#include "game/world/course/course_builder.h"
#include "game/world/course/finish_line.h"
#include "support/headless_test.h"

namespace loftwing::testing {
namespace {

using game::CourseDesc;
using nlohmann::json;

engine::GameObject* FindTagged(engine::Scene& scene, const std::string& tag) {
  for (const auto& object : scene.objects()) {
    if (object->CompareTag(tag))
      return object.get();
  }
  return nullptr;
}

using CourseTest = HeadlessTest;

TEST_F(CourseTest, TheGroundCarriesTheGliderAndTheFinishTriggerStandsAtItsLine) {
  const CourseDesc course =
      game::ParseCourse(
          json{{"length", 300}, {"finishLineZ", 220}, {"terrain", {{0, 0}, {100, 3}}}})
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

  // A ray from the sky lands on the ground at the profile's height.
  for (const float z : {0.0f, 50.0f, 100.0f, 250.0f}) {
    auto hit = engine::PhysicsWorld::Of(runtime()).Raycast(
        {0.0f, 100.0f, z}, {0.0f, -1.0f, 0.0f}, engine::PhysicsWorld::kInfinity, engine::kAllLayers,
        engine::QueryTriggerInteraction::Ignore);
    ASSERT_TRUE(hit.has_value()) << z;
    EXPECT_EQ(hit->gameObject.get(), ground);
    EXPECT_NEAR(hit->point.y, course.HeightAt(z), 0.2f) << z;
  }
}

TEST(CourseDescTest, BadCoursesAreRefusedWithTheirReason) {
  const struct {
    json course;
    const char* reason;
  } cases[] = {
      {json{{"theme", "lava"}}, "unknown theme"},
      {json{{"length", 100}, {"finishLineZ", 150}}, "finish line"},
      {json{{"length", -5}}, "length"},
      {json{{"terrain", json::array({json::array({1})})}}, "terrain points"},
      {json{{"decorations", {{"trees", -1}}}}, "trees"},
      {json::array(), "must be an object"},
  };
  for (const auto& c : cases) {
    auto parsed = game::ParseCourse(c.course);
    ASSERT_FALSE(parsed) << c.course.dump();
    EXPECT_NE(parsed.error().find(c.reason), std::string::npos) << parsed.error();
  }
  CourseDesc desc = game::ParseCourse(json{{"terrain", {{0, 0.0}, {10, 2.0}}}}).value();
  EXPECT_FLOAT_EQ(desc.HeightAt(-5.0f), 0.0f);
  EXPECT_FLOAT_EQ(desc.HeightAt(5.0f), 1.0f);
  EXPECT_FLOAT_EQ(desc.HeightAt(30.0f), 2.0f);
}

}  // namespace
}  // namespace loftwing::testing
