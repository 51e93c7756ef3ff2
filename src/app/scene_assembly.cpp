#include "app/scene_assembly.h"

#include "engine/core/runtime.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/log/invoke_on_main_thread.h"
#include "game/framework/log/logger.h"
#include "game/framework/save/save_manager.h"

namespace loftwing::app {
namespace {

// The framework's services, present in every run: log, main-thread queue, save store, event bus.
void buildBootScene(engine::Scene& scene) {
  scene.CreateObject("Logger").AddComponent<game::Logger>();
  scene.CreateObject("EventManager").AddComponent<game::EventManager>();
  scene.CreateObject("SaveManager").AddComponent<game::SaveManager>();
  scene.CreateObject(game::InvokeOnMainThread::kObjectName)
      .AddComponent<game::InvokeOnMainThread>();
}

}  // namespace

void RegisterScenes(engine::Runtime& runtime) {
  runtime.scenes().Register(kBootSceneName, buildBootScene);
}

}  // namespace loftwing::app
