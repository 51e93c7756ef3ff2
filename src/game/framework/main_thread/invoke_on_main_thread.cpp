#include "game/framework/main_thread/invoke_on_main_thread.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace loftwing::game {

void InvokeOnMainThread::CreateInstance() {
  if (instance_.alive())
    return;
  engine::Runtime* runtime = engine::Runtime::Current();
  if (runtime == nullptr)
    return;
  engine::GameObject& object = runtime->CreateObject(kObjectName);
  object.AddComponent<InvokeOnMainThread>();
  runtime->scenes().DontDestroyOnLoad(object);
}

void InvokeOnMainThread::Awake() {
  if (!instance_.alive())
    instance_ = this;
}

void InvokeOnMainThread::Action(QueuedAction action, std::any arg) {
  Action(std::move(action), std::move(arg), {});
}

void InvokeOnMainThread::Action(QueuedAction action, std::any arg,
                                engine::Ref<engine::Object> owner) {
  std::lock_guard guard(lock_);
  queue_.push_back({std::move(action), std::move(arg), owner});
}

void InvokeOnMainThread::Update() {
  if (instance_.get() != this)
    return;
  // Each action runs without the lock held, so that it may queue more work (which still runs this
  // frame) and other threads never wait on a running action.
  while (true) {
    Queued next;
    {
      std::lock_guard guard(lock_);
      if (queue_.empty())
        return;
      next = std::move(queue_.front());
      queue_.pop_front();
    }
    const bool ownerGone = next.owner.id() != engine::ObjectId{} && !next.owner.alive();
    if (!ownerGone)
      next.action(std::move(next.arg));
  }
}

}  // namespace loftwing::game
