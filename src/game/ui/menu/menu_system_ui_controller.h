#pragma once
// The home menu's page widgets: the paged view of the pages with one bottom-bar button per page,
// the play button, the level map, the leaderboard and the challenge list, and the top bar's coin
// counter. A bottom-bar press turns to its page; the page shown logs the layout lines of its
// controls and of the bottom bar's once it has settled. CHALLENGE_UNLOCK_CLICKED turns to the
// challenges.

#include <vector>

#include "engine/core/ref.h"
#include "engine/render/color.h"
#include "engine/ui/ui_event.h"
#include "game/framework/events/event_param.h"
#include "game/framework/events/event_subscription.h"
#include "game/framework/events/game_constants.h"
#include "game/framework/ui_animation/layout_lines.h"

namespace loftwing::engine {
class PagedScrollView;
}

namespace loftwing::game {

class BottombarButton;
class BtnPlay;
class ChallengeController;
class CoinContainer;
class LeaderboardController;
class LevelProgressController;

class MenuSystemUIController : public engine::Component {
 public:
  void Awake() override;

  // Turns to the page whose bottom-bar button names `page`; nothing when no button does.
  void ShowPage(ScreenID page);
  // Marks page `page`'s button and logs the page's controls once the view has settled.
  void SelectPage(int page);
  int currentPage() const;

  // Set on the scene object. The bottom-bar buttons and the page controls are in page order.
  engine::Ref<engine::PagedScrollView> scrollSnap;
  std::vector<engine::Ref<BottombarButton>> bottombarButtons;
  std::vector<std::vector<LayoutButton>> pageButtons;
  engine::Ref<CoinContainer> coinContainer;
  engine::Ref<BtnPlay> btnPlay;
  engine::Ref<LevelProgressController> levelProgressController;
  engine::Ref<LeaderboardController> leaderboardController;
  engine::Ref<ChallengeController> challengeController;
  engine::Color selectedColor{1.0f};

 private:
  void OnChallengeUnlockClicked(const EventParam& param);
  engine::Routine LogPageWhenSettled(int page);

  std::vector<engine::UiConnection> clicks_;
  engine::UiConnection pageChanged_;
  engine::RoutineHandle logging_;
  EventSubscriptions subscriptions_;
};

}  // namespace loftwing::game
