/*
 * Wraps the action to fit the queue's std::any callback, whose argument it ignores, and passes the
 * owner along with it.
 */
#include "game/services/main_thread_post.h"

#include "game/framework/main_thread/invoke_on_main_thread.h"

namespace loftwing::game {

void PostToMainThread(engine::Ref<engine::Component> owner, std::function<void()> action) {
  InvokeOnMainThread::Action([action = std::move(action)](const std::any&) { action(); }, {},
                             owner);
}

}  // namespace loftwing::game
