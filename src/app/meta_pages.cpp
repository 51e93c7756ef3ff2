/*
 * Builds three pages in one box, with a row of tabs below them, and keeps the pieces each page is
 * refreshed through. BuildMetaPages puts the host and the tabber on one object and ties them with
 * a delegate, so a selection in the tabber runs PageShown on the host. The host's Start fills the
 * list, the board and the gauge through SetUpMetaPieces; later selections refresh the page that
 * shows. Progress comes from the level manager through CompletedLevels. The tab order is one
 * shared index: the table, the page boxes, the Page enum and the tabber's buttons must agree on
 * it.
 */
#include "app/meta_pages.h"

#include <array>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/flow/level_manager.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/game_constants.h"
#include "game/framework/ui_animation/layout_lines.h"
#include "game/progression/challenges/challenge_controller.h"
#include "game/progression/challenges/challenge_manager.h"
#include "game/progression/challenges/challenge_unlock_popup.h"
#include "game/progression/feature_progress/feature_progress_controller.h"
#include "game/progression/feature_progress/feature_progress_manager.h"
#include "game/progression/hearts/heart_popup.h"
#include "game/progression/leaderboard/leaderboard_controller.h"
#include "game/progression/spinner/spinner_button.h"
#include "game/progression/spinner/spinner_manager.h"
#include "game/progression/spinner/spinner_not_enough.h"
#include "game/progression/spinner/spinner_popup.h"
#include "game/progression/spinner/spinner_prize_popup.h"
#include "game/progression/spinner/spinner_prizes_json.h"
#include "game/ui/feature_progress/feature_progress_ui.h"
#include "game/ui/game_widgets.h"
#include "game/ui/leaderboard/leaderboard_page.h"
#include "game/ui/screens/challenge_list.h"
#include "game/ui/screens/challenge_unlock_screen.h"
#include "game/ui/screens/top_bar.h"
#include "game/ui/spinner/spinner_screens.h"
#include "game/ui/widgets/idle_look.h"
#include "game/ui/widgets/tabber.h"

