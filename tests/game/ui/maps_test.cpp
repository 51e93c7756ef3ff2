#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/data/text_file.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/flow/level_manager.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/game_constants.h"
#include "game/framework/save/save_manager.h"
#include "game/ui/game_widgets.h"
#include "game/ui/maps/level_progress_controller.h"
#include "game/ui/maps/level_progress_item.h"
#include "game/ui/maps/level_progress_line.h"
#include "game/ui/maps/world_progress.h"
#include "screen_taps.h"
#include "support/event_log.h"
#include "support/headless_test.h"

namespace loftwing::testing {
namespace {

using game::LevelProgressType;

constexpr int kSecond = 60;
constexpr const char* kMapLine = "layout button levelMapCurrent ";
constexpr const char* kStripLine = "layout button worldStripNext ";

// A home screen's maps over the level manager, from a save that has `completed` levels behind it.
class MapsTest : public HeadlessTest {
 protected:
  void Launch(int completed, int nodeCount = game::LevelMapLayout::kDefaultNodeCount,
              int groupSize = game::WorldStripLayout::kDefaultGroupSize) {
    const nlohmann::json save = {{"level_manager",
                                  {{"level_index_total", completed},
                                   {"level_index", completed},
                                   {"level_index_multiplier", 0},
                                   {"max_level_count", 20}}}};
    ASSERT_TRUE(engine::WriteTextFileAtomic(dataFolder() / "save.json", save.dump()));
    runtime().scenes().Register("Game", [nodeCount](engine::Scene& scene) {
      scene.CreateObject("SaveManager").AddComponent<game::SaveManager>();
      scene.CreateObject("EventManager").AddComponent<game::EventManager>();
      scene.CreateObject("LevelManager").AddComponent<game::LevelManager>().levelProgressNodeCount =
          nodeCount;
    });
    runtime().scenes().LoadScene("Game");
    RunFrames(1);
    engine::RectTransform& canvas = *engine::Canvas::Create(runtime(), "Home").rectTransform();
    // The strip above the map, clear of its nodes.
    map = &game::BuildLevelMap(
        game::widgets::Box(canvas, "MapArea", {0.0f, -300.0f}, {1080.0f, 1200.0f}));
    strip = &game::BuildWorldStrip(
        game::widgets::Box(canvas, "StripArea", {0.0f, 600.0f}, {1080.0f, 200.0f}), groupSize);
    map->Refresh();
    RunFrames(kSecond);
  }

  game::LevelManager& levels() { return *game::LevelManager::Instance(); }

  // Completes the current level as a win does, then comes home.
  void WinAndComeHome() {
    levels().LevelCompleted();
    ComeHome();
  }
  void ComeHome() {
    map->Refresh();
    strip->DrawNodes();
    RunFrames(2 * kSecond);  // the new current node has grown in
  }

  // What the map shows, node by node: "5" completed, "[7]" current, "8" locked, and whether the
  // path into each node is lit.
  void ExpectMap(int firstNumber, int currentNumber) {
    const game::LevelMapLayout& layout = *map->layout();
    ASSERT_EQ(layout.nodeCount(), static_cast<int>(layout.types.size()));
    for (int i = 0; i < layout.nodeCount(); ++i) {
      SCOPED_TRACE("node " + std::to_string(i));
      const game::LevelProgressItem& node = *map->item(i);
      const int number = firstNumber + i;
      EXPECT_EQ(node.textLevelNum->text, std::to_string(number));
      const LevelProgressType type = number < currentNumber    ? LevelProgressType::completed
                                     : number == currentNumber ? LevelProgressType::current
                                                               : LevelProgressType::locked;
      EXPECT_EQ(node.levelProgressType(), type);
      EXPECT_EQ(node.imageLock->activeSelf(), type == LevelProgressType::locked);
      EXPECT_EQ(node.imageCurr->activeSelf(), type == LevelProgressType::current);
      EXPECT_EQ(node.button()->IsInteractable(), type == LevelProgressType::current);
      if (i > 0) {
        EXPECT_FLOAT_EQ(map->line(i - 1)->progress(), number <= currentNumber ? 1.0f : 0.0f);
      }
    }
  }

  // The strip's nodes by level number, which are ticked, and which one is pressable.
  void ExpectStrip(int firstNumber, int finishedCount, int nextNode, const std::string& trigger) {
    const auto& nodes = strip->nodes();
    ASSERT_EQ(static_cast<int>(nodes.size()), strip->groupSize);
    for (int i = 0; i < strip->groupSize; ++i) {
      SCOPED_TRACE("strip node " + std::to_string(i));
      const game::WorldLevelNode& node = *nodes[static_cast<std::size_t>(i)];
      EXPECT_EQ(node.number->text, std::to_string(firstNumber + i));
      EXPECT_EQ(strip->layout()->finished[static_cast<std::size_t>(i)], i < finishedCount);
      const bool pressable = i == nextNode;
      EXPECT_EQ(node.button->IsInteractable(), pressable);
      EXPECT_EQ(node.animator->enabled(), pressable);
      if (pressable) {
        EXPECT_EQ(node.animator->currentState(), trigger);
      }
    }
  }

