#pragma once
// One named real-time count-down timer of the elapsed-time registry ("heart", "spinner"): its
// length, the stamp of the last save and how far the current period has run.

#include <string>

#include "game/framework/events/base_model.h"

namespace loftwing::game {

class ElapsedTimeModel : public BaseModel {
 public:
  static constexpr const char* kNullStamp = "Null";

  int PeriodSeconds() const { return minuteOffset * 60; }

  std::string typeName;
  int minuteOffset = 10;
  // kNullStamp when never stamped or just reset.
  std::string registeredDateTime = kNullStamp;
  int totalElapsedTime = 0;
  int remainingTime = 0;
  bool timeCompleted = false;
};

}  // namespace loftwing::game
