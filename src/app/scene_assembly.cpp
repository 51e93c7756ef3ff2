/*
 * Registers every scene by name and builds the boot scene, which starts the framework's services.
 * Each service sits on its own object, and the list of those objects goes to a loader component.
 * At its start the loader marks them to outlive the boot scene and opens the splash, which was
 * given the first scene's name at registration.
 */
#include "app/scene_assembly.h"

#include <string>
#include <vector>

#include "app/flight_scene.h"
#include "app/game_scene.h"
#include "app/mechanics_scene.h"
#include "app/meta_scene.h"
#include "app/sandbox_scene.h"
#include "app/services_scene.h"
#include "app/splash_scene.h"
#include "app/ui_gallery_scene.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/log/logger.h"
#include "game/framework/main_thread/invoke_on_main_thread.h"
#include "game/framework/save/save_manager.h"
#include "game/framework/settings/player_settings.h"
#include "game/framework/sound/sound_catalog.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/text/text_registry.h"
#include "game/ui/settings/player_render_quality.h"
#include "game/ui/settings/player_text_size.h"

namespace loftwing::app {
namespace {

// Keeps the boot scene's services for the whole run, then opens the splash.
class FirstSceneLoader : public engine::Component {
 public:
  explicit FirstSceneLoader(std::vector<engine::Ref<engine::GameObject>> services)
      : services_(std::move(services)) {}

  // The services must be marked before LoadScene, or they would go with the boot scene. A
  // reference whose object is already gone is skipped.
  void Start() override {
    for (const auto& service : services_) {
      if (engine::GameObject* object = service.get())
        runtime().scenes().DontDestroyOnLoad(*object);
    }
    runtime().scenes().LoadScene(kSplashSceneName);
  }

 private:
  std::vector<engine::Ref<engine::GameObject>> services_;
};

// The framework's services, present in every run: log, event bus, save store, sound, main-thread
// queue, texts.
void buildBootScene(engine::Scene& scene) {
  std::vector<engine::Ref<engine::GameObject>> services;
  // Creates an object and records it in the list in one step, so whatever is made through it is
  // kept for the run. An object made with scene.CreateObject directly is not.
  auto service = [&](const char* name) -> engine::GameObject& {
    engine::GameObject& object = scene.CreateObject(name);
    services.emplace_back(object);
    return object;
  };
  service("Logger").AddComponent<game::Logger>();
  service("EventManager").AddComponent<game::EventManager>();
  service("SaveManager").AddComponent<game::SaveManager>();
  // The catalog goes in before the first frame: the manager starts the looping music at start.
  service("SoundManager").AddComponent<game::SoundManager>().soundInfos =
      game::LoadSoundCatalog(scene.runtime());
  service(game::InvokeOnMainThread::kObjectName).AddComponent<game::InvokeOnMainThread>();
  service("TextRegistry").AddComponent<game::TextRegistry>();
  // The saved text size and render quality are applied here, before the splash is opened.
  const game::PlayerSettings player = game::PlayerSettings::Load(scene.runtime().preferences());
  game::ApplyPlayerTextSize(scene.runtime(), player);
  game::ApplyPlayerRenderQuality(scene.runtime(), player);
  // The loader's own object stays out of the list, so it is not carried past the boot scene. The
  // list is moved away here, so further services must be added above this line.
  scene.CreateObject("FirstScene").AddComponent<FirstSceneLoader>(std::move(services));
}

}  // namespace

// The first scene's name and the service options go to the splash alone; the boot scene knows
// nothing of them.
void RegisterScenes(engine::Runtime& runtime, const std::string& firstScene,
                    const ServicesOptions& services, GameSceneSettings gameScene) {
  runtime.scenes().Register(kBootSceneName, buildBootScene);
  RegisterSplashScene(runtime, firstScene, services);
  RegisterGameScene(runtime, gameScene);
  RegisterSandboxScene(runtime);
  RegisterFlightScenes(runtime);
  RegisterUiGalleryScene(runtime);
  RegisterServicesScene(runtime);
  RegisterMetaScene(runtime);
  RegisterMapsScene(runtime);
  RegisterMechanicsScene(runtime);
}

}  // namespace loftwing::app
