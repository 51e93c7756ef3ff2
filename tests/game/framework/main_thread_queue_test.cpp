/*
 * Checks the queue that carries actions from any thread to the main thread, where the dispatcher
 * runs them during a frame. An action can be queued before the dispatcher exists and waits until
 * CreateInstance and the next frame. The tests cover the order of nested actions, queuing from
 * other threads while an action runs, and dropping actions whose owner has been destroyed.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/game_object.h"
#include "game/framework/main_thread/invoke_on_main_thread.h"
#include "support/headless_test.h"

namespace loftwing::testing {
namespace {

using game::InvokeOnMainThread;

using MainThreadQueueTest = HeadlessTest;

TEST_F(MainThreadQueueTest, ActionsQueuedByActionsRunInTheSameFrame) {
  InvokeOnMainThread::CreateInstance();
  // A second call must be harmless: with a second dispatcher at work, actions could run twice or
  // out of order.
  InvokeOnMainThread::CreateInstance();
  std::vector<int> order;
  // The inner action is queued while 2 is already waiting, so it goes behind it and the order is
  // 1, 2, 3.
  InvokeOnMainThread::Action(
      [&order](std::any value) {
        order.push_back(std::any_cast<int>(value));
        InvokeOnMainThread::Action(
            [&order](std::any inner) { order.push_back(std::any_cast<int>(inner)); }, 3);
      },
      1);
  InvokeOnMainThread::Action(
      [&order](std::any value) { order.push_back(std::any_cast<int>(value)); }, 2);
  RunFrames(1);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(MainThreadQueueTest, OtherThreadsNeverWaitOnARunningAction) {
  InvokeOnMainThread::CreateInstance();
  std::atomic<int> ran{0};
  // The action waits for a worker that itself queues work: holding the queue's lock while running
  // actions would deadlock here.
  InvokeOnMainThread::Action(
      [&ran](const std::any&) {
        std::thread worker(
            [&ran] { InvokeOnMainThread::Action([&ran](const std::any&) { ++ran; }, {}); });
        worker.join();
        ++ran;
      },
      {});
  std::thread producer([&ran] {
    for (int i = 0; i < 100; ++i)
      InvokeOnMainThread::Action([&ran](const std::any&) { ++ran; }, {});
  });
  // Joined before the frame, so all 100 actions are queued by then; with the outer action and the
  // one from its worker that makes 102.
  producer.join();
  RunFrames(1);
  EXPECT_EQ(ran.load(), 102);
}

TEST_F(MainThreadQueueTest, AnActionWhoseOwnerIsGoneIsDroppedNotRun) {
  struct Requester : engine::Component {};
  engine::GameObject& kept = runtime().CreateObject("kept");
  engine::GameObject& doomed = runtime().CreateObject("doomed");
  // This component sits on the kept object, so destroying it shows that an owner can be a single
  // component and not just a whole object.
  Requester& doomedComponent = kept.AddComponent<Requester>();
  const engine::Ref<engine::Object> doomedObject(doomed);

  std::vector<std::string> ran;
  const auto note = [&ran](std::any name) { ran.push_back(std::any_cast<std::string>(name)); };
  // Posted before the dispatcher exists, so that the owners die while the actions wait.
  InvokeOnMainThread::Action(note, std::string("kept"), kept);
  std::thread worker([&] {
    InvokeOnMainThread::Action(note, std::string("doomed object"), doomedObject);
    InvokeOnMainThread::Action(note, std::string("no owner"), {});
  });
  worker.join();
  InvokeOnMainThread::Action(note, std::string("doomed component"), &doomedComponent);
  runtime().Destroy(doomed);
  runtime().Destroy(doomedComponent);
  RunFrames(1);
  // Frames without a dispatcher run nothing, but they must not lose the waiting actions either.
  ASSERT_TRUE(ran.empty());

  InvokeOnMainThread::CreateInstance();
  RunFrames(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"kept", "no owner"}));
}

}  // namespace
}  // namespace loftwing::testing
