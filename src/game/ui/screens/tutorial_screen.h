#pragma once
// The popup "tutorial", drawn from the game's widgets: the dim layer with its hole, the step's
// white card with an arrow (a pointing hand) beside the target, the explanation card and the
// full-screen tap that answers an explanation.

namespace loftwing::engine {
class Transform;
}

namespace loftwing::game {

class TutorialPopup;

TutorialPopup& BuildTutorialPopup(engine::Transform& popupCanvas);

}  // namespace loftwing::game