  game::LevelProgressController* map = nullptr;
  game::WorldProgress* strip = nullptr;
};

TEST_F(MapsTest, TheMapsShowTheSavedProgress) {
  struct Case {
    int completed;
    int firstNumber;    // the map's first node
    int stripFirst;     // the strip's first node
    int stripFinished;  // ticked nodes of the strip
    int stripPressable;
    std::string trigger;  // the state the pressable node bounces in
  };
  const std::vector<Case> cases = {
      {0, 1, 1, 0, 0, "Next"},   // a first launch: nothing done, level 1 is next
      {3, 1, 1, 3, 3, "Next"},   // the map starts at level 1 until level 5
      {6, 5, 6, 1, 1, "Next"},   // at level 7: two completed nodes before the current one
      {10, 9, 6, 5, 4, "Boss"},  // the group's last level beaten: its boss node celebrates
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("completed " + std::to_string(c.completed));
    Launch(c.completed);
    ExpectMap(c.firstNumber, c.completed + 1);
    ExpectStrip(c.stripFirst, c.stripFinished, c.stripPressable, c.trigger);
    EXPECT_EQ(log().Count(kMapLine), 1u);
    EXPECT_EQ(log().Count(kStripLine), 1u);
    log().Clear();
    Relaunch();
  }
}

TEST_F(MapsTest, WinsMoveTheMapsOnAndAFailureMovesNothing) {
  Launch(0);
  for (int won = 1; won <= 3; ++won) {
    WinAndComeHome();
    ExpectMap(1, won + 1);
    ExpectStrip(1, won, won, "Next");
  }
  // Level 4 is tried and lost: the player comes home to the same level 4, never ticked.
  levels().currLevelIndex = 3;
  levels().LevelTryAgainClicked();
  RunFrames(kSecond);
  ComeHome();
  ExpectMap(1, 4);
  ExpectStrip(1, 3, 3, "Next");
  // The current node's press starts the next level, as the play button does.
  auto& events = EventLog::Attach(runtime(), {"CUT_SCENE_SET"});
  RunFrames(TapOn(runtime(), map->item(2)->gameObject()) + 10);
  EXPECT_EQ(events.Count("CUT_SCENE_SET"), 0);  // a completed node is not a button
  RunFrames(TapOn(runtime(), map->item(3)->gameObject()) + 10);
  EXPECT_EQ(events.Count("CUT_SCENE_SET"), 1);
  RunFrames(TapOn(runtime(), strip->nodes()[3]->gameObject()) + 10);
  EXPECT_EQ(events.Count("CUT_SCENE_SET"), 2);
}

TEST_F(MapsTest, NearTheEndOfItsNodesTheMapIsBuiltAroundTheNextLevel) {
  Launch(5, game::LevelMapLayout::kMinNodeCount);
  ExpectMap(4, 6);
  // While four nodes follow the current one, it moves on in place.
  WinAndComeHome();
  ExpectMap(4, 7);
  WinAndComeHome();
  ExpectMap(4, 8);
  EXPECT_EQ(map->layout()->currLevelIndex, 4);
  WinAndComeHome();
  ExpectMap(7, 9);
  EXPECT_EQ(map->layout()->currLevelIndex, 2);
  // Coming home more than one level on (a win elsewhere) rebuilds the map where the player is.
  levels().LevelCompleted();
  WinAndComeHome();
  ExpectMap(9, 11);
}

TEST_F(MapsTest, LayoutsTheMapsCannotDrawAreRefused) {
  struct Case {
    int nodeCount;
    int groupSize;
    std::string error;
  };
  const std::vector<Case> cases = {
      {7, 5, "a level map needs at least 8 nodes, not 7"},
      {0, 5, "a level map needs at least 8 nodes, not 0"},
      {30, 0, "a world strip needs at least one node a group, not 0"},
      {30, -3, "a world strip needs at least one node a group, not -3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    log().ExpectError(c.error);
    Launch(6, c.nodeCount, c.groupSize);
    // The defaults are drawn instead, at the player's level.
    ExpectMap(5, 7);
    ExpectStrip(6, 1, 1, "Next");
    EXPECT_TRUE(log().Contains(c.error));
    WinAndComeHome();
    ExpectMap(5, 8);
    Relaunch();
  }
}

}  // namespace
}  // namespace loftwing::testing
