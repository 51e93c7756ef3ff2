#include "game/services/main_thread_post.h"

#include "game/framework/log/invoke_on_main_thread.h"

namespace loftwing::game {

void PostToMainThread(engine::Ref<engine::Component> owner, std::function<void()> action) {
  InvokeOnMainThread::Action(
      [owner, action = std::move(action)](std::any) {
        if (owner.alive())
          action();
      },
      {});
}

}  // namespace loftwing::game
