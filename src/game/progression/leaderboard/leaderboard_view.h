#pragma once
// What draws a leaderboard: the page the controller hands its rows to. The controller keeps the
// rows and the rank; the page only shows them and plays the player's climb.

#include "engine/core/component.h"

namespace loftwing::game {

class LeaderboardBoard;

class LeaderboardView : public engine::Component {
 public:
  // Every row, the player's at its slot, the list scrolled to the top.
  virtual void ShowBoard(const LeaderboardBoard& board) = 0;
  // The player's row travels from its slot to just after the board's selected slot.
  virtual void PlayClimb(const LeaderboardBoard& board) = 0;
};

}  // namespace loftwing::game
