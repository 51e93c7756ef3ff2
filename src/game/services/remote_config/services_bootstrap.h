#pragma once
// Checks once per run that the analytics and remote-configuration services can run, then announces
// it on OnServicesInitialized. The event is raised once and not replayed: a listener that comes
// later reads IsInitialized instead.

#include <functional>
#include <memory>

#include "engine/ui/ui_event.h"
#include "game/framework/singletons/singleton_component.h"
#include "game/services/remote_config/services_family.h"

namespace loftwing::game {

class ServicesBootstrap : public SingletonComponent<ServicesBootstrap> {
 public:
  static constexpr const char* kTag = "ServicesBootstrap";

  static engine::UiEvent<>& OnServicesInitialized() { return onServicesInitialized_; }
  // Whether the registered bootstrap found the services ready.
  static bool ServicesReady();

  bool IsInitialized() const { return isInitialized_; }

  // Set on the scene object before its creation step; the local family when empty.
  std::unique_ptr<ServicesFamily> family;

  void Awake() override;

 private:
  void HandleDependencyStatus(DependencyStatus status);

  static inline engine::UiEvent<> onServicesInitialized_;
  bool isInitialized_ = false;
};

// What waits for the services: while started it hears the ready event, and a wait started after
// the event (which is never raised again) is answered at once from the bootstrap's state.
class ServicesReadyWait {
 public:
  ServicesReadyWait() = default;

  void Start(const std::function<void()>& ready);
  void Stop() { listener_.Reset(); }

 private:
  engine::UiConnection listener_;
};

}  // namespace loftwing::game
