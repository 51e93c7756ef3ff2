#pragma once
// The data of one level's end, gathered when it ends and sent with the next level-end or revive
// event.

#include <cstdint>
#include <string>

namespace loftwing::game {

struct ProgressionEventData {
  int LevelNumber = -1;
  int TotalTime = -1;  // seconds
  int MoveCount = -1;  // nothing counts moves in this game; always sent as -1
  std::int64_t TotalCoin = -1;
  std::string FailReason;
  std::string ReviveType;
};

}  // namespace loftwing::game
