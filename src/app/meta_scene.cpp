#include "app/meta_scene.h"

#include <string>

#include "app/economy_setup.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/events/game_constants.h"
#include "game/framework/popups/popup_back_key.h"
#include "game/framework/popups/popup_manager.h"
#include "game/framework/ui_animation/ui_animation_manager.h"
#include "game/progression/hearts/heart_popup.h"
#include "game/progression/spinner/spinner_button.h"
#include "game/progression/spinner/spinner_manager.h"
#include "game/progression/spinner/spinner_not_enough.h"
#include "game/progression/spinner/spinner_popup.h"
#include "game/progression/spinner/spinner_prize_popup.h"
#include "game/progression/spinner/spinner_prizes_json.h"
#include "game/ui/game_widgets.h"
#include "game/ui/screens/top_bar.h"
#include "game/ui/spinner/spinner_screens.h"
#include "game/ui/top_bar/coin_container.h"

namespace loftwing::app {
namespace {

using engine::RectTransform;

constexpr float kCloudSeconds = 3.0f;
constexpr glm::vec2 kSlotSize{1000.0f, 380.0f};

// The page's slots, top to bottom, one per meta piece. Only the wheel's is filled here; the
// others wait for their pieces.
struct MetaPages {
  RectTransform* wheel = nullptr;
  RectTransform* leaderboard = nullptr;
  RectTransform* featureProgress = nullptr;
  RectTransform* challenges = nullptr;
};

MetaPages BuildPages(RectTransform& root) {
  RectTransform& column = game::widgets::Box(root, "MetaPages", {0.0f, -60.0f}, {1000.0f, 1600.0f});
  auto slot = [&column](const char* name, float y) {
    return &game::widgets::Box(column, name, {0.0f, y}, kSlotSize);
  };
  return {slot("WheelSlot", 600.0f), slot("LeaderboardSlot", 200.0f),
          slot("FeatureProgressSlot", -200.0f), slot("ChallengesSlot", -600.0f)};
}

void BuildMetaScene(engine::Scene& scene) {
  engine::Runtime& runtime = scene.runtime();
  const Economy economy = AddEconomy(scene);
  scene.CreateObject("UIAnimationManager").AddComponent<game::UIAnimationManager>();

  engine::Canvas& page = ScreenCanvas(runtime, "MetaPage", 0);
  game::widgets::SkyBackdrop(*page.rectTransform(), kCloudSeconds);
  const MetaPages pages = BuildPages(*page.rectTransform());
  game::SpinnerButton& wheelButton = game::BuildSpinnerButton(*pages.wheel, {-330.0f, 0.0f});

  engine::Canvas& bars = ScreenCanvas(runtime, "Bars", kBarsCanvasOrder);
  const game::TopBar topBar = game::BuildTopBar(bars.transform(), economy.hearts);
  // No level comes to slide the coin counter in: it shows from the start.
  if (RectTransform* counter = RectTransform::Of(*topBar.coins->container))
    counter->SetAnchoredPosition({topBar.coins->inScreenPosX, counter->anchoredPosition().y});

  auto& spinner = scene.CreateObject("SpinnerManager").AddComponent<game::SpinnerManager>();
  spinner.prizesPath = game::kSpinnerPrizesPath;
  spinner.wheelLabels = game::kWheelLabels;
  spinner.mainMenuButton = &wheelButton;

  engine::Transform& popups = ScreenCanvas(runtime, "Popups", kPopupCanvasOrder).transform();
  auto entry = [](game::PopupId id, game::Popup& popup) {
    return game::PopupInfo{std::string(game::Name(id)), &popup};
  };
  auto& manager = scene.CreateObject("PopupManager").AddComponent<game::PopupManager>();
  manager.popupInfos = {entry(game::PopupId::spinner, game::BuildSpinnerPopup(popups)),
                        entry(game::PopupId::spinnerPrize, game::BuildSpinnerPrizePopup(popups)),
                        entry(game::PopupId::spinnerNotEnough, game::BuildSpinnerNotEnough(popups)),
                        entry(game::PopupId::heart_get, game::BuildHeartPopup(popups))};
  manager.gameObject().AddComponent<game::PopupBackKey>();
}

}  // namespace

void RegisterMetaScene(engine::Runtime& runtime) {
  runtime.scenes().Register(kMetaSceneName, BuildMetaScene);
}

}  // namespace loftwing::app
