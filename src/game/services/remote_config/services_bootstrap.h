#pragma once
// Checks once per run that the analytics and remote-configuration services can run, then announces
// it on OnServicesInitialized. The event is raised once and not replayed: a listener that comes
// later reads IsInitialized instead.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_event.h"
#include "game/services/remote_config/services_family.h"

namespace loftwing::game {

class ServicesBootstrap : public engine::Component {
 public:
  static constexpr const char* kTag = "ServicesBootstrap";

  static ServicesBootstrap* Instance() { return instance_.get(); }
  static engine::UiEvent<>& OnServicesInitialized() { return onServicesInitialized_; }
  // Whether the registered bootstrap found the services ready.
  static bool ServicesReady();

  bool IsInitialized() const { return isInitialized_; }

  // Set on the scene object before its creation step; the local family when empty.
  std::unique_ptr<ServicesFamily> family;

  void Awake() override;

 private:
  void HandleDependencyStatus(DependencyStatus status);

  static inline engine::Ref<ServicesBootstrap> instance_;
  static inline engine::UiEvent<> onServicesInitialized_;
  bool isInitialized_ = false;
};

// What waits for the services: while started it hears the ready event, and a wait started after
// the event (which is never raised again) is answered at once from the bootstrap's state.
class ServicesReadyWait {
 public:
  ServicesReadyWait() = default;
  ServicesReadyWait(const ServicesReadyWait&) = delete;
  ServicesReadyWait& operator=(const ServicesReadyWait&) = delete;
  ~ServicesReadyWait() { Stop(); }

  void Start(const std::function<void()>& ready);
  void Stop();

 private:
  std::uint32_t listener_ = 0;
};

}  // namespace loftwing::game
