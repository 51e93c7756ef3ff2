/*
 * Drives the app loop one frame at a time on a headless backend and counts what a traced component
 * recorded. StartRun moves the backend and the runtime into the loop and keeps a plain pointer to
 * the backend, through which a test can queue a quit. The counts show that a loop which has ended
 * runs no more updates.
 */
#include "engine/platform/app_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/trace_component.h"
#include "engine/platform/headless_backend.h"

// The app's frame, which the desktop calls in a loop and the browser from its animation frames.
namespace loftwing::testing {
namespace {

// The component writes into trace even while the loop is torn down. Members are destroyed in
// reverse order, so trace must stay declared before loop.
struct LoopRun {
  Trace trace;
  // Owned by the loop, so it is valid only while the loop lives.
  engine::HeadlessBackend* backend = nullptr;
  std::unique_ptr<engine::AppLoop> loop;

  long Count(const std::string& entry) const {
    return std::count(trace.begin(), trace.end(), entry);
  }
};

// The run lives on the heap so that trace keeps its address when the run is returned.
std::unique_ptr<LoopRun> StartRun(std::optional<long> frameBudget) {
  auto run = std::make_unique<LoopRun>();
  engine::RuntimeOptions options;
  // Naming the folder after the running test keeps tests from sharing saved data.
  options.dataFolder =
      std::filesystem::temp_directory_path() /
      ("loftwing_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  auto runtime = std::make_unique<engine::Runtime>(std::move(options));
  runtime->CreateObject("o").AddComponent<TraceComponent>(run->trace, "o");
  auto backend = std::make_unique<engine::HeadlessBackend>();
  run->backend = backend.get();
  run->loop =
      std::make_unique<engine::AppLoop>(std::move(backend), std::move(runtime), frameBudget);
  return run;
}

TEST(AppLoopTest, RunsTheBudgetThenShutsTheRuntimeDownOnce) {
  std::unique_ptr<LoopRun> run = StartRun(3);
  for (int frame = 1; frame <= 3; ++frame)
    EXPECT_TRUE(run->loop->Frame()) << frame;
  EXPECT_EQ(run->Count("o:Update"), 3);
  EXPECT_EQ(run->Count("o:Pause"), 0);
  EXPECT_FALSE(run->loop->Frame());
  EXPECT_FALSE(run->loop->Frame());
  EXPECT_EQ(run->Count("o:Update"), 3);
  EXPECT_EQ(run->Count("o:Pause"), 1) << "quitting pauses the app, once";
  EXPECT_EQ(run->Count("o:OnDestroy"), 1);
}

TEST(AppLoopTest, AQuitFromThePlatformEndsTheLoopBeforeTheFrame) {
  std::unique_ptr<LoopRun> run = StartRun(std::nullopt);
  EXPECT_TRUE(run->loop->Frame());
  // The next Frame sees the queued quit before it updates, so the update count stays at 1.
  run->backend->QueueQuit();
  EXPECT_FALSE(run->loop->Frame());
  EXPECT_EQ(run->Count("o:Update"), 1);
  EXPECT_EQ(run->Count("o:OnDestroy"), 1);
}

}  // namespace
}  // namespace loftwing::testing
