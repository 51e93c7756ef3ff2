#pragma once
// Reading the wheel's slices from their data file ("Spinner/SpinnerPrizes", format in
// docs/content.md). Slices the wheel cannot use are refused whole with one line naming the file,
// the slice and the value: a prize type with no currency, a count below 1, an angle outside
// [0, 360), a negative or non-finite chance, no slice with a positive chance, or more slices than
// the wheel has labels.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "game/progression/spinner/spinner_prize_model.h"

namespace loftwing::game {

inline constexpr const char* kSpinnerPrizesPath = "Spinner/SpinnerPrizes";

engine::Result<std::vector<SpinnerPrizeModel>> ParseSpinnerPrizes(std::string_view text,
                                                                  std::string source,
                                                                  int wheelLabels);

}  // namespace loftwing::game
