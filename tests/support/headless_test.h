#pragma once
// The fixture of every game and engine test: a headless runtime over a fresh data folder, a seeded
// random source, a manual wall clock and a fixed frame time, plus a watch on the log.
//
//   TEST_F(HeadlessTest, Something) { auto& o = runtime().CreateObject("o"); RunFrames(3); }

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "support/log_watch.h"

namespace loftwing::testing {

class HeadlessTest : public ::testing::Test {
 public:
  static constexpr float kFrameTime = 1.0f / 60.0f;
  static constexpr std::uint64_t kSeed = 1234;

 protected:
  HeadlessTest();
  ~HeadlessTest() override;
  void TearDown() override;

  engine::Runtime& runtime() { return *runtime_; }
  engine::ManualClock& clock() { return *clock_; }
  LogWatch& log() { return log_; }
  const std::filesystem::path& dataFolder() const { return dataFolder_; }

  void RunFrames(int count, float frameTime = kFrameTime);
  // Ends the runtime as quitting the app does, then starts a new one on the same data folder (a
  // relaunch). Registered scenes and templates must be registered again.
  void Relaunch();
  // Packaged content for the runtimes started from now on (the shipped assets by default).
  void SetAssetsFolder(std::filesystem::path folder) { assetsFolder_ = std::move(folder); }

 private:
  void Start();

  LogWatch log_;
  std::filesystem::path dataFolder_;
  std::filesystem::path assetsFolder_ = LOFTWING_ASSETS_DIR;
  engine::ManualClock* clock_ = nullptr;
  std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace loftwing::testing
