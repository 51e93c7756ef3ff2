/*
 * Maps a random value to a slice by weight, and a slice's angle to the wheel's final rotation,
 * without keeping any state.
 */
#include "game/progression/spinner/spinner_pick.h"

namespace loftwing::game {

float TotalChance(const std::vector<SpinnerPrizeModel>& slices) {
  float total = 0.0f;
  for (const SpinnerPrizeModel& slice : slices)
    total += slice.chance;
  return total;
}

int PickSlice(const std::vector<SpinnerPrizeModel>& slices, float r) {
  float start = 0.0f;
  int lastPositive = -1;
  for (int i = 0; i < static_cast<int>(slices.size()); ++i) {
    const float chance = slices[static_cast<std::size_t>(i)].chance;
    // With chances 1, 0 and 2 the ranges are [0, 1), empty and [1, 3): r = 1 gives index 2, and r
    // = 3 falls through to `lastPositive`, also 2.
    if (start <= r && r < start + chance)
      return i;
    if (chance > 0.0f)
      lastPositive = i;
    start += chance;
  }
  return lastPositive;
}

float StopAngle(int winnerAngle, int deviation, int turns) {
  int angle = winnerAngle + deviation;
  // Angle 5 with deviation -8 gives -3, written as 357; with 10 turns the result is 3957.
  if (angle < 0)
    angle += 360;
  return static_cast<float>(angle + 360 * turns);
}

}  // namespace loftwing::game
