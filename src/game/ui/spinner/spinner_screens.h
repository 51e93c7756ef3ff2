#pragma once
// The prize wheel's screens, drawn from the game's widgets: the menu button with its count-down,
// the wheel popup (coloured slices, a label per slice, the pointer, the spin buttons), the prize
// popup and the not-enough-coins notice.

#include <glm/vec2.hpp>

namespace loftwing::engine {
class Transform;
}

namespace loftwing::game {

class SpinnerButton;
class SpinnerNotEnough;
class SpinnerPopup;
class SpinnerPrizePopup;

// The number of slice labels the wheel carries: the most slices its data may have.
inline constexpr int kWheelLabels = 8;

SpinnerButton& BuildSpinnerButton(engine::Transform& parent, glm::vec2 center);
SpinnerPopup& BuildSpinnerPopup(engine::Transform& popupCanvas);
SpinnerPrizePopup& BuildSpinnerPrizePopup(engine::Transform& popupCanvas);
SpinnerNotEnough& BuildSpinnerNotEnough(engine::Transform& popupCanvas);

}  // namespace loftwing::game
