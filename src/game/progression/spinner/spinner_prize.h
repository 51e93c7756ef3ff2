#pragma once
// A prize as the wheel shows it, on a slice and in the prize popup: the icon of its kind (a coin
// or a heart) and its count, abbreviated as every number of the game is.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/progression/spinner/spinner_prize_model.h"

namespace loftwing::engine {
class Text;
}

namespace loftwing::game {

class SpinnerPrize : public engine::Component {
 public:
  void SetPrize(const SpinnerPrizeModel& model);

  // Set on the scene object: one icon per kind of prize, the one shown matching the prize.
  engine::Ref<engine::GameObject> coinIcon;
  engine::Ref<engine::GameObject> heartIcon;
  engine::Ref<engine::Text> countText;
};

}  // namespace loftwing::game
