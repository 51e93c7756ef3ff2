#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/data/text_file.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_manager.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/game_constants.h"
#include "game/framework/save/save_manager.h"
#include "game/progression/leaderboard/leaderboard_controller.h"
#include "game/progression/leaderboard/leaderboard_names.h"
#include "support/headless_test.h"

namespace loftwing::testing {
namespace {

using game::LeaderboardBoard;

class LeaderboardTest : public HeadlessTest {
 protected:
  static constexpr int kFlags = 6;

  // The game's managers and a leaderboard that follows completed levels, over a save holding
  // `storedRank` (none when negative).
  void Launch(int storedRank, int startingRank) {
    if (storedRank >= 0) {
      const nlohmann::json save = {{"game_manager", {{"leaderboard_order_num", storedRank}}}};
      ASSERT_TRUE(engine::WriteTextFileAtomic(dataFolder() / "save.json", save.dump()));
    }
    runtime().scenes().Register("Game", [startingRank](engine::Scene& scene) {
      scene.CreateObject("SaveManager").AddComponent<game::SaveManager>();
      scene.CreateObject("EventManager").AddComponent<game::EventManager>();
      scene.CreateObject("GameManager")
          .AddComponent<game::GameManager>()
          .startingLeaderboardOrderNum = startingRank;
      scene.CreateObject("LevelManager").AddComponent<game::LevelManager>();
      auto& board = scene.CreateObject("Leaderboard").AddComponent<game::LeaderboardController>();
      board.flagCount = kFlags;
      board.followCompletedLevels = true;
    });
    runtime().scenes().LoadScene("Game");
    RunFrames(1);
    controller = runtime().scenes().FindFirstObjectOfType<game::LeaderboardController>();
    ASSERT_NE(controller, nullptr);
  }

  int StoredRank() const { return game::GameManager::Instance()->LeaderboardOrderNumber; }
  const LeaderboardBoard& board() const { return *controller->board(); }
  void CompleteLevel() { game::LevelManager::Instance()->LevelCompleted(); }

  // What a player reads on every row: ranks that only fall down the list, none below 1, the
  // player's row holding the stored rank, every row named and flagged.
  void ExpectConsistentRows() const {
    const auto& slots = board().slots();
    EXPECT_FALSE(slots[LeaderboardBoard::kPlayerSlot].has_value());
    EXPECT_EQ(board().player().order, StoredRank());
    EXPECT_EQ(board().player().name, "YOU");
    int previous = slots.front()->order + 1;
    for (std::size_t i = 0; i < slots.size(); ++i) {
      if (i == LeaderboardBoard::kPlayerSlot)
        continue;
      SCOPED_TRACE("slot " + std::to_string(i));
      ASSERT_TRUE(slots[i].has_value());
      EXPECT_GE(slots[i]->order, 1);
      EXPECT_LE(slots[i]->order, previous);
      EXPECT_FALSE(slots[i]->name.empty());
      EXPECT_TRUE(slots[i]->flag >= 0 && slots[i]->flag < kFlags);
      previous = slots[i]->order;
    }
  }

