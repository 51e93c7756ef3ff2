/*
 * Checks how the countdown timers credit time spent away or paused, how their state is saved and
 * read back, and how they count while the game runs. Most tests launch the economy scene, change a
 * timer, call Relaunch, which leaves the state in the save file, then move the clock or edit the
 * file and launch again. Timers are fetched anew after a launch, because it builds new managers.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <regex>

#include "economy_scene.h"
#include "game/progression/timers/elapsed_time_manager.h"
#include "game/progression/timers/utc_stamp.h"

namespace loftwing::testing {
namespace {

using namespace std::chrono_literals;
using game::ElapsedTimeManager;

class ElapsedTimeTest : public EconomyTest {
 protected:
  // Leaves the bonus timer with `remaining` seconds and quits, then comes back `away` later.
  void QuitAndReturn(int remaining, std::chrono::system_clock::duration away) {
    Launch();
    // The two fields add up to kPeriod: 200 s remaining means 400 s elapsed.
    bonusTimer().totalElapsedTime = kPeriod - remaining;
    bonusTimer().remainingTime = remaining;
    Relaunch();
    clock().Advance(away);
    Launch();
  }
};

TEST_F(ElapsedTimeTest, TimeAwayIsCreditedOnceAndAtMostOnePeriod) {
  struct Case {
    const char* what;
    std::chrono::system_clock::duration away;
    int total;
    int completions;
  };
  // Every case starts from 400 s elapsed: 100 s more gives 500, longer absences stop at 600, and a
  // clock set back takes nothing away.
  const Case cases[] = {
      {"100 s away", 100s, 500, 0},
      {"10 minutes away", 10min, kPeriod, 1},
      {"a year away", 24h * 365, kPeriod, 1},
      {"clock set back an hour", -1h, 400, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Relaunch();
    // Deleted after Relaunch, which would otherwise write the previous case's state back.
    std::filesystem::remove(dataFolder() / "save.json");
    QuitAndReturn(200, c.away);
    // The credit comes at the end of the first frame, and the countdown one frame later.
    EXPECT_FALSE(timers().countdown);
    RunFrames(1);
    EXPECT_TRUE(timers().countdown);
    EXPECT_EQ(bonusTimer().totalElapsedTime, c.total);
    EXPECT_EQ(bonusTimer().remainingTime, kPeriod - c.total);
    EXPECT_EQ(completions("bonus"), c.completions);
    RunFrames(60);
    EXPECT_EQ(completions("bonus"), c.completions);
  }
}

TEST_F(ElapsedTimeTest, BackgroundTimeOfALiveProcessIsCreditedOnResume) {
  Launch();
  RunFrames(3);
  const int before = bonusTimer().totalElapsedTime;
  runtime().SetPaused(true);
  clock().Advance(5min);
  RunFrames(120);  // a desktop window keeps drawing while in the background: no double count
  runtime().SetPaused(false);
  // The 300 s come from the clock alone; the 120 frames, 2 s long, add nothing.
  EXPECT_EQ(bonusTimer().totalElapsedTime, before + 300);

  runtime().SetPaused(true);
  clock().Advance(24h);
  runtime().SetPaused(false);
  EXPECT_TRUE(bonusTimer().timeCompleted);
  EXPECT_EQ(bonusTimer().remainingTime, 0);
}

TEST_F(ElapsedTimeTest, SavesIsoUtcStampsAndKeepsTheSharedSectionsOtherKeys) {
  Launch();
  bonusTimer().totalElapsedTime = 42;
  Relaunch();
  nlohmann::json save = SaveFile();
  // The added key belongs to no timer, so it survives only if saving merges into the section
  // instead of replacing it.
  save["elapsedTime_manager"]["total_play_time"] = 1234;
  WriteSaveFile(save);
  Launch();
  Relaunch();

  const nlohmann::json section = SaveFile()["elapsedTime_manager"];
  EXPECT_EQ(section["total_play_time"], 1234);
  const nlohmann::json& bonus = section["time_bonus"];
  EXPECT_EQ(bonus["totalElapsedTime"], 42);
  EXPECT_EQ(bonus["timeCompleted"], false);
  const std::string stamp = bonus["registeredDateTime"];
  EXPECT_TRUE(std::regex_match(stamp, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ)"))) << stamp;
  EXPECT_EQ(game::ParseUtcStamp(stamp), std::chrono::floor<std::chrono::seconds>(clock().Now()));
  EXPECT_TRUE(section.contains("time_spinner"));
}

TEST_F(ElapsedTimeTest, OldCultureStampsAreReadAndBrokenOnesCountAsNone) {
  // A readable stamp adds the time since it: 09:31:53 gives 100 + 300 = 400. An unreadable one,
  // including 30 February, adds nothing and the total stays 100. A bad total is brought into range
  // first: 99999 ends at 600, while -50 and "text" count as 0 and end at 60.
  struct Case {
    const char* stamp;
    nlohmann::json total;
    int expected;
  };
  // The clock reads 2025-03-14 09:36:53 UTC: ten minutes after the readable stamps.
  const Case cases[] = {
      {"3/14/2025 9:26:53 AM", 0, kPeriod},
      {"03/14/2025 09:26:53", 0, kPeriod},
      {"2025-03-14T09:31:53Z", 100, 400},
      {"14.03.2025 09:26:53", 100, 100},
      {"garbage", 100, 100},
      {"2025-02-30T09:31:53Z", 100, 100},
      {"2025-03-14T09:35:53Z", 99999, kPeriod},
      {"2025-03-14T09:35:53Z", -50, 60},
      {"2025-03-14T09:35:53Z", "text", 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stamp);
    Relaunch();
    clock().Set(*game::ParseUtcStamp("2025-03-14T09:36:53Z"));
    WriteSaveFile({{"elapsedTime_manager",
                    {{"time_bonus",
                      {{"registeredDateTime", c.stamp},
                       {"totalElapsedTime", c.total},
                       {"timeCompleted", false}}}}}});
    Launch();
    RunFrames(2);
    EXPECT_EQ(bonusTimer().totalElapsedTime, c.expected);
  }
  EXPECT_TRUE(log().Contains("The stamp \"garbage\" of the timer \"bonus\" cannot be read"));
  EXPECT_TRUE(log().Contains("time_bonus.totalElapsedTime 99999"));
}

TEST_F(ElapsedTimeTest, TheTickKeepsPaceWithScaledTimeAtAnyFrameRate) {
  Launch();
  // 45 * 60 frames of 1/45 s make 60 s, and 30 * 30 of 1/30 s another 30. Below, 20 s at half
  // scale add 10, and at scale 0 nothing. The tolerance of 1 allows for whole-second counting.
  RunFrames(45 * 60, 1.0f / 45.0f);
  EXPECT_NEAR(bonusTimer().totalElapsedTime, 60, 1);
  RunFrames(30 * 30, 1.0f / 30.0f);
  EXPECT_NEAR(bonusTimer().totalElapsedTime, 90, 1);
  // The countdown runs on the game's scaled time.
  runtime().time().setTimeScale(0.5f);
  RunFrames(60 * 20);
  EXPECT_NEAR(bonusTimer().totalElapsedTime, 100, 1);
  runtime().time().setTimeScale(0.0f);
  RunFrames(60 * 20);
  EXPECT_NEAR(bonusTimer().totalElapsedTime, 100, 1);
}

TEST_F(ElapsedTimeTest, ACompletedTimerStaysCompletedUntilReset) {
  Launch();
  // Just the flag is set; after the return the total reads the full 3600 and no completion is
  // announced.
  timers().GetModel("spinner")->timeCompleted = true;
  Relaunch();
  clock().Advance(48h);
  Launch();
  RunFrames(3);
  game::ElapsedTimeModel& spinner = *timers().GetModel("spinner");
  EXPECT_TRUE(spinner.timeCompleted);
  EXPECT_EQ(spinner.totalElapsedTime, 3600);
  EXPECT_EQ(completions("spinner"), 0);

  timers().ResetTime("spinner");
  EXPECT_FALSE(spinner.timeCompleted);
  EXPECT_EQ(spinner.remainingTime, 3600);
  EXPECT_EQ(spinner.registeredDateTime, "Null");
}

TEST(ElapsedTimeFormat, WritesTwoDigitComponentsAndDropsDays) {
  EXPECT_EQ(ElapsedTimeManager::SecondToHrsMinSec(3725), "01:02:05");
  EXPECT_EQ(ElapsedTimeManager::SecondToMinute(59), "00");
  EXPECT_EQ(ElapsedTimeManager::SecondToSecond(59), "59");
  // 86400 s is 24 hours, which wraps to 00; 90000 s is 25 hours and gives 01.
  EXPECT_EQ(ElapsedTimeManager::SecondToHrsMinSec(86400), "00:00:00");
  EXPECT_EQ(ElapsedTimeManager::SecondToHours(90000), "01");
  EXPECT_EQ(ElapsedTimeManager::SecondToMinute(600), "10");
}

}  // namespace
}  // namespace loftwing::testing
