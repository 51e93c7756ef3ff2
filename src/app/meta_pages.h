#pragma once
// The games around the flights, wired for whichever screen hosts them: the managers they read, the
// popups they open, and their set-up for the player's progress. The meta scene shows them one
// page at a time under a row of tabs (a wheel page with the feature gauge, the challenge list and
// the leaderboard); each page's buttons log their layout lines when the page shows.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/framework/events/event_param.h"
#include "game/framework/events/event_subscription.h"
#include "game/framework/popups/popup_manager.h"

namespace loftwing::engine {
class RectTransform;
class Scene;
class Transform;
}  // namespace loftwing::engine

namespace loftwing::game {
class ChallengeController;
class FeatureProgressController;
class LeaderboardController;
class SpinnerButton;
class Tabber;
}  // namespace loftwing::game

namespace loftwing::app {

// The level manager (with no game controller, so it starts no level: it only says how far the
// player is), the challenges and the features unlocked by progress.
void AddMetaManagers(engine::Scene& scene);
// The wheel's manager, reading the shipped slices, with its button on whichever screen hosts it.
void AddSpinnerManager(engine::Scene& scene, game::SpinnerButton* button);
// The popups the home screens open, in the game and the meta scene alike: the wheel's three (the
// wheel, its prize, the not-enough-coins notice), the hearts popup and the announcement that
// challenges are open.
std::vector<game::PopupInfo> BuildMetaPopups(engine::Transform& popupCanvas);
// The player's count of completed levels, the level manager's totalLevelIndex (0 without one).
int CompletedLevels();

struct MetaPieces {
  engine::Ref<game::SpinnerButton> wheelButton;
  engine::Ref<game::FeatureProgressController> gauge;
  engine::Ref<game::ChallengeController> challenges;
  engine::Ref<game::LeaderboardController> leaderboard;
};

// Builds the list, the board and the gauge for `completedLevels`; the gauge leads to the feature
// of the level to be played next, as a level start would. Call it while the pieces are active.
void SetUpMetaPieces(const MetaPieces& pieces, int completedLevels);

// The meta scene's pages: sets the pieces up at its start, then refreshes each page as it shows
// (the list re-evaluated, the board's climb played) and logs the buttons that can be pressed.
// The unlock announcement's action (CHALLENGE_UNLOCK_CLICKED) turns to the challenge page.
class MetaPageTabs : public engine::Component {
 public:
  enum Page { kWheelPage = 0, kChallengePage = 1, kLeaderboardPage = 2 };

  void Awake() override;
  void Start() override;
  // The tabber's selection: logs the buttons that can be pressed and refreshes the page.
  void PageShown(int page);

  MetaPieces pieces;
  engine::Ref<game::Tabber> tabber;

 private:
  void OnChallengeUnlockClicked(const game::EventParam& param);

  bool started_ = false;
  game::EventSubscriptions subscriptions_;
};

// The pages and their tab row, filling `root` between the top bar and the bottom of the screen.
MetaPageTabs& BuildMetaPages(engine::RectTransform& root);

}  // namespace loftwing::app