  game::LeaderboardController* controller = nullptr;
};

// One row of the expected tables: what the board shows after a level.
struct Step {
  int rank;
  int topOrder;     // the first row's rank
  int bottomOrder;  // the last row's
  int selectedSlot;
  int playerLevel;
};

struct Climb {
  int storedRank;
  int startingRank;
  std::vector<Step> steps;  // after creation, then after each completed level
};

TEST_F(LeaderboardTest, RowsAndRankAfterEachSeededLevel) {
  const std::vector<Climb> climbs = {
      // Far from the top: the rank falls by 25 to 49 a level; the rows read 250, YOU 249, 248...
      {250,
       600,
       {{249, 250, 201, -1, 1},
        {201, 227, 177, 25, 2},
        {152, 178, 128, 25, 3},
        {120, 146, 96, 25, 4}}},
      // Below 50: a rank from 1 to 9, never above the old one.
      {40, 6, {{39, 40, 1, -1, 1}, {3, 29, 1, 25, 2}, {3, 29, 1, 25, 3}, {3, 29, 1, 25, 4}}},
      // Near the top the rows under the player stay at rank 1.
      {3, 6, {{2, 3, 1, -1, 1}, {2, 28, 1, 25, 2}, {1, 27, 1, 25, 3}, {1, 27, 1, 25, 4}}},
  };
  for (const Climb& climb : climbs) {
    SCOPED_TRACE("from rank " + std::to_string(climb.storedRank));
    Launch(climb.storedRank, climb.startingRank);
    controller->CreateBoard(0);
    int previousRank = StoredRank();
    for (std::size_t level = 0; level < climb.steps.size(); ++level) {
      SCOPED_TRACE("after level " + std::to_string(level));
      if (level > 0)
        CompleteLevel();
      const Step& step = climb.steps[level];
      EXPECT_EQ(StoredRank(), step.rank);
      EXPECT_EQ(board().slots().front()->order, step.topOrder);
      EXPECT_EQ(board().slots().back()->order, step.bottomOrder);
      EXPECT_EQ(board().selectedSlot(), step.selectedSlot);
      EXPECT_EQ(board().player().level, step.playerLevel);
      EXPECT_LE(StoredRank(), previousRank);
      previousRank = StoredRank();
      ExpectConsistentRows();
    }
    Relaunch();
  }
}

TEST_F(LeaderboardTest, TheRankIsKeptAndASavedZeroCountsAsUnset) {
  Launch(0, 600);  // a save from before the starting rank was set
  EXPECT_EQ(StoredRank(), 600);
  CompleteLevel();  // the board is created for the level before, then climbs
  const int climbed = StoredRank();
  EXPECT_TRUE(climbed >= 600 - 1 - 49 && climbed <= 600 - 1 - 25) << climbed;
  Relaunch();
  Launch(-1, 600);
  EXPECT_EQ(StoredRank(), climbed);
  // A challenge is no level of the list: it moves nothing.
  game::EventManager::TriggerEvent(game::GameConstants::MENU_SYSTEM_EVENTS::CHALLENGE_STARTED,
                                   game::EventParam({.paramInt = 1, .paramStr = "Challenge"}));
  EXPECT_EQ(StoredRank(), climbed);
  EXPECT_EQ(controller->board(), nullptr);
}

TEST_F(LeaderboardTest, RefusedNamesLeaveTheBoardPlayable) {
  log().ExpectError("Leaderboard/Missing");
  Launch(250, 600);
  controller->namesFile = "Leaderboard/Missing";
  controller->CreateBoard(0);
  EXPECT_EQ(board().slots().front()->name, game::LeaderboardController::kFallbackName);
  ExpectConsistentRows();
}

TEST(LeaderboardNames, BlankLinesAreDroppedAndAnEmptyListIsRefused) {
  struct Case {
    std::string text;
    std::vector<std::string> names;  // empty: refused
  };
  const std::vector<Case> cases = {
      {"Ann\nBo\n", {"Ann", "Bo"}},
      {"\n  Ann \r\n\n\tBo\r\n\n", {"Ann", "Bo"}},
      {"a" + std::string(12 * 2, 'x'), {"a" + std::string(23, 'x')}},
      {"a\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4",  // never inside
                                                                                     // a character
       {"a\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4"}},
      {"", {}},
      {"\n \r\n\t\n", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto names = game::ParseLeaderboardNames(c.text, "Leaderboard/Names");
    if (c.names.empty()) {
      ASSERT_FALSE(names);
      EXPECT_EQ(names.error(), "Leaderboard/Names: no names (one name a line)");
    } else {
      ASSERT_TRUE(names) << names.error();
      EXPECT_EQ(names.value(), c.names);
    }
  }
}

}  // namespace
}  // namespace loftwing::testing
