/*
 * Drives the analytics facade inside a headless runtime and checks what reaches analytics.jsonl in
 * the data folder. Each test creates an AnalyticsManager, with or without a ServicesBootstrap,
 * sends events through it and reads the file back with the helpers of analytics_lines.h. Readiness
 * decides whether event lines are written, so the tests that expect them let the bootstrap run a
 * frame before they send. Level ends and revives also depend on LevelEventData, which has to be
 * filled before the call.
 */
#include "game/services/analytics_manager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "analytics_lines.h"
#include "engine/core/game_object.h"
#include "game/services/remote_config/services_bootstrap.h"
#include "support/headless_test.h"

namespace loftwing::testing {
namespace {

using game::AnalyticsManager;
using game::ProgressionEventData;
using Json = nlohmann::ordered_json;

class AnalyticsManagerTest : public HeadlessTest {
 protected:
  // Creates both components but runs no frame, so a caller that needs readiness must run one
  // before it sends.
  AnalyticsManager& StartServices() {
    runtime().CreateObject("ServicesBootstrap").AddComponent<game::ServicesBootstrap>();
    return runtime().CreateObject("AnalyticsManager").AddComponent<AnalyticsManager>();
  }

  std::vector<Json> Lines() const { return ReadAnalyticsLines(dataFolder()); }
};

// The parameter names of a line and the JSON type of each, as "name:int", "name:double",
// "name:string".
std::vector<std::string> ParameterShapes(const Json& line) {
  // ordered_json keeps the order in which keys stand in the file, so comparing these vectors
  // checks the order of the parameters as well as their names and types.
  std::vector<std::string> shapes;
  // The line must be an object with a params member, because operator[] on a const value cannot
  // add a missing key.
  for (const auto& [key, value] : line["params"].items()) {
    // Integers and floats are told apart by how the number is written: 42 gives int and 0.25 gives
    // double, and 1.0 would still be a double.
    const char* type = value.is_number_integer() ? "int"
                       : value.is_number_float() ? "double"
                       : value.is_string()       ? "string"
                                                 : "other";
    shapes.push_back(key + ":" + type);
  }
  return shapes;
}

// One row of the table: send makes the call, name finds the line it left behind, and parameters
// holds the expected shapes in file order.
struct CatalogueEntry {
  std::string name;
  std::function<void(AnalyticsManager&)> send;
  std::vector<std::string> parameters;
};

// A record with no fail reason and no coins. Both must still show up in the lines that carry them,
// as a string and as an int.
ProgressionEventData EndedLevel(int number) {
  ProgressionEventData data;
  data.LevelNumber = number;
  data.TotalTime = 42;
  data.TotalCoin = 0;
  return data;
}

TEST_F(AnalyticsManagerTest, EveryCatalogueEventLandsWithItsNameParametersAndTypes) {
  using Params = AnalyticsManager::Parameters;
  // Each name may stand here only once, since the check after the sends demands exactly one line
  // per name.
  const std::vector<CatalogueEntry> catalogue = {
      {"level_started",
       [](AnalyticsManager& a) { a.SendLevelStartEvent(3); },
       {"level_name:string", "level_number:int"}},
      {"sub_level_started",
       [](AnalyticsManager& a) { a.SendEvent("sub_level_started", 3, "sub_level_index", 1); },
       {"sub_level_index:int"}},
      {"sub_level_completed",
       [](AnalyticsManager& a) { a.SendEvent("sub_level_completed", 3, "sub_level_index", 2); },
       {"sub_level_index:int"}},
      {"sub_level_failed",
       [](AnalyticsManager& a) { a.SendEvent("sub_level_failed", 3, "sub_level_index", 1); },
       {"sub_level_index:int"}},
      {"level_completed",
       [](AnalyticsManager& a) {
         // Every entry that needs a record sets its own, so none depends on what an earlier send
         // left behind.
         a.LevelEventData = EndedLevel(3);
         a.SendLevelCompletedEvent();
       },
       {"level_name:string", "level_number:int", "total_time:int", "move_count:int",
        "total_coin:int"}},
      {"level_failed",
       [](AnalyticsManager& a) {
         a.LevelEventData = EndedLevel(3);
         a.SendLevelFailedEvent();
       },
       {"level_name:string", "level_number:int", "total_time:int", "total_coin:int",
        "fail_reason:string"}},
      {"level_revived",
       [](AnalyticsManager& a) {
         a.LevelEventData = EndedLevel(3);
         a.SendLevelReviveEvent("coin");
       },
       {"level_name:string", "level_number:int", "type:string"}},
      {"challenge",
       [](AnalyticsManager& a) { a.SendEvent("challenge", 3, "started", std::string("NULL")); },
       {"started:string"}},
      {"game_time_spend",
       [](AnalyticsManager& a) { a.SendGametimeSpendEvent(3, 5); },
       {"level_name:string", "level_number:int", "time_spend_minutes:int",
        "time_spend_number:int"}},
      {"game_spend_coin",
       [](AnalyticsManager& a) {
         // Passes the whole parameter set in one call. The capital in Level_number is expected
         // back unchanged, so the case of a key matters here.
         a.SendEvent("game_spend_coin", Params{{"level_name", std::string("Level 3")},
                                               {"Level_number", std::int64_t{3}},
                                               {"type", std::string("play_on_bought")},
                                               {"amount", std::int64_t{150}}});
       },
       {"level_name:string", "Level_number:int", "type:string", "amount:int"}},
      {"game_powerup_bought",
       [](AnalyticsManager& a) { a.SendPowerupBoughtEvent(3, "Glider", 250); },
       {"level_name:string", "level_number:int", "name:string", "coin_amount:int"}},
      {"game_powerup_used",
       [](AnalyticsManager& a) { a.SendPowerupUsedEvent(3, "Glider"); },
       {"level_name:string", "level_number:int", "name:string"}},
      {"double_valued",
       [](AnalyticsManager& a) { a.SendEvent("double_valued", 3, "ratio", 0.25); },
       {"ratio:double"}},
  };
  AnalyticsManager& analytics = StartServices();
  RunFrames(1);
  ASSERT_TRUE(analytics.IsAnalyticsReady());
  // All sends happen within one frame, so any difference in the order of the lines comes from the
  // manager and not from the test.
  for (const CatalogueEntry& entry : catalogue)
    entry.send(analytics);
  // At 60 frames a second, 70 frames are about 1.17 s, just past that delay.
  RunFrames(70);  // the level start goes out one second later

  for (const CatalogueEntry& entry : catalogue) {
    SCOPED_TRACE(entry.name);
    const auto lines = AnalyticsLinesNamed(dataFolder(), "events", entry.name);
    // None would mean a dropped event and two a doubled one; stopping here also protects the
    // access to lines[0] below.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(ParameterShapes(lines[0]), entry.parameters);
  }
  const auto started = AnalyticsLinesNamed(dataFolder(), "events", "level_started");
  EXPECT_EQ(started[0]["params"]["level_name"], "Level 3");
  // Goes over both sinks, so progression lines must have the same four keys as events: t, sink,
  // name and params.
  for (const auto& line : Lines()) {
    ASSERT_TRUE(line.is_object());
    EXPECT_EQ(line.size(), 4u);
    EXPECT_TRUE(line["t"].is_number());
    EXPECT_TRUE(line["params"].is_object());
  }
  // Progression: a start, a completion and a failure of "Level 3"; none for the revive.
  std::vector<std::string> progression;
  // Joins name and status in file order, so "Level 3" with the status "complete" becomes "Level 3
  // complete".
  for (const auto& line : Lines()) {
    if (line["sink"] == "progression")
      progression.push_back(line["name"].get<std::string>() + " " +
                            line["params"]["status"].get<std::string>());
  }
  // The start was sent first but comes last, because it is held back for a second while the
  // completion and the failure are not.
  EXPECT_EQ(progression,
            (std::vector<std::string>{"Level 3 complete", "Level 3 fail", "Level 3 start"}));
}

TEST_F(AnalyticsManagerTest, EventsBeforeReadinessAreLoggedButDroppedProgressionIsKept) {
  // No ServicesBootstrap is created here, so nothing makes the manager ready during this test.
  auto& analytics = runtime().CreateObject("AnalyticsManager").AddComponent<AnalyticsManager>();
  analytics.SendEvent("early", 1);
  analytics.SendLevelStartEvent(1);
  // Runs past the delay of the level start, so its missing event line means it was dropped and not
  // that it is still waiting.
  RunFrames(70);
  EXPECT_TRUE(log().Contains("Send early Event"));
  EXPECT_TRUE(AnalyticsLinesNamed(dataFolder(), "events", "early").empty());
  EXPECT_TRUE(AnalyticsLinesNamed(dataFolder(), "events", "level_started").empty());
  EXPECT_EQ(AnalyticsLinesNamed(dataFolder(), "progression", "Level 1").size(), 1u);
}

TEST_F(AnalyticsManagerTest, AFacadeEnabledAfterTheReadyEventStillBecomesReady) {
  runtime().CreateObject("ServicesBootstrap").AddComponent<game::ServicesBootstrap>();
  RunFrames(1);
  ASSERT_TRUE(game::ServicesBootstrap::ServicesReady());
  // The ready event is already over when this manager is created, so it has to find the state out
  // for itself. No frame runs between here and the checks: it must be ready at once, and the line
  // must be in the file when SendEvent returns.
  auto& analytics = runtime().CreateObject("AnalyticsManager").AddComponent<AnalyticsManager>();
  EXPECT_TRUE(analytics.IsAnalyticsReady());
  analytics.SendEvent("late", 1);
  EXPECT_EQ(AnalyticsLinesNamed(dataFolder(), "events", "late").size(), 1u);
}

TEST_F(AnalyticsManagerTest, ARecordIsConsumedOnceAndAMissingOneSendsNothing) {
  AnalyticsManager& analytics = StartServices();
  RunFrames(1);
  analytics.LevelEventData = EndedLevel(2);
  analytics.SendLevelReviveEvent("ad");
  // The revive has used up the record, so the next call finds none. The error is announced before
  // the call that logs it.
  log().ExpectError("There is no level event data!!!");
  analytics.SendLevelFailedEvent();
  EXPECT_EQ(AnalyticsLinesNamed(dataFolder(), "events", "level_revived").size(), 1u);
  EXPECT_TRUE(AnalyticsLinesNamed(dataFolder(), "events", "level_failed").empty());
  // Neither call may leave progression behind: a revive reports none, and the failure stops for
  // lack of a record.
  EXPECT_TRUE(AnalyticsLinesNamed(dataFolder(), "progression", "Level 2").empty());
}

TEST_F(AnalyticsManagerTest, ATornLastLineIsClosedBeforeTheNextEvent) {
  {
    // The inner scope closes the stream, so the text is on disk before the services start.
    std::ofstream torn(dataFolder() / "analytics.jsonl", std::ios::binary);
    // One whole line, then one that breaks off inside a value with no newline, as a process that
    // dies while writing would leave it.
    torn << R"({"t":1.0,"sink":"events","name":"whole","params":{}})"
         << "\n"
         << R"({"t":2.0,"sink":"ev)";
  }
  AnalyticsManager& analytics = StartServices();
  RunFrames(1);
  analytics.SendEvent("after_crash", 1);
  const auto lines = Lines();
  // Whole, torn and new. Were the new event appended straight to the torn text, there would be two
  // lines and the event would be lost in the second.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_TRUE(lines[0].is_object());
  // ReadAnalyticsLines parses with exceptions off, so torn text comes back as a discarded value
  // instead of throwing.
  EXPECT_TRUE(lines[1].is_discarded());
  EXPECT_EQ(lines[2]["name"], "after_crash");
}

}  // namespace
}  // namespace loftwing::testing
