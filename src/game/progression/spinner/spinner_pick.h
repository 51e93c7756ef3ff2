#pragma once
// The wheel's draw: which slice a random value picks by weighted chance, and the rotation the
// wheel turns to so that it stops on that slice. Single precision, as the wheel's data is.

#include <vector>

#include "game/progression/spinner/spinner_prize_model.h"

namespace loftwing::game {

float TotalChance(const std::vector<SpinnerPrizeModel>& slices);
// The slice that `r` in [0, total] lands on: the first with s <= r < s + chance, s the chances
// before it. `r` equal to the total (or beyond the last slice by rounding) picks the last slice
// with a positive chance; -1 only when no slice has one (data the loader refuses).
int PickSlice(const std::vector<SpinnerPrizeModel>& slices, float r);
// The wheel's stop for a slice at `winnerAngle`: `deviation` degrees off its centre (a negative
// stop written as its equivalent below 360), after `turns` extra full turns.
float StopAngle(int winnerAngle, int deviation, int turns);

}  // namespace loftwing::game
