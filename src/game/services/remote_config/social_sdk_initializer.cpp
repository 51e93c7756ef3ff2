/*
 * Starts the social SDK on waking and reports the activation once it is initialized, at once if it
 * already was and otherwise from the completion callback.
 */
#include "game/services/remote_config/social_sdk_initializer.h"

#include "engine/core/runtime.h"
#include "game/framework/log/logger.h"

namespace loftwing::game {

void SocialSdkInitializer::Awake() {
  if (!sdk)
    sdk = std::make_unique<LocalSocialSdk>(*this);
  if (sdk->IsInitialized()) {
    Logger::Log(kTag, "The social SDK is already initialized");
    sdk->ActivateApp();
    return;
  }
  Logger::Log(kTag, "Initializing the social SDK...");
  sdk->Init([this] { OnInitComplete(); }, [this](bool isGameShown) { OnHideGame(isGameShown); });
}

void SocialSdkInitializer::OnInitComplete() {
  // The completion callback carries no result, so success is read back from the SDK itself.
  if (!sdk->IsInitialized()) {
    Logger::LogError(kTag, "Failed to initialize the social SDK");
    return;
  }
  Logger::Log(kTag, "The social SDK is initialized");
  sdk->ActivateApp();
}

void SocialSdkInitializer::OnHideGame(bool isGameShown) {
  runtime().time().setTimeScale(isGameShown ? 1.0f : 0.0f);
}

}  // namespace loftwing::game
