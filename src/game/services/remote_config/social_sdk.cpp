#include "game/services/remote_config/social_sdk.h"

#include "engine/core/log.h"
#include "game/services/main_thread_post.h"

namespace loftwing::game {

// The local counterpart has no screens of its own, so it never hides the game.
void LocalSocialSdk::Init(InitComplete onInitComplete, HideGame /*onHideGame*/) {
  PostToMainThread(host_, [this, done = std::move(onInitComplete)] {
    initialized_ = true;
    if (done)
      done();
  });
}

void LocalSocialSdk::ActivateApp() {
  ++activations_;
  engine::Log::Info("[LocalSocialSdk] App activation reported");
}

}  // namespace loftwing::game
