#include "game/services/remote_config/services_bootstrap.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "game/framework/log/logger.h"

namespace loftwing::game {

bool ServicesBootstrap::ServicesReady() {
  const ServicesBootstrap* bootstrap = Instance();
  return bootstrap != nullptr && bootstrap->IsInitialized();
}

void ServicesBootstrap::Awake() {
  if (instance_.alive() && instance_.get() != this) {
    runtime().Destroy(gameObject());
    return;
  }
  instance_ = this;
  runtime().scenes().DontDestroyOnLoad(gameObject());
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
  isInitialized_ = true;
  Logger::Log(kTag, "Services are ready");
  onServicesInitialized_.Invoke();
}

void ServicesReadyWait::Start(const std::function<void()>& ready) {
  if (listener_ == 0)
    listener_ = ServicesBootstrap::OnServicesInitialized().AddListener(ready);
  if (ServicesBootstrap::ServicesReady())
    ready();
}

void ServicesReadyWait::Stop() {
  ServicesBootstrap::OnServicesInitialized().RemoveListener(listener_);
  listener_ = 0;
}

}  // namespace loftwing::game
