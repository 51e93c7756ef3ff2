/*
 * Works out which stretch of levels each map shows and the state of its nodes. The level map
 * slides with the current level: Advance moves the current node within an existing stretch, and
 * Create builds a new one. The world strip instead jumps a whole group at a time. The last two
 * functions link the maps to the level manager and only log a warning when there is none.
 */
#include "game/progression/maps/map_layout.h"

#include <string>

#include "game/flow/level_manager.h"
#include "game/framework/log/logger.h"

namespace loftwing::game {
namespace {

constexpr const char* kMapLayoutTag = "Maps";

}  // namespace

engine::Result<LevelMapLayout> LevelMapLayout::Create(int nodeCount, int currentLevel) {
  if (nodeCount < kMinNodeCount) {
    return engine::Result<LevelMapLayout>::Fail("a level map needs at least " +
                                                std::to_string(kMinNodeCount) + " nodes, not " +
                                                std::to_string(nodeCount));
  }
  LevelMapLayout layout;
  layout.currentLevel = currentLevel < 0 ? 0 : currentLevel;
  // Level 4 sits at position 4 of a map starting at 0; level 5 starts the map at 3 and sits at
  // position 2. The current node is thus never past position 4, inside even the smallest map.
  layout.firstLevelIndex =
      layout.currentLevel < kScrollFromLevel ? 0 : layout.currentLevel - kCompletedBefore;
  layout.currLevelIndex = layout.currentLevel - layout.firstLevelIndex;
  layout.types.reserve(static_cast<std::size_t>(nodeCount));
  for (int i = 0; i < nodeCount; ++i) {
    const int level = layout.firstLevelIndex + i;
    layout.types.push_back(level < layout.currentLevel    ? LevelProgressType::completed
                           : level == layout.currentLevel ? LevelProgressType::current
                                                          : LevelProgressType::locked);
  }
  return engine::Result<LevelMapLayout>::Ok(std::move(layout));
}

// Call only when CanAdvance holds, which ensures a node after the current one. firstLevelIndex
// stays, so the level numbers shown do not change.
void LevelMapLayout::Advance() {
  types[static_cast<std::size_t>(currLevelIndex)] = LevelProgressType::completed;
  ++currLevelIndex;
  ++currentLevel;
  types[static_cast<std::size_t>(currLevelIndex)] = LevelProgressType::current;
}

engine::Result<WorldStripLayout> WorldStripLayout::Create(int groupSize, int completedLevels) {
  if (groupSize < 1) {
    return engine::Result<WorldStripLayout>::Fail(
        "a world strip needs at least one node a group, not " + std::to_string(groupSize));
  }
  WorldStripLayout layout;
  layout.finished.assign(static_cast<std::size_t>(groupSize), false);
  // Counting from the last completed level keeps a finished group on show: with groups of 5, 5
  // completed levels finish nodes 0 to 4 and give next -1, while 7 give firstLevelIndex 5, nodes 0
  // and 1 finished and next 2.
  const int last = completedLevels - 1;
  if (last < 0)
    return engine::Result<WorldStripLayout>::Ok(std::move(layout));
  const int done = last % groupSize;
  layout.firstLevelIndex = last - done;
  for (int i = 0; i <= done; ++i)
    layout.finished[static_cast<std::size_t>(i)] = true;
  layout.next = done + 1 < groupSize ? done + 1 : -1;
  return engine::Result<WorldStripLayout>::Ok(std::move(layout));
}

int CompletedLevels() {
  if (!LevelManager::Exists()) {
    Logger::LogWarning(kMapLayoutTag, "No level manager: the maps show no level completed");
    return 0;
  }
  return LevelManager::Instance()->totalLevelIndex;
}

void StartNextLevel() {
  if (!LevelManager::Exists()) {
    Logger::LogWarning(kMapLayoutTag, "No level manager to start the next level");
    return;
  }
  LevelManager::Instance()->LevelPlayClicked();
}

}  // namespace loftwing::game