namespace loftwing::app {
namespace {

using engine::RectTransform;
using engine::TextAnchor;

// Pairs the id's text, the key the popup is asked for by, with the address of a popup already
// built under the canvas.
game::PopupInfo PopupEntry(game::PopupId id, game::Popup& popup) {
  return {std::string(game::Name(id)), &popup};
}
namespace palette = game::widgets::palette;

// Between the top bar and the tab row, in reference units from the screen's centre.
constexpr glm::vec2 kPageCenter{0.0f, 10.0f};
constexpr glm::vec2 kPageSize{1000.0f, 1400.0f};
constexpr glm::vec2 kTabSize{320.0f, 140.0f};
// Tabs are 320 wide, so a pitch of 340 leaves 20 between them, and three of them span 340 + 340 +
// 320 = 1000, the width of the row and of the page.
constexpr float kTabPitch = 340.0f;
// The row is 140 high, so its top edge is at -830 + 70 = -760; the page's bottom edge is at 10 -
// 700 = -690, which leaves 70 units between them.
constexpr float kTabY = -830.0f;

struct TabInfo {
  const char* layoutName;
  const char* label;
};
// The position in this table is the page number: it must follow MetaPageTabs::Page, since
// PageShown pairs entry i with the tabber's button i and compares the page with the enum.
constexpr std::array<TabInfo, 3> kTabs{{
    {"tabWheel", "SPIN"},
    {"tabChallenges", "CHALLENGES"},
    {"tabLeaderboard", "LEADERBOARD"},
}};

// The wheel's button with the feature gauge under it: the page a player lands on.
void BuildWheelPage(RectTransform& page, MetaPieces& pieces) {
  game::widgets::Label(page, "title", "LUCKY SPIN", {0.0f, 600.0f}, {900.0f, 110.0f},
                       engine::fonts::kTitle, 84.0f, palette::kWhite, TextAnchor::MiddleCenter,
                       true);
  pieces.wheelButton = &game::BuildSpinnerButton(page, {0.0f, 340.0f});
  game::widgets::Label(page, "unlock", "NEXT UNLOCK", {0.0f, 20.0f}, {900.0f, 80.0f},
                       engine::fonts::kTitle, 56.0f, palette::kWhite, TextAnchor::MiddleCenter,
                       true);
  pieces.gauge = &game::BuildFeatureGauge(page, {0.0f, -290.0f});
}

}  // namespace

void AddMetaManagers(engine::Scene& scene) {
  scene.CreateObject("LevelManager").AddComponent<game::LevelManager>();
  scene.CreateObject("ChallengeManager").AddComponent<game::ChallengeManager>();
  scene.CreateObject("FeatureProgressManager").AddComponent<game::FeatureProgressManager>();
}

void AddSpinnerManager(engine::Scene& scene, game::SpinnerButton* button) {
  auto& spinner = scene.CreateObject("SpinnerManager").AddComponent<game::SpinnerManager>();
  spinner.prizesPath = game::kSpinnerPrizesPath;
  spinner.wheelLabels = game::kWheelLabels;
  spinner.mainMenuButton = button;
}

std::vector<game::PopupInfo> BuildMetaPopups(engine::Transform& popupCanvas) {
  return {
      PopupEntry(game::PopupId::spinner, game::BuildSpinnerPopup(popupCanvas)),
      PopupEntry(game::PopupId::spinnerPrize, game::BuildSpinnerPrizePopup(popupCanvas)),
      PopupEntry(game::PopupId::spinnerNotEnough, game::BuildSpinnerNotEnough(popupCanvas)),
      PopupEntry(game::PopupId::heart_get, game::BuildHeartPopup(popupCanvas)),
      PopupEntry(game::PopupId::challenge_unlock, game::BuildChallengeUnlockPopup(popupCanvas))};
}

// With no level manager the player counts as having finished nothing, so callers need no check of
// their own.
int CompletedLevels() {
  return game::LevelManager::Exists() ? game::LevelManager::Instance()->totalLevelIndex : 0;
}

// A piece that is not set, or a manager that is not there, is skipped, so a screen that hosts only
// some of the pieces can call this too.
void SetUpMetaPieces(const MetaPieces& pieces, int completedLevels) {
  if (game::ChallengeController* challenges = pieces.challenges.get())
    challenges->CreateChallenges(completedLevels);
  if (game::LeaderboardController* board = pieces.leaderboard.get())
    board->CreateBoard(completedLevels);
  // Progress is told as the level to be played, one past the completed count: with 4 levels done
  // it is 5. The manager hears of it before the gauge refreshes, and the gauge takes the plain
  // count, 4.
  if (game::FeatureProgressManager::Exists())
    game::FeatureProgressManager::Instance()->LevelReached(completedLevels + 1);
  if (game::FeatureProgressController* gauge = pieces.gauge.get())
    gauge->Refresh(completedLevels);
}

void MetaPageTabs::Awake() {
  subscriptions_.ListenWhileEnabled(
      *this, game::GameConstants::MENU_SYSTEM_EVENTS::CHALLENGE_UNLOCK_CLICKED,
      &MetaPageTabs::OnChallengeUnlockClicked);
}

void MetaPageTabs::Start() {
  // Before the tabs hide the other pages: the list and the board are built while they show.
  SetUpMetaPieces(pieces, CompletedLevels());
  // The list's count comes with its showing, which the hidden page would miss: the unlock
  // announcement must not wait for the player to open it.
  if (game::ChallengeController* challenges = pieces.challenges.get())
    challenges->NotificationCount();
}

// Runs on each selection by the tabber. Every call that passes the guard logs the tab buttons;
// after that the challenge page has its list re-evaluated and the leaderboard page sends its
// animation event, while the wheel page needs nothing more.
void MetaPageTabs::PageShown(int page) {
  game::Tabber* tabs = tabber.get();
  // The tabber turns back to the first page as the scene goes: nothing shows then.
  if (tabs == nullptr || !isActiveAndEnabled())
    return;
  std::vector<game::LayoutButton> buttons;
  // Bounded by both lists, so a tabber with fewer buttons than the table has names is not read
  // past its end.
  for (std::size_t i = 0; i < kTabs.size() && i < tabs->tabberPanels.tabs.size(); ++i)
    buttons.push_back({kTabs[i].layoutName, tabs->tabberPanels.tabs[i]});
  // The first page's own buttons say where they are at their own start.
  if (started_ && page == kWheelPage) {
    // Reached from the second showing on: a first call with page 0 logs the tabs alone, and coming
    // back to page 0 later adds the wheel's button.
    if (game::SpinnerButton* wheel = pieces.wheelButton.get())
      buttons.push_back({"spinnerButton", wheel->spinnerButton});
  }
  game::LogLayoutButtons(buttons);
  // Set only after the test above, or the first showing would already count as a return.
  started_ = true;
  if (page == kChallengePage) {
    // The count is read again at each showing, so progress made since Start is taken in.
    if (game::ChallengeController* challenges = pieces.challenges.get())
      challenges->UpdateChallenges(CompletedLevels());
  } else if (page == kLeaderboardPage) {
    game::EventManager::TriggerEvent(game::GameConstants::MENU_SYSTEM_EVENTS::LEADERBOARD_ANIMATION,
                                     game::EventParam());
  }
}

// Only turns the tabber; refreshing the list is left to PageShown, which the tabber's selection
// calls.
void MetaPageTabs::OnChallengeUnlockClicked(const game::EventParam& /*param*/) {
  if (game::Tabber* tabs = tabber.get())
    tabs->CycleTo(kChallengePage);
}

// The host is added before the pages because BuildWheelPage writes straight into its pieces. The
// three page boxes share one position and size, so they overlap and rely on the tabber to show one
// at a time. The returned reference belongs to the holder's object, not to the caller.
MetaPageTabs& BuildMetaPages(RectTransform& root) {
  RectTransform& holder = game::widgets::Box(root, "MetaPages", {0.0f, 0.0f}, {0.0f, 0.0f});
  holder.Stretch();
  auto& host = holder.gameObject().AddComponent<MetaPageTabs>();
  RectTransform& pages = game::widgets::Box(holder, "Pages", kPageCenter, kPageSize);
  BuildWheelPage(game::widgets::Box(pages, "WheelPage", {0.0f, 0.0f}, kPageSize), host.pieces);
  host.pieces.challenges = &game::BuildChallengeList(
      game::widgets::Box(pages, "ChallengePage", {0.0f, 0.0f}, kPageSize));
  host.pieces.leaderboard = &game::BuildLeaderboardPage(
      game::widgets::Box(pages, "LeaderboardPage", {0.0f, 0.0f}, kPageSize));
  // The flag count has to be in place before CreateBoard, which runs later, from the host's Start.
  if (game::LeaderboardController* board = host.pieces.leaderboard.get())
    board->flagCount = game::LeaderboardFlagCount();

  RectTransform& row = game::widgets::Box(holder, "Tabs", {0.0f, kTabY}, {1000.0f, kTabSize.y});
  auto& tabber = holder.gameObject().AddComponent<game::Tabber>();
  for (std::size_t i = 0; i < kTabs.size(); ++i) {
    // Centres the three tabs on the row: i = 0, 1, 2 gives x = -340, 0, 340. The cast comes before
    // the subtraction because i is unsigned and 0 - 1 would wrap round. A different number of tabs
    // needs another offset than 1.
    const float x = kTabPitch * (static_cast<float>(i) - 1.0f);
    engine::Button& tab =
        game::widgets::GameButton(row, kTabs[i].layoutName, kTabs[i].label, {x, 0.0f}, kTabSize,
                                  {palette::kSecondary, palette::kSecondaryEdge}, 42.0f);
    // The page on show is the tab that cannot be pressed: it takes the primary colour.
    game::AddIdleLook(tab, {palette::kSecondary, palette::kSecondaryEdge},
                      {palette::kPrimary, palette::kPrimaryEdge});
    // Added in table order, which is what lets PageShown name button i from kTabs[i].
    tabber.tabberPanels.tabs.emplace_back(&tab);
  }
  tabber.tabberPanels.usePanelParent = {true, &pages.gameObject()};
  // PageShown returns at once while this is empty, so it is set before the delegate that calls it.
  host.tabber = &tabber;
  // On the same object, so the host outlives no selection.
  tabber.delegate_selected = [&host](int page) { host.PageShown(page); };
  return host;
}

}  // namespace loftwing::app
