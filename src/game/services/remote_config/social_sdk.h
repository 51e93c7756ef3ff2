#pragma once
// The social service started at start-up so that it can report the app's activation. On the
// desktop a local counterpart stands in for it, always available.

#include <functional>

#include "engine/core/ref.h"

namespace loftwing::engine {
class Component;
}

namespace loftwing::game {

class SocialSdk {
 public:
  using InitComplete = std::function<void()>;
  // Called with true when the game is shown again, false when the service's screens hide it.
  using HideGame = std::function<void(bool isGameShown)>;

  virtual ~SocialSdk() = default;
  virtual bool IsInitialized() const = 0;
  virtual void Init(InitComplete onInitComplete, HideGame onHideGame) = 0;
  virtual void ActivateApp() = 0;
};

class LocalSocialSdk final : public SocialSdk {
 public:
  // Answers through the main-thread queue, for `host`.
  explicit LocalSocialSdk(engine::Component& host) : host_(&host) {}

  bool IsInitialized() const override { return initialized_; }
  void Init(InitComplete onInitComplete, HideGame onHideGame) override;
  void ActivateApp() override;

  int activations() const { return activations_; }

 private:
  engine::Ref<engine::Component> host_;
  bool initialized_ = false;
  int activations_ = 0;
};

}  // namespace loftwing::game
