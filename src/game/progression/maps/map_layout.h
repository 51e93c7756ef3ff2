#pragma once
// Where the progress maps stand: which levels the scrolling level map shows and how each of its
// nodes looks, and which nodes of the world strip are finished, next or the group's boss. Both are
// worked out from the number of levels completed (the level manager's progress), never from the
// level last set up, which lags behind the save at launch and after a failure.

#include <vector>

#include "engine/core/result.h"

namespace loftwing::game {

enum class LevelProgressType { completed = 0, current = 1, locked = 2 };

struct LevelMapLayout {
  // Fewer nodes cannot keep two completed nodes, the current one and the four ahead that moving in
  // place needs: such a map would rebuild on every level, or lose its current node.
  static constexpr int kMinNodeCount = 8;
  static constexpr int kDefaultNodeCount = 30;
  // From this level on the map starts two completed levels before the current one.
  static constexpr int kScrollFromLevel = 5;
  static constexpr int kCompletedBefore = 2;
  // The current node may advance in place while this many nodes follow it.
  static constexpr int kAdvanceMargin = 4;

  // The map of `nodeCount` nodes around the 0-based level index `currentLevel`; refuses a count
  // under kMinNodeCount.
  static engine::Result<LevelMapLayout> Create(int nodeCount, int currentLevel);

  int nodeCount() const { return static_cast<int>(types.size()); }
  // The 1-based level number the node at `position` shows.
  int LevelNum(int position) const { return firstLevelIndex + position + 1; }
  // Whether completing the current level moves the map on in place; otherwise the map is built
  // again around the next level.
  bool CanAdvance() const { return currLevelIndex + kAdvanceMargin < nodeCount(); }
  // One level further on, in place: the current node completed, the next one current.
  void Advance();

  int firstLevelIndex = 0;
  int currentLevel = 0;
  // The current node's position among the nodes.
  int currLevelIndex = 0;
  std::vector<LevelProgressType> types;
};

struct WorldStripLayout {
  static constexpr int kDefaultGroupSize = 5;

  // The group holding the last completed level (the first group when none is); refuses a group
  // size under 1.
  static engine::Result<WorldStripLayout> Create(int groupSize, int completedLevels);

  int groupSize() const { return static_cast<int>(finished.size()); }
  // The 1-based level number of the node at `position`.
  int LevelNum(int position) const { return firstLevelIndex + position + 1; }
  // The node of the level to play next, or -1 when the group is finished (its boss beaten).
  int nextNode() const { return next; }
  bool bossBeaten() const { return next < 0; }

  int firstLevelIndex = 0;
  std::vector<bool> finished;
  int next = 0;
};

// The levels completed so far: the level manager's progress, 0 (with a warning) without one.
int CompletedLevels();
// Starts the level after the completed ones, as the home screen's play button does.
void StartNextLevel();

}  // namespace loftwing::game
