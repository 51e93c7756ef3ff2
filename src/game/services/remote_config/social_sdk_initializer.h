#pragma once
// Starts the social service at start-up and reports the app's activation; while the service's own
// screens hide the game, the game is paused (time scale 0).

#include <memory>

#include "engine/core/component.h"
#include "game/services/remote_config/social_sdk.h"

namespace loftwing::game {

class SocialSdkInitializer : public engine::Component {
 public:
  static constexpr const char* kTag = "SocialSdkInitializer";

  // Set on the scene object before its creation step; the local counterpart when empty.
  std::unique_ptr<SocialSdk> sdk;

  void Awake() override;

 private:
  void OnInitComplete();
  void OnHideGame(bool isGameShown);
};

}  // namespace loftwing::game
