#pragma once
// The play-time clock of the level being played, in game time (seconds the game ran unpaused).

#include "engine/core/component.h"

namespace loftwing::game {

class LevelTimeTracker : public engine::Component {
 public:
  void StartTracking();
  void StopTracking();
  // Whole seconds from the start to now while tracking; else the time measured when it stopped.
  int GetPlayTime() const;

  bool isTracking() const { return isTracking_; }

 private:
  double startTime = 0.0;
  bool isTracking_ = false;
  int totalPlaytimeInSeconds = 0;
};

}  // namespace loftwing::game
