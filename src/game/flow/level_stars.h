#pragma once
// The stars a won level earns by the attempts it took (the winning one included): three at the
// first attempt, two within three, one after.

namespace loftwing::game {

inline constexpr int kMaxLevelStars = 3;

constexpr int StarsForAttempts(int attempts) {
  if (attempts <= 1)
    return kMaxLevelStars;
  return attempts <= 3 ? 2 : 1;
}

}  // namespace loftwing::game
