#pragma once
// The look of the announcement that challenges are open: a trophy, a line on what they are, the
// button to the list and a quieter one to close.

namespace loftwing::engine {
class Transform;
}

namespace loftwing::game {

class ChallengeUnlockPopup;

ChallengeUnlockPopup& BuildChallengeUnlockPopup(engine::Transform& popupCanvas);

}  // namespace loftwing::game
