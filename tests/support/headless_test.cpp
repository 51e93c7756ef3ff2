/*
 * Gives each test its own data folder and a runtime over it, and takes both down again in a fixed
 * order. The constructor and Relaunch share Start, which builds the runtime with the same seed and
 * the same starting time.
 */
#include "support/headless_test.h"

#include <chrono>
#include <random>

namespace loftwing::testing {
namespace {

std::filesystem::path freshFolder() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::random_device entropy;
  std::string name = "loftwing-test-";
  name += info != nullptr ? std::string(info->test_suite_name()) + "-" + info->name() : "unnamed";
  name += '-';
  name += std::to_string(entropy());
  // Parameterized tests have slashes in their names, which would otherwise split the folder name
  // into nested folders.
  for (char& c : name) {
    if (c == '/')
      c = '_';
  }
  return std::filesystem::temp_directory_path() / name;
}

}  // namespace

HeadlessTest::HeadlessTest() : dataFolder_(freshFolder()) {
  std::filesystem::create_directories(dataFolder_);
  engine::Log::SetPlatformOutput(false);
  Start();
}

HeadlessTest::~HeadlessTest() {
  // The runtime goes before its folder is deleted. The error code overload keeps a failed removal
  // from throwing out of the destructor.
  runtime_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(dataFolder_, ignored);
}

void HeadlessTest::TearDown() {
  // Ending the runtime first lets Verify judge the lines logged during shutdown too.
  runtime_.reset();
  log_.Verify();
}

void HeadlessTest::Start() {
  auto clock = std::make_unique<engine::ManualClock>(
      engine::Clock::TimePoint(std::chrono::hours(24 * 365 * 56)));
  // Kept before the clock is moved into the options, so that tests can still set the time.
  clock_ = clock.get();
  engine::RuntimeOptions options;
  options.dataFolder = dataFolder_;
  options.assetsFolder = assetsFolder_;
  options.seed = kSeed;
  options.clock = std::move(clock);
  runtime_ = std::make_unique<engine::Runtime>(std::move(options));
}

void HeadlessTest::RunFrames(int count, float frameTime) {
  for (int i = 0; i < count; ++i)
    runtime_->Frame(frameTime);
}

void HeadlessTest::Relaunch() {
  // Read before the old runtime goes, because Start begins again at the fixed time and a relaunch
  // must not turn the clock back.
  const auto now = clock_->Now();
  runtime_->Shutdown();
  runtime_.reset();
  Start();
  clock_->Set(now);
}

}  // namespace loftwing::testing
