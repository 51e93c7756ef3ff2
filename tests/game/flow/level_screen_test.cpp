/*
 * Builds level screens in a headless runtime and checks that each has what a flight needs: a
 * finish line, tagged ground with terrain, and a glider with a body. Shipped level data is read
 * from resources, parsed, instantiated and measured against its own parameters. Malformed courses
 * must fall back to the default course, while an unknown template name gives no screen at all. The
 * last test loads a scene with a popup and follows it through the start and launch events. The
 * fixture registers the templates first, because instantiation looks them up by name.
 */
#include "game/flow/level_screen.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/physics/physics_query.h"
#include "engine/physics/terrain_collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/flight/flight_rig.h"
#include "game/flight/glider_builder.h"
#include "game/flow/level_data_json.h"
#include "game/flow/level_screen_template.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/popups/popup_manager.h"
#include "game/world/course/course_builder.h"
#include "game/world/hazards/bomb.h"
#include "game/world/hazards/hazard_templates.h"
#include "support/headless_test.h"

namespace loftwing::testing {
namespace {

using game::LevelScreen;

class LevelScreenTest : public HeadlessTest {
 protected:
  LevelScreenTest() {
    game::RegisterLevelScreenTemplate(runtime().templates());
    game::RegisterFlightTemplates(runtime().templates());
    // The hazards take a layer mask, so the glider's layer number has to go through LayerBit
    // first.
    game::RegisterHazardTemplates(runtime().templates(),
                                  {.gliderMask = engine::LayerBit(game::kGliderLayer)});
    runtime().CreateObject("EventManager").AddComponent<game::EventManager>();
  }

