#include "game/services/remote_config/services_bootstrap.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "game/framework/log/logger.h"

namespace loftwing::game {

bool ServicesBootstrap::ServicesReady() {
  // Only a registered bootstrap can be ready: no search and no warning when there is none.
  return Exists() && Instance()->IsInitialized();
}

void ServicesBootstrap::Awake() {
  // A second bootstrap (one in a later scene) goes quietly; the first keeps running.
  if (Exists() && Instance() != this) {
    runtime().Destroy(gameObject());
    return;
  }
  SetInstance();
  if (!family)
    family = std::make_unique<LocalServicesFamily>();
  engine::Ref<ServicesBootstrap> self(this);
  family->CheckAndFixDependenciesAsync([self](DependencyStatus status) {
    if (ServicesBootstrap* bootstrap = self.get())
      bootstrap->HandleDependencyStatus(status);
  });
}

void ServicesBootstrap::HandleDependencyStatus(DependencyStatus status) {
  if (status != DependencyStatus::Available) {
    Logger::LogError(kTag, "Could not resolve all service dependencies: status " +
                               std::to_string(static_cast<int>(status)));
    return;
  }
  // Set before the event, so that a listener asking ServicesReady() already gets true.
  isInitialized_ = true;
  Logger::Log(kTag, "Services are ready");
  onServicesInitialized_.Invoke();
}

void ServicesReadyWait::Start(const std::function<void()>& ready) {
  if (!listener_.connected())
    listener_ = ServicesBootstrap::OnServicesInitialized().Connect(ready);
  if (ServicesBootstrap::ServicesReady())
    ready();
}

}  // namespace loftwing::game
