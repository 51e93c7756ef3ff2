/*
 * Checks the store of best flights from the offer to the save file and back. Synthetic tracks are
 * offered or planted in save.json, then looked up by identity, and the tests compare the poses,
 * the number of ghosts, the log lines and the section written to disk. A planted file has to be
 * written between the end of one run and the launch of the next. Each relaunch makes a new
 * manager, so references and track pointers from before it must not be used afterwards.
 */
#include "game/flight/ghost/ghost_manager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/data/text_file.h"
#include "game/flow/game_stats_manager.h"
#include "game/framework/save/save_manager.h"
#include "support/headless_test.h"

namespace loftwing::testing {
namespace {

using game::GhostIdentity;
using game::GhostManager;
using game::GhostTrack;
using game::Json;

// Names a level, its course and its glider table. The version test changes one of the last two at
// a time to get an identity that no longer matches.
const GhostIdentity kLevelOne{"level_1", "c0ffee0000000001", "7ab1e00000000001"};

GhostTrack Flight(const GhostIdentity& identity, int distance, std::size_t poses = 30) {
  GhostTrack track;
  track.identity = identity;
  track.distance = distance;
  for (std::size_t i = 0; i < poses; ++i) {
    const float t = static_cast<float>(i) * track.interval;
    track.poses.push_back({{0.5f * t, 3.0f + t, -10.0f + 25.0f * t},
                           glm::angleAxis(0.1f * t, glm::vec3(1.0f, 0.0f, 0.0f))});
  }
  return track;
}

class GhostManagerTest : public HeadlessTest {
 protected:
  // The stats manager is in the scene so that a test can see whether the rest of the save survives
  // a bad ghost section.
  GhostManager& Launch() {
    runtime().scenes().Register("Game", [](engine::Scene& scene) {
      scene.CreateObject("SaveManager").AddComponent<game::SaveManager>();
      scene.CreateObject("GameStatsManager").AddComponent<game::GameStatsManager>();
      scene.CreateObject("GhostManager").AddComponent<GhostManager>();
    });
    runtime().scenes().LoadScene("Game");
    RunFrames(1);
    return *GhostManager::Instance();
  }
  // A new run on a save file of the stats' last distance and `ghosts` as the ghost section.
  GhostManager& LaunchWith(const Json& ghosts) {
    // The last run writes its save as it quits.
    Relaunch();
    Json file = Json::object();
    // A marker value with no tie to the ghosts, read back by the corruption test.
    file["game_stats_manager"] = {{"last_flight_distance", 42}};
    file[GhostManager::kSaveId] = ghosts;
    // Written after the old run has quit; any earlier and that run's own save would replace it.
    EXPECT_TRUE(engine::WriteTextFileAtomic(dataFolder() / "save.json", file.dump()));
    return Launch();
  }
  // Forces a save and parses the file again, so the result shows what reached the disk and not
  // what the manager holds in memory.
  Json SavedGhosts() {
    game::SaveManager::Instance()->Save();
    std::ifstream file(dataFolder() / "save.json");
    return Json::parse(file)[GhostManager::kSaveId];
  }
};

TEST_F(GhostManagerTest, OnlyAFlightThatBeatsTheBestReplacesItAndTheSaveKeepsItsPath) {
  GhostManager& ghosts = Launch();
  EXPECT_EQ(ghosts.Find(kLevelOne), nullptr);
  EXPECT_TRUE(ghosts.Offer(Flight(kLevelOne, 50)));
  EXPECT_FALSE(ghosts.Offer(Flight(kLevelOne, 40)));
  EXPECT_FALSE(ghosts.Offer(Flight(kLevelOne, 50))) << "a tie keeps the first";
  EXPECT_EQ(ghosts.Find(kLevelOne)->distance, 50);
  // Uses the largest number of poses a ghost may keep, so the relaunch and the size check below
  // cover the longest track.
  const GhostTrack best = Flight(kLevelOne, 61, GhostTrack::kMaxPoses);
  EXPECT_TRUE(ghosts.Offer(best));

  Relaunch();
  const GhostTrack* kept = Launch().Find(kLevelOne);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->distance, 61);
  ASSERT_EQ(kept->poses.size(), best.poses.size());
  // Samples the start, two times along the way, the end, and five seconds past the end, where both
  // tracks must still agree.
  for (const float seconds : {0.0f, 0.05f, 12.34f, best.duration(), best.duration() + 5.0f}) {
    SCOPED_TRACE(seconds);
    const game::GhostPose want = best.PoseAt(seconds);
    const game::GhostPose read = kept->PoseAt(seconds);
    EXPECT_LT(glm::distance(want.position, read.position), 0.01f) << "kept to the centimetre";
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot
    // product is the cosine of half the angle between them, so 0.9999 allows about 1.6 degrees.
    EXPECT_GT(std::abs(glm::dot(want.rotation, read.rotation)), 0.9999f);
  }
  EXPECT_LT(SavedGhosts().dump().size(), std::size_t{64} * 1024)
      << "a full ghost stays within its share of the save";
}

TEST_F(GhostManagerTest, TheLevelsFlownLongestAgoGiveUpTheirGhostsBeyondTheCap) {
  GhostManager& ghosts = Launch();
  // Offers one level more than the cap. The distances are all 10, so only the order of the offers
  // can decide which ghost goes.
  for (std::size_t level = 1; level <= GhostManager::kMaxGhosts + 1; ++level)
    ASSERT_TRUE(ghosts.Offer(Flight({"level_" + std::to_string(level), "c", "t"}, 10)));
  EXPECT_EQ(ghosts.size(), GhostManager::kMaxGhosts);
  EXPECT_EQ(ghosts.Find({"level_1", "c", "t"}), nullptr);
  EXPECT_NE(ghosts.Find({"level_2", "c", "t"}), nullptr);
}

TEST_F(GhostManagerTest, AGhostOfAnotherVersionOfTheLevelIsDroppedNotReplayed) {
  struct Case {
    const char* changed;
    GhostIdentity now;
  };
  // Each case differs from the stored identity in one part only, so either part alone must be
  // enough to reject the ghost.
  const Case cases[] = {
      {"course", {kLevelOne.level, "c0ffee0000000002", kLevelOne.gliderTable}},
      {"glider table", {kLevelOne.level, kLevelOne.course, "7ab1e00000000002"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.changed);
    log().Clear();
    GhostManager& ghosts = LaunchWith({{"level_1", game::WriteGhostTrack(Flight(kLevelOne, 80))}});
    ASSERT_EQ(ghosts.size(), 1u);
    // The lookup itself drops the mismatched ghost, which is why the original identity finds
    // nothing afterwards.
    EXPECT_EQ(ghosts.Find(c.now), nullptr);
    EXPECT_TRUE(log().Contains("The ghost of level_1 was flown on another version of the level"));
    EXPECT_EQ(ghosts.Find(kLevelOne), nullptr) << "dropped, not kept for later";
    EXPECT_FALSE(SavedGhosts().contains("level_1"));
    // The 80 of the dropped ghost no longer counts: a flight of 20 is accepted.
    EXPECT_TRUE(ghosts.Offer(Flight(c.now, 20))) << "the new version's first flight is its best";
  }
}

TEST_F(GhostManagerTest, ACorruptOrOversizedGhostIsDroppedWithALineAndTheRestLoads) {
  Json sound = game::WriteGhostTrack(Flight({"level_2", "c", "t"}, 30));
  // Starts from a valid entry and replaces a single key, so each case has exactly one fault.
  auto broken = [&](const char* key, Json value) {
    Json entry = game::WriteGhostTrack(Flight(kLevelOne, 80));
    entry[key] = std::move(value);
    return entry;
  };
  struct Case {
    const char* fault;
    Json section;
    const char* line;
    std::size_t kept;
  };
  // Six numbers where a pose takes seven; the log counts poses from one, so this first one is
  // "pose 1".
  Json shortPose = broken("poses", Json::array({Json::array({1, 2, 3, 0, 0, 0})}));
  std::vector<Case> cases;
  cases.push_back({"a course that is a number",
                   {{"level_1", broken("course", 7)}, {"level_2", sound}},
                   "The ghost of level_1 is dropped: it names no course",
                   1});
  cases.push_back({"a pose of six numbers",
                   {{"level_1", shortPose}, {"level_2", sound}},
                   "The ghost of level_1 is dropped: pose 1 is not seven numbers",
                   1});
  cases.push_back({"a negative distance",
                   {{"level_1", broken("distance", -3)}, {"level_2", sound}},
                   "The ghost of level_1 is dropped: its \"distance\"",
                   1});
  cases.push_back({"no poses",
                   {{"level_1", broken("poses", "many")}, {"level_2", sound}},
                   "The ghost of level_1 is dropped: it has no \"poses\"",
                   1});
  cases.push_back({"an entry that is a list",
                   {{"level_1", Json::array()}, {"level_2", sound}},
                   "The ghost of level_1 is dropped: it is not an object",
                   1});
  // 901 is one pose past the limit.
  cases.push_back(
      {"more poses than a ghost keeps",
       {{"level_1", game::WriteGhostTrack(Flight(kLevelOne, 80, 901))}, {"level_2", sound}},
       "it has 901 poses, more than the 900 a ghost keeps",
       1});
  // The padding alone is as long as the limit, and its quotes and the other entry push the section
  // past it. The whole section is then refused, so even the sound ghost is lost and none are kept.
  cases.push_back(
      {"a section past its size",
       {{"level_2", sound}, {"padding", std::string(GhostManager::kMaxSectionBytes, 'x')}},
       "The ghost section takes",
       0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    log().Clear();
    GhostManager& ghosts = LaunchWith(c.section);
    EXPECT_TRUE(log().Contains(c.line));
    // Counted before the lookup below, because a lookup can itself drop a ghost.
    EXPECT_EQ(ghosts.size(), c.kept);
    EXPECT_EQ(game::GameStatsManager::Instance()->LastFlightDistance(), 42)
        << "the rest of the save loads";
    EXPECT_EQ(ghosts.Find(kLevelOne), nullptr);
  }
}

}  // namespace
}  // namespace loftwing::testing
