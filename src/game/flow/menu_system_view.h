#pragma once
// What the game controller asks of the home screen shown between levels. The menu system of the
// screens implements it; the controller holds it as a scene link and shows or hides its object.

#include "game/framework/events/game_constants.h"

namespace loftwing::game {

class MenuSystemView {
 public:
  virtual ~MenuSystemView() = default;
  // The pages set up for `levelIndex` (the level manager's totalLevelIndex) at game start.
  virtual void SetupSystem(int levelIndex) = 0;
  // Every page refreshed for `level` after the level was cleared without a return home.
  virtual void UpdateSystem(int level) = 0;
  // Back home from a level: a won normal level refreshes the map, the play button and the board;
  // the challenges are refreshed whatever the result.
  virtual void SetCurrentLevel(int level, LevelType levelType, bool isCompleted) = 0;
  // The stars the level just won earned (none after a loss or a challenge) fly to the top bar.
  virtual void PlayStarAndCoinAnimation(int stars) = 0;
  // Turns to the page of `page`, when the menu has one.
  virtual void ShowPage(ScreenID page) = 0;
};

}  // namespace loftwing::game
