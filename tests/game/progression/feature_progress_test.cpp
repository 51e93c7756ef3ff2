/*
 * Drives a feature progress manager through level starts and checks which features it starts,
 * completes and saves. Launch builds the scene, runs one frame and then attaches the event log, so
 * StartLevel has to come after it. StartLevel sends LEVEL_STARTED over the event bus, the manager
 * answers with its own events, and Announced turns the recorded ones into feature positions.
 * Relaunch followed by another Launch shows what survives in save.json. The last test needs no
 * scene and hands its text straight to the parser.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/data/text_file.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/game_constants.h"
#include "game/framework/save/save_manager.h"
#include "game/progression/feature_progress/feature_progress_manager.h"
#include "support/event_log.h"
#include "support/headless_test.h"

namespace loftwing::testing {
namespace {

using game::FeatureProgressManager;
using Events = game::FeatureProgressManager::Events;

game::FeatureProgressModel Feature(std::string name, int start, int end) {
  game::FeatureProgressModel model;
  model.FeatureInfo.FeatureName = std::move(name);
  model.FeatureInfo.FeatureStartLevel = start;
  model.FeatureInfo.FeatureEndLevel = end;
  return model;
}

class FeatureProgressTest : public HeadlessTest {
 protected:
  // The manager with `features`, or those of `file` when there are none.
  void Launch(std::vector<game::FeatureProgressModel> features,
              std::string file = FeatureProgressManager::kFeaturesPath) {
    // The builder captures copies, so it does not depend on Launch's arguments outliving the call.
    // Both manager fields are set before the frame below runs.
    runtime().scenes().Register("Game", [features, file](engine::Scene& scene) {
      scene.CreateObject("SaveManager").AddComponent<game::SaveManager>();
      scene.CreateObject("EventManager").AddComponent<game::EventManager>();
      auto& manager = scene.CreateObject("Features").AddComponent<FeatureProgressManager>();
      manager.features = features;
      manager.featuresFile = file;
    });
    runtime().scenes().LoadScene("Game");
    RunFrames(1);
    // Attached after the first frame, so the log holds what later level starts cause, not what
    // loading the scene may have sent.
    events = &EventLog::Attach(
        runtime(), {Events::FEATURE_PROGRESS_STARTED, Events::FEATURE_PROGRESS_COMPLETED});
  }

  // Dereferences the singleton, so it needs a Launch first.
  FeatureProgressManager& manager() { return *FeatureProgressManager::Instance(); }
  static void StartLevel(int number, const char* kind = "Level") {
    game::EventManager::TriggerEvent(game::GameConstants::LEVEL_EVENTS::LEVEL_STARTED,
                                     game::EventParam({.paramInt = number, .paramStr = kind}));
  }
  // The positions of the features the events of `name` carried, in order.
  std::vector<int> Announced(const std::string& name) {
    std::vector<int> indexes;
    for (const EventLog::Entry& entry : events->entries) {
      if (entry.name == name) {
        // This form of any_cast throws when the parameter holds another type, so an event with the
        // wrong payload fails the test. The position is looked up now, not when the event was
        // sent.
        const auto* model = std::any_cast<game::FeatureProgressModel*>(entry.param.paramObject);
        indexes.push_back(manager().FindFeatureIndex(*model));
      }
    }
    return indexes;
  }

  EventLog* events = nullptr;
};

TEST_F(FeatureProgressTest, TheCatchUpCompletesPassedFeaturesKeyedByPosition) {
  // Nameless and repeated names are told apart by position.
  Launch({Feature("", 3, 6), Feature("", 7, 8), Feature("Twin", 9, 12), Feature("Twin", 13, 20)});
  StartLevel(9);  // a restart at level 9: the first two ranges have passed
  EXPECT_EQ(Announced(Events::FEATURE_PROGRESS_COMPLETED), (std::vector<int>{0, 1}));
  // Level 9 opens the range 9 to 12, so the same level start that completes 0 and 1 also starts 2,
  // with its progress still at 0.
  EXPECT_EQ(Announced(Events::FEATURE_PROGRESS_STARTED), (std::vector<int>{2}));
  EXPECT_EQ(manager().GetCurrActiveIndex(), 2);
  EXPECT_EQ(manager().GetCurrProgressVal(), 0);
  manager().CompleteTheFeatureProgress();
  // The index stays at 2 until the next level start, which sets it back to -1 below.
  EXPECT_EQ(manager().LastcompletedFeatureIndex, 2);
  StartLevel(13);
  EXPECT_EQ(manager().GetCurrActiveIndex(), 3);  // the second "Twin", not the first again
  EXPECT_EQ(manager().LastcompletedFeatureIndex, -1);
  EXPECT_EQ(manager().CalculateTheProgress(30), 100);  // past the range: never above 100
  EXPECT_EQ(manager().CalculateTheProgress(1), 0);     // before it: never below 0

  // Feature() sets no completion flag, so after this relaunch the flags checked at the end can
  // come only from the save.
  Relaunch();
  Launch({Feature("", 3, 6), Feature("", 7, 8), Feature("Twin", 9, 12), Feature("Twin", 13, 20)});
  const nlohmann::json saved =
      nlohmann::json::parse(engine::ReadTextFile(dataFolder() / "save.json").value());
  EXPECT_EQ(saved["feature_progress_manager"],
            nlohmann::json::parse(R"({"feature_0": true, "feature_1": true, "feature_2": true,
                "feature_3": false, "last_completed_feature_index": -1})"));
  EXPECT_TRUE(manager().Features()[2].FeatureCompleted);
  EXPECT_FALSE(manager().Features()[3].FeatureCompleted);
}

TEST_F(FeatureProgressTest, OnlyANormalLevelStartMovesTheFeatures) {
  Launch({Feature("Wheel", 1, 5)});
  // Level 9 lies past the range 1 to 5, so if this event or the next counted as a level start, the
  // log would show a completion.
  game::EventManager::TriggerEvent(game::GameConstants::MENU_SYSTEM_EVENTS::CHALLENGE_STARTED,
                                   game::EventParam({.paramInt = 9, .paramStr = "Challenge"}));
  StartLevel(9, "Challenge");
  EXPECT_TRUE(events->entries.empty());
  EXPECT_TRUE(manager().firstAction);
  StartLevel(1);
  EXPECT_EQ(Announced(Events::FEATURE_PROGRESS_STARTED), (std::vector<int>{0}));
}

TEST_F(FeatureProgressTest, TheShippedFeaturesLoadAndABrokenFileLeavesNone) {
  Launch({});
  EXPECT_FALSE(manager().Features().empty());
  Relaunch();
  // Expected before Launch, because the load that logs the error happens inside it.
  log().ExpectError("Features/Missing");
  Launch({}, "Features/Missing");
  EXPECT_TRUE(manager().Features().empty());
  StartLevel(1);
  EXPECT_EQ(manager().GetCurrActiveProgress(), nullptr);
}

TEST(FeatureProgressFile, MalformedFilesAreRefusedWithTheirReason) {
  struct Case {
    const char* text;
    const char* reason;  // empty: accepted
  };
  // The lower bound of endLevel is the feature's own startLevel: 5 with 4 is refused with the
  // range [5, 100000], while 2 with 2 passes as a range of one level.
  const std::vector<Case> cases = {
      {R"({"features": [{"startLevel": 2, "endLevel": 2}, {"name": "A", "icon": "gift",
          "startLevel": 3, "endLevel": 9}]})",
       ""},
      {R"({"features": [{"startLevel": 5, "endLevel": 4}]})",
       "F: features[0].endLevel: expected an integer in [5, 100000], got 4"},
      {R"({"features": [{"startLevel": 0, "endLevel": 4}]})",
       "F: features[0].startLevel: expected an integer in [1, 100000], got 0"},
      {R"({"features": [{"startLevel": 1, "endLevel": 4, "icon": "rocket"}]})",
       "F: features[0].icon: expected one of"},
      {R"({"feature": []})", "F: features:"},
      {R"({"features": [)", "F: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto features = game::ParseFeatureProgress(c.text, "F");
    if (*c.reason == '\0') {
      ASSERT_TRUE(features) << features.error();
      ASSERT_EQ(features.value().size(), 2u);
      EXPECT_EQ(features.value()[1].FeatureIcon, game::FeatureIconKind::Gift);
      // The first feature names no icon, so this is the default.
      EXPECT_EQ(features.value()[0].FeatureIcon, game::FeatureIconKind::Star);
    } else {
      ASSERT_FALSE(features);
      // Searching backwards from position 0 can match only at the start, so each reason is a
      // prefix and may stop before the library's own wording.
      EXPECT_EQ(features.error().rfind(c.reason, 0), 0u) << features.error();
    }
  }
}

}  // namespace
}  // namespace loftwing::testing
