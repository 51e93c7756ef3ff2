#include "app/scene_assembly.h"

#include <string>
#include <vector>

#include "app/flight_scene.h"
#include "app/game_scene.h"
#include "app/sandbox_scene.h"
#include "app/ui_gallery_scene.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/log/invoke_on_main_thread.h"
#include "game/framework/log/logger.h"
#include "game/framework/save/save_manager.h"
#include "game/framework/sound/sound_catalog.h"
#include "game/framework/sound/sound_manager.h"

namespace loftwing::app {
namespace {

// Keeps the boot scene's services for the whole run, then opens the first scene the player sees.
class FirstSceneLoader : public engine::Component {
 public:
  FirstSceneLoader(std::string scene, std::vector<engine::Ref<engine::GameObject>> services)
      : scene_(std::move(scene)), services_(std::move(services)) {}

  void Start() override {
    for (const auto& service : services_) {
      if (engine::GameObject* object = service.get())
        runtime().scenes().DontDestroyOnLoad(*object);
    }
    if (scene_ != kBootSceneName)
      runtime().scenes().LoadScene(scene_);
  }

 private:
  std::string scene_;
  std::vector<engine::Ref<engine::GameObject>> services_;
};

// The framework's services, present in every run: log, event bus, save store, sound, main-thread
// queue.
void buildBootScene(engine::Scene& scene, const std::string& firstScene) {
  std::vector<engine::Ref<engine::GameObject>> services;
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
  scene.CreateObject("FirstScene").AddComponent<FirstSceneLoader>(firstScene, std::move(services));
}

}  // namespace

void RegisterScenes(engine::Runtime& runtime, const std::string& firstScene) {
  runtime.scenes().Register(
      kBootSceneName, [firstScene](engine::Scene& scene) { buildBootScene(scene, firstScene); });
  RegisterGameScene(runtime);
  RegisterSandboxScene(runtime);
  RegisterFlightScenes(runtime);
  RegisterUiGalleryScene(runtime);
}

}  // namespace loftwing::app
