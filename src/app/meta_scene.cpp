/*
 * Assembles the meta scene from parts built elsewhere, in an order set by what each part needs.
 * The economy comes first because the top bar takes its hearts, and the pages come before the
 * spinner manager because it takes their wheel button. Pages, bars and popups each get a canvas
 * with its own order.
 */
#include "app/meta_scene.h"

#include "app/economy_setup.h"
#include "app/meta_pages.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/popups/popup_back_key.h"
#include "game/framework/popups/popup_manager.h"
#include "game/framework/ui_animation/ui_animation_manager.h"
#include "game/ui/game_widgets.h"
#include "game/ui/screens/top_bar.h"
#include "game/ui/top_bar/coin_container.h"

namespace loftwing::app {
namespace {

using engine::RectTransform;

constexpr float kCloudSeconds = 3.0f;

void BuildMetaScene(engine::Scene& scene) {
  engine::Runtime& runtime = scene.runtime();
  const Economy economy = AddEconomy(scene);
  scene.CreateObject("UIAnimationManager").AddComponent<game::UIAnimationManager>();
  AddMetaManagers(scene);

  engine::Canvas& page = ScreenCanvas(runtime, "MetaPage", 0);
  game::widgets::SkyBackdrop(*page.rectTransform(), kCloudSeconds);
  const MetaPageTabs& pages = BuildMetaPages(*page.rectTransform());

  engine::Canvas& bars = ScreenCanvas(runtime, "Bars", kBarsCanvasOrder);
  const game::TopBar topBar = game::BuildTopBar(bars.transform(), economy.hearts);
  // No level comes to slide the coin counter in: it shows from the start.
  if (RectTransform* counter = RectTransform::Of(*topBar.coins->container))
    counter->SetAnchoredPosition({topBar.coins->inScreenPosX, counter->anchoredPosition().y});

  // Has to follow BuildMetaPages: the button passed here is the one the wheel page has just
  // created.
  AddSpinnerManager(scene, pages.pieces.wheelButton.get());

  engine::Transform& popups = ScreenCanvas(runtime, "Popups", kPopupCanvasOrder).transform();
  auto& manager = scene.CreateObject("PopupManager").AddComponent<game::PopupManager>();
  // The popups are built under their canvas first; the manager only receives the list of names and
  // addresses.
  manager.popupInfos = BuildMetaPopups(popups);
  manager.gameObject().AddComponent<game::PopupBackKey>();
}

}  // namespace

// Hands the builder over under the scene's name without running it here.
void RegisterMetaScene(engine::Runtime& runtime) {
  runtime.scenes().Register(kMetaSceneName, BuildMetaScene);
}

}  // namespace loftwing::app
