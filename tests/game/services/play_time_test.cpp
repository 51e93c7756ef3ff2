/*
 * Tests the time measurements behind the analytics: the length of a level attempt and the total
 * play time, with the part of the save file they use. The fixture builds the managers, and each
 * test adds trackers, runs frames as play time and reads LevelEventData, analytics.jsonl or
 * save.json. After a relaunch, StartRun has to build the managers again before the next run's
 * trackers are added.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "analytics_lines.h"
#include "engine/core/game_object.h"
#include "engine/data/text_file.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/game_constants.h"
#include "game/framework/save/save_manager.h"
#include "game/services/analytics/level_event_data_creator.h"
#include "game/services/analytics/level_time_tracker.h"
#include "game/services/analytics/total_play_time_tracker.h"
#include "game/services/analytics_manager.h"
#include "game/services/remote_config/services_bootstrap.h"
#include "support/headless_test.h"

namespace loftwing::testing {
namespace {

using game::EventManager;
using game::EventParam;
using Level = game::GameConstants::LEVEL_EVENTS;

// Holds the real-time timers' keys of the shared section, as the timer registry will.
class TimerKeysStandIn : public engine::Component, public game::ISaveable {
 public:
  // Deliberately the section that also holds the play-time tracker's keys, so two savers write to
  // one place.
  std::string SaveId() const override { return "elapsedTime_manager"; }
  game::SaveMap Save() override {
    game::SaveMap map;
    map.Set("time_heart", nlohmann::ordered_json{{"typeName", "heart"}});
    return map;
  }
  // Needs the save manager to exist already, which the fixture's constructor sees to.
  void Awake() override { game::SaveManager::Instance()->Register(*this); }
};

class PlayTimeTest : public HeadlessTest {
 protected:
  PlayTimeTest() { StartRun(); }

  // Also renews analytics_, since the manager of an earlier run must not be used after a relaunch.
  void StartRun() {
    runtime().CreateObject("EventManager").AddComponent<EventManager>();
    runtime().CreateObject("SaveManager").AddComponent<game::SaveManager>();
    runtime().CreateObject("ServicesBootstrap").AddComponent<game::ServicesBootstrap>();
    analytics_ = &runtime().CreateObject("AnalyticsManager").AddComponent<game::AnalyticsManager>();
  }

  void Trigger(const char* event, const std::string& reason = {}) {
    EventManager::TriggerEvent(event, EventParam({.paramStr = reason}));
  }

  // Reads the file anew on each call. Without a file the result is null, and so it is for a
  // missing section, because operator[] adds a null entry to the parsed copy.
  nlohmann::json SavedSection() {
    const auto text = engine::ReadTextFile(dataFolder() / "save.json");
    return text ? nlohmann::json::parse(text.value())["elapsedTime_manager"] : nlohmann::json();
  }

  game::AnalyticsManager* analytics_ = nullptr;
};

TEST_F(PlayTimeTest, EachEndOfALevelMeasuresFromItsLatestStartPlayOnsIncluded) {
  engine::GameObject& object = runtime().CreateObject("LevelEventData");
  object.AddComponent<game::LevelTimeTracker>();
  object.AddComponent<game::LevelEventDataCreator>();
  // Five seconds before the start, which must not count: the failure below reports 20 and not 25.
  RunFrames(60 * 5);
  Trigger(Level::LEVEL_STARTED);
  RunFrames(60 * 20);
  Trigger(Level::LEVEL_FAILED, "crashed");
  ASSERT_TRUE(analytics_->LevelEventData);
  EXPECT_EQ(analytics_->LevelEventData->TotalTime, 20);
  EXPECT_EQ(analytics_->LevelEventData->FailReason, "crashed");
  EXPECT_EQ(analytics_->LevelEventData->LevelNumber, 1);
  EXPECT_EQ(analytics_->LevelEventData->TotalCoin, 0);
  // Played on: the same attempt goes on.
  RunFrames(60 * 30);
  Trigger(Level::LEVEL_FAILED);
  // 20 + 30 = 50: a failure does not move the start of the attempt.
  EXPECT_EQ(analytics_->LevelEventData->TotalTime, 50);
  // A challenge start counts as a start too, so the completion reports 7 and not 57.
  Trigger(game::GameConstants::MENU_SYSTEM_EVENTS::CHALLENGE_STARTED);
  RunFrames(60 * 7);
  Trigger(Level::LEVEL_COMPLETED);
  EXPECT_EQ(analytics_->LevelEventData->TotalTime, 7);
}

TEST_F(PlayTimeTest, PlayTimeIsReportedEveryFiveMinutesAndCarriesOverARelaunch) {
  runtime().CreateObject("PlayTime").AddComponent<game::TotalPlayTimeTracker>();
  // With steps of 0.25 s, 2880 frames make 720 s and 120 more make 30 s, so 750 s in all.
  RunFrames(4 * 60 * 12 + 2 * 60, 0.25f);  // 12.5 minutes
  auto reports = AnalyticsLinesNamed(dataFolder(), "events", "game_time_spend");
  // Reports are due at 300 s and 600 s; the third at 900 s is not reached.
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0]["params"]["time_spend_minutes"], 5);
  EXPECT_EQ(reports[0]["params"]["time_spend_number"], 300);
  EXPECT_EQ(reports[1]["params"]["time_spend_minutes"], 10);
  EXPECT_EQ(reports[1]["params"]["time_spend_number"], 600);

  Relaunch();
  EXPECT_EQ(SavedSection()["time_multiplier"], 2);
  // 750 = 2 * 300 + 150: two full intervals and the rest of the third are saved.
  EXPECT_NEAR(SavedSection()["time_counter"].get<double>(), 150.0, 1.0);
  StartRun();
  runtime().CreateObject("PlayTime").AddComponent<game::TotalPlayTimeTracker>();
  // 604 frames make 151 s, and with the saved 150 s that passes the 300 s of the third interval by
  // one second.
  RunFrames(4 * 151, 0.25f);
  reports = AnalyticsLinesNamed(dataFolder(), "events", "game_time_spend");
  // The file still holds the two reports of the first run, so the new one is at index 2.
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_EQ(reports[2]["params"]["time_spend_minutes"], 15);
}

TEST_F(PlayTimeTest, ThePlayTimeAndTheTimersShareTheirSectionWithoutLosingEitherKeySet) {
  runtime().CreateObject("PlayTime").AddComponent<game::TotalPlayTimeTracker>();
  runtime().CreateObject("Timers").AddComponent<TimerKeysStandIn>();
  RunFrames(10);
  Relaunch();
  nlohmann::json section = SavedSection();
  EXPECT_TRUE(section.contains("time_multiplier"));
  EXPECT_TRUE(section.contains("time_counter"));
  EXPECT_TRUE(section.contains("time_heart"));

  // A run with only the play-time tracker keeps the timers' keys too.
  StartRun();
  runtime().CreateObject("PlayTime").AddComponent<game::TotalPlayTimeTracker>();
  RunFrames(10);
  Relaunch();
  // Read again, because the earlier copy still shows the first run.
  section = SavedSection();
  EXPECT_TRUE(section.contains("time_multiplier"));
  EXPECT_TRUE(section.contains("time_heart"));
}

}  // namespace
}  // namespace loftwing::testing
