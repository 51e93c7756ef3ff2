#pragma once
// Hands work from other threads to the main thread: queued actions run, in order, at the next frame
// step of the dispatcher object. An action may queue another, which runs in the same frame. An
// action that names an owner is dropped, not run, if the owner is destroyed before the action's
// turn.

#include <any>
#include <deque>
#include <functional>
#include <mutex>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace loftwing::game {

class InvokeOnMainThread : public engine::Component {
 public:
  using QueuedAction = std::function<void(std::any)>;
  static constexpr const char* kObjectName = "InvokeOnMainThread";

  // Creates the dispatcher object, kept across scene loads, if there is none.
  static void CreateInstance();
  static InvokeOnMainThread* instance() { return instance_.get(); }
  // Safe from any thread.
  static void Action(QueuedAction action, std::any arg);
  // The owner is checked on the main thread when the action's turn comes; an empty Ref means none.
  static void Action(QueuedAction action, std::any arg, engine::Ref<engine::Object> owner);

  void Awake() override;
  void Update() override;

 private:
  static inline engine::Ref<InvokeOnMainThread> instance_;
  static inline std::mutex lock_;
  struct Queued {
    QueuedAction action;
    std::any arg;
    engine::Ref<engine::Object> owner;
  };

  static inline std::deque<Queued> queue_;
};

}  // namespace loftwing::game
