#include "app/scene_assembly.h"

#include "app/sandbox_scene.h"
#include "app/ui_gallery_scene.h"
#include "engine/core/runtime.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/log/invoke_on_main_thread.h"
#include "game/framework/log/logger.h"
#include "game/framework/save/save_manager.h"
#include "game/framework/sound/sound_catalog.h"
#include "game/framework/sound/sound_manager.h"

namespace loftwing::app {
namespace {

// The framework's services, present in every run: log, event bus, save store, sound, main-thread
// queue.
void buildBootScene(engine::Scene& scene) {
  scene.CreateObject("Logger").AddComponent<game::Logger>();
  scene.CreateObject("EventManager").AddComponent<game::EventManager>();
  scene.CreateObject("SaveManager").AddComponent<game::SaveManager>();
  // The catalog goes in before the first frame: the manager starts the looping music at start.
  scene.CreateObject("SoundManager").AddComponent<game::SoundManager>().soundInfos =
      game::LoadSoundCatalog(scene.runtime());
  scene.CreateObject(game::InvokeOnMainThread::kObjectName)
      .AddComponent<game::InvokeOnMainThread>();
}

}  // namespace

void RegisterScenes(engine::Runtime& runtime) {
  runtime.scenes().Register(kBootSceneName, buildBootScene);
  RegisterSandboxScene(runtime);
  RegisterUiGalleryScene(runtime);
}

}  // namespace loftwing::app
