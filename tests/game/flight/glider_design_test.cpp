#include "game/flight/glider_design.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "game/data/glider_table_json.h"
#include "game/flight/glider_builder.h"
#include "game/framework/events/event_manager.h"
#include "support/headless_test.h"

namespace loftwing::testing {
namespace {

using nlohmann::json;

class GliderDesignTest : public HeadlessTest {
 protected:
  GliderDesignTest() {
    runtime().CreateObject("EventManager").AddComponent<game::EventManager>();
    game::RegisterGliderTemplate(runtime().templates());
  }
};

TEST_F(GliderDesignTest, TheShippedGliderHasEveryPartTheLevelsCanOpen) {
  engine::GameObject* glider = runtime().templates().Instantiate(game::kGliderTemplate);
  ASSERT_NE(glider, nullptr);
  std::set<std::string> parts;
  for (engine::Transform* child : glider->transform().children()) {
    parts.insert(child->gameObject().name());
  }
  for (int name = 0; name <= static_cast<int>(game::GliderPartName::Parachute); ++name) {
    EXPECT_TRUE(parts.contains(std::string(game::Name(static_cast<game::GliderPartName>(name)))))
        << game::Name(static_cast<game::GliderPartName>(name));
  }
  engine::Transform* body = glider->transform().Find("Body");
  ASSERT_NE(body, nullptr);
  EXPECT_NE(body->gameObject().GetComponentInChildren<engine::Collider>(), nullptr);

  // Every part a level's glider table adds exists on the glider, so opening it shows something.
  auto table =
      game::ReadGliderTable(runtime().resources().LoadText("GliderParts/GliderTable").value());
  ASSERT_TRUE(table) << table.error();
  for (const auto& level : table.value()) {
    for (const auto& stage : level.parts) {
      EXPECT_TRUE(parts.contains(std::string(game::Name(stage.gliderPartName))))
          << "level " << level.levelIndex;
    }
  }
}

TEST_F(GliderDesignTest, BadDesignsAreRefusedAndTheBuilderFallsBackToABody) {
  const struct {
    json design;
    const char* reason;
  } cases[] = {
      {json::object(), "\"parts\" array"},
      {json{{"parts", {{{"part", "leftwing"}, {"pieces", {json::object()}}}}}},
       "not a glider part"},
      {json{{"parts", {{{"part", "LeftWing"}, {"pieces", {json::object()}}}}}}, "needs a Body"},
      {json{{"parts", {{{"part", "Body"}, {"pieces", json::array()}}}}}, "has no pieces"},
      {json{{"parts", {{{"part", "Body"}, {"pieces", {{{"shape", "torus"}}}}}}}}, "bad shape"},
      {json{{"parts", {{{"part", "Body"}, {"pieces", {{{"size", {1, 0, 1}}}}}}}}}, "above 0"},
      {json{{"parts",
             {{{"part", "Body"}, {"pieces", {json::object()}}},
              {{"part", "Body"}, {"pieces", {json::object()}}}}}},
       "listed twice"},
  };
  for (const auto& c : cases) {
    auto parsed = game::ParseGliderDesign(c.design);
    ASSERT_FALSE(parsed) << c.design.dump();
    EXPECT_NE(parsed.error().find(c.reason), std::string::npos) << parsed.error();
  }

  log().ExpectError("Glider design Gliders/Missing not found");
  engine::GameObject* glider = runtime().templates().Instantiate(game::kGliderTemplate, nullptr,
                                                                 {{"design", "Gliders/Missing"}});
  ASSERT_NE(glider, nullptr);
  ASSERT_EQ(glider->transform().childCount(), 1u);
  EXPECT_EQ(glider->transform().GetChild(0).gameObject().name(), "Body");
}

}  // namespace
}  // namespace loftwing::testing
