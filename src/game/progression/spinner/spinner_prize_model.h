#pragma once
// One slice of the prize wheel: what it pays, how it is drawn, where it stops under the pointer
// and how likely it is. The slices are content: they come from the wheel's data file.

#include "game/framework/events/base_model.h"

namespace loftwing::game {

class SpinnerPrizeModel : public BaseModel {
 public:
  // `diamond` has no currency in this game and is refused when the slices are read.
  enum class PrizeType { money = 0, diamond = 1, heart = 2 };

  PrizeType pType = PrizeType::money;
  int count = 1;
  // The wheel's rotation, in degrees about Z, at which this slice sits under the pointer.
  int angle = 0;
  // Relative weight; the weights need not add up to anything in particular.
  float chance = 1.0f;
};

}  // namespace loftwing::game
