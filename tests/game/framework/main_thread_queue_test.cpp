#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "game/framework/log/invoke_on_main_thread.h"
#include "support/headless_test.h"

namespace loftwing::testing {
namespace {

using game::InvokeOnMainThread;

using MainThreadQueueTest = HeadlessTest;

TEST_F(MainThreadQueueTest, ActionsQueuedByActionsRunInTheSameFrame) {
  InvokeOnMainThread::CreateInstance();
  InvokeOnMainThread::CreateInstance();
  std::vector<int> order;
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
      [&ran](std::any) {
        std::thread worker([&ran] { InvokeOnMainThread::Action([&ran](std::any) { ++ran; }, {}); });
        worker.join();
        ++ran;
      },
      {});
  std::thread producer([&ran] {
    for (int i = 0; i < 100; ++i)
      InvokeOnMainThread::Action([&ran](std::any) { ++ran; }, {});
  });
  producer.join();
  RunFrames(1);
  EXPECT_EQ(ran.load(), 102);
}

}  // namespace
}  // namespace loftwing::testing