  // Searches depth first in child order, starting with the root itself, and returns the first
  // match, or null when nothing in the subtree has the tag.
  static engine::GameObject* FindTaggedBelow(engine::Transform& root, const std::string& tag) {
    if (root.gameObject().CompareTag(tag))
      return &root.gameObject();
    for (engine::Transform* child : root.children()) {
      if (engine::GameObject* found = FindTaggedBelow(*child, tag))
        return found;
    }
    return nullptr;
  }
};

TEST_F(LevelScreenTest, EveryShippedLevelBuildsItsScreenWithGroundAndFinish) {
  const engine::Resources& resources = runtime().resources();
  // The list only supplies the level count; the database files are found by number, counted from
  // 1.
  auto list = game::ParseLevelList(resources.LoadText("LevelData/LevelList").value(),
                                   "LevelData/LevelList");
  ASSERT_TRUE(list);
  for (int number = 1; number <= list.value().levelCount; ++number) {
    SCOPED_TRACE("level " + std::to_string(number));
    const std::string path = "LevelData/LevelDatabase_" + std::to_string(number);
    auto level = game::ParseLevelDatabase(resources.LoadText(path).value(), path);
    ASSERT_TRUE(level);
    const game::LevelScreenTemplate& screen = level.value().levelScreens[0];
    LevelScreen* built = game::InstantiateLevelScreen(runtime(), screen, nullptr);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->LevelData.dataVariables.RewardCoin, screen.LevelData.dataVariables.RewardCoin);
    ASSERT_NE(built->finishLine(), nullptr);
    EXPECT_TRUE(built->finishLine()->gameObject().CompareTag(game::kFinishLineTag));
    // The template is const here, and operator[] on a const json requires the key to exist. Every
    // shipped first screen must therefore carry finishLineZ and launchField, while placements may
    // be absent and then counts as an empty array.
    EXPECT_NEAR(built->finishLine()->transform().position().z,
                screen.parameters["finishLineZ"].get<float>(), 1e-3f);
    engine::GameObject* ground = FindTaggedBelow(built->transform(), game::kGroundTag);
    ASSERT_NE(ground, nullptr);
    EXPECT_NE(ground->GetComponent<engine::TerrainCollider>(), nullptr);
    // The level's glider waits on the launch field.
    engine::Transform* flight = built->transform().Find("Flight");
    ASSERT_NE(flight, nullptr);
    engine::Transform* glider = built->transform().Find("Glider");
    ASSERT_NE(glider, nullptr);
    EXPECT_NE(glider->Find("Body"), nullptr);
    const auto& field = screen.parameters["launchField"];
    const float centre = field["centerZ"].get<float>();
    const float halfLength = field["length"].get<float>() * 0.5f;
    // Only z is checked, with both ends excluded: a field centred on 0 with a length of 100 wants
    // the glider between -50 and 50.
    EXPECT_GT(glider->position().z, centre - halfLength);
    EXPECT_LT(glider->position().z, centre + halfLength);
    // Every bomb the course places hangs in it.
    int bombs = 0;
    for (const auto& placement : screen.parameters.value("placements", nlohmann::json::array()))
      bombs += placement["kind"] == "bomb" ? 1 : 0;
    int builtBombs = 0;
    // The search covers the runtime's scenes, not just this screen, so a bomb already marked for
    // destruction must not be counted.
    for (const game::Bomb* bomb : runtime().scenes().FindObjectsOfType<game::Bomb>())
      builtBombs += bomb->gameObject().destroyRequested() ? 0 : 1;
    EXPECT_EQ(builtBombs, bombs);
    // The shipped levels 1 to 5 place no bombs, and each level from 6 on places at least one.
    EXPECT_EQ(bombs > 0, number >= 6);
    // The destruction gets a frame to take effect, so that the next level's searches do not meet
    // this level's objects.
    runtime().Destroy(built->gameObject());
    RunFrames(1);
  }
}

TEST_F(LevelScreenTest, AMalformedCourseStillGivesALevelToFlyOnTheDefaultCourse) {
  // Each error is just the beginning of the reported reason. The last theme is 39 one-byte letters
  // followed by two characters of two bytes each, so a cut after 40 bytes would fall inside the
  // first of them.
  const struct {
    nlohmann::json course;
    const char* error;
  } cases[] = {
      {{{"theme", "lava"}}, "course: theme: expected one of"},
      // Found by fuzzing: wrongly typed values used to throw out of the template, leaving no
      // screen.
      {{{"theme", 1}}, "course: theme: expected one of"},
      {{{"glider", 1}}, "course: glider: expected a string, got number"},
      {{{"width", 1e6}}, "course: width: expected a number in [10, 120], got 1000000.0"},
      // Found by fuzzing: a long name cut inside a two-byte character for the error line threw.
      {{{"theme", std::string(39, 'x') + "\xC3\xA9\xC3\xA9"}},
       "course: theme: expected one of \"meadow\", \"hills\", \"autumn\", \"rocky\", got \"xxx"},
  };
  for (const auto& c : cases) {
    // By default dump() throws on invalid UTF-8, so a case's course must be valid as a whole
    // string.
    SCOPED_TRACE(c.course.dump());
    game::LevelScreenTemplate screen;
    screen.templateName = game::kLevelScreenTemplate;
    screen.parameters = c.course;
    log().ExpectError(std::string("[LevelScreen] The level's course is malformed (") + c.error);
    LevelScreen* built = game::InstantiateLevelScreen(runtime(), screen, nullptr);
    ASSERT_NE(built, nullptr);
    ASSERT_NE(built->finishLine(), nullptr);
    // Compared with a default-constructed CourseDesc, so the test follows when the default finish
    // line moves.
    EXPECT_NEAR(built->finishLine()->transform().position().z, game::CourseDesc{}.finishLineZ,
                1e-3f);
    engine::Transform* glider = built->transform().Find("Glider");
    ASSERT_NE(glider, nullptr);
    EXPECT_NE(glider->Find("Body"), nullptr);
    runtime().Destroy(built->gameObject());
    RunFrames(1);
  }

  game::LevelScreenTemplate screen;
  // Only the course has a fallback: an unregistered template name yields null.
  screen.templateName = "NoSuchScreen";
  log().ExpectError("Template \"NoSuchScreen\" is not registered");
  EXPECT_EQ(game::InstantiateLevelScreen(runtime(), screen, nullptr), nullptr);
}

TEST_F(LevelScreenTest, TheGameFlowPopupOpensAtTheStartAndClosesAtTheLaunch) {
  // The callback runs when the scene is loaded, and the popup is listed under the id by which it
  // is fetched below.
  runtime().scenes().Register("Game", [](engine::Scene& scene) {
    scene.CreateObject("EventManager").AddComponent<game::EventManager>();
    engine::Canvas& canvas = engine::Canvas::Create(scene.runtime(), "Popups");
    engine::RectTransform& card =
        engine::RectTransform::Create(scene.runtime(), "GameFlow", &canvas.transform());
    auto& popup = card.gameObject().AddComponent<game::Popup>();
    auto& manager = scene.CreateObject("PopupManager").AddComponent<game::PopupManager>();
    manager.popupInfos.push_back({"game_flow", &popup});
  });
  runtime().scenes().LoadScene("Game");
  RunFrames(1);
  game::LevelScreenTemplate screen;
  screen.templateName = game::kLevelScreenTemplate;
  screen.parameters = nlohmann::json::object();
  ASSERT_NE(game::InstantiateLevelScreen(runtime(), screen, nullptr), nullptr);
  RunFrames(1);
  game::Popup* popup = game::PopupManager::Instance()->GetPopupById("game_flow");
  ASSERT_NE(popup, nullptr);

  game::EventManager::TriggerEvent(game::GameConstants::LEVEL_EVENTS::LEVEL_STARTED,
                                   game::EventParam({.paramInt = 1, .paramStr = "Level"}));
  // A popup also has states for being on its way in or out, so thirty frames pass before the
  // settled state is read.
  RunFrames(30);
  EXPECT_EQ(popup->state(), game::Popup::State::Shown);
  game::EventManager::TriggerEvent(game::GameConstants::GAMEPLAY_EVENTS::GLIDER_LAUNCHED,
                                   game::EventParam(game::EventParam::Fields{}));
  RunFrames(30);
  EXPECT_EQ(popup->state(), game::Popup::State::Hidden);
}

}  // namespace
}  // namespace loftwing::testing
