/*
 * Builds a canvas page with a sky backdrop, a world strip and a level map, and registers that
 * builder under the scene name. The economy and the level manager are added before the page
 * elements. The map is built first and filled later: a small component on the page root keeps a
 * reference to it and refreshes it when its Start runs.
 */
#include "app/maps_scene.h"

#include "app/economy_setup.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/flow/level_manager.h"
#include "game/ui/game_widgets.h"
#include "game/ui/maps/level_progress_controller.h"
#include "game/ui/maps/world_progress.h"

namespace loftwing::app {
namespace {

constexpr float kCloudSeconds = 3.0f;
constexpr engine::Color kGlass{1.0f, 1.0f, 1.0f, 0.28f};

// Sets the map up once the scene runs, as the home screen does when it opens.
class MapsPreview final : public engine::Component {
 public:
  engine::Ref<game::LevelProgressController> map;

  void Start() override {
    if (game::LevelProgressController* levelMap = map.get())
      levelMap->Refresh();
  }
};

void BuildMapsScene(engine::Scene& scene) {
  AddEconomy(scene);
  scene.CreateObject("LevelManager").AddComponent<game::LevelManager>();
  engine::Canvas& page = ScreenCanvas(scene.runtime(), "MapsPage", 0);
  engine::RectTransform& root = *page.rectTransform();
  game::widgets::SkyBackdrop(root, kCloudSeconds);

  engine::RectTransform& strip =
      *game::widgets::Decor(root, "StripCard", {0.0f, 760.0f}, {1000.0f, 240.0f}, kGlass, 40.0f)
           .rectTransform();
  game::BuildWorldStrip(strip);
  engine::RectTransform& mapArea =
      game::widgets::Box(root, "MapArea", {0.0f, -160.0f}, {1080.0f, 1560.0f});
  // The reference is assigned only after AddComponent has returned, so code that needs the map
  // belongs in Start and not in the component's constructor.
  root.gameObject().AddComponent<MapsPreview>().map = &game::BuildLevelMap(mapArea);
}

}  // namespace

void RegisterMapsScene(engine::Runtime& runtime) {
  runtime.scenes().Register(kMapsSceneName, BuildMapsScene);
}

}  // namespace loftwing::app
