#pragma once
// The SDK family behind analytics and remote configuration: its dependency check, run once at
// start-up. On the desktop the family is served by local counterparts that are always available.

#include <functional>

namespace loftwing::game {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableMissing,
  UnavailableOther
};

class ServicesFamily {
 public:
  virtual ~ServicesFamily() = default;
  // Calls `done` with the status, on the main thread, now or later.
  virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) = 0;
};

class LocalServicesFamily final : public ServicesFamily {
 public:
  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override {
    done(DependencyStatus::Available);
  }
};

}  // namespace loftwing::game
