#pragma once
// The number of the level being played, as the services report it. The level manager sits above
// the services and answers as a LevelNumberSource, found in the loaded scenes; without one (the
// splash, the services scene) the number is 1.

namespace loftwing::game {

class LevelNumberSource {
 public:
  // The 1-based number of the level being played.
  virtual int PlayedLevelNumber() const = 0;

 protected:
  ~LevelNumberSource() = default;
};

int CurrentLevelNumber();

}  // namespace loftwing::game
