// What the content ranges cost at their ends: building the largest shipped course, the largest
// course the ranges allow, and the largest glider design, each timed and measured by the resident
// memory it adds while built. Prints one line per case.
//
//   build/release/bench_content [rounds, 3]

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "game/flight/glider_builder.h"
#include "game/flight/glider_design.h"
#include "game/world/course/course_builder.h"

namespace {

using namespace loftwing;

// The first two fields of statm are page counts, total size and then resident size, so the second
// times the page size gives bytes, and 1e6 makes them decimal megabytes: 25600 pages of 4096 bytes
// come to about 104.9. If the file cannot be read, the result is 0.
double residentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

// Keeps the fastest build and the largest memory growth over the rounds, which may come from
// different rounds. The object that `build` returns is the one destroyed after each round.
void measure(engine::Runtime& runtime, const char* name, int rounds,
             const std::function<engine::GameObject&(engine::Scene&)>& build) {
  double bestMs = 1e30;
  double addedMb = 0.0;
  for (int round = 0; round < rounds; ++round) {
    const double before = residentMegabytes();
    const auto start = std::chrono::steady_clock::now();
    engine::GameObject& built = build(*runtime.scenes().activeScene());
    const auto end = std::chrono::steady_clock::now();
    // Read after `end` is taken, so the /proc access is not timed. Later rounds can reuse pages
    // the process still holds and show little growth, hence the maximum; a round that shrinks
    // counts as 0.
    addedMb = std::max(addedMb, residentMegabytes() - before);
    bestMs = std::min(bestMs, std::chrono::duration<double, std::milli>(end - start).count());
    // Clean-up and the frame after it stay outside the timed span and come before the next round's
    // memory baseline.
    runtime.Destroy(built);
    runtime.Frame(1.0f / 60.0f);
  }
  std::printf("%-34s build_ms %9.1f  resident_mb_added %8.1f\n", name, bestMs, addedMb);
}

game::CourseDesc course(float length, float width, float launchZ) {
  game::CourseDesc desc;
  desc.length = length;
  desc.width = width;
  desc.launchCenterZ = launchZ;
  // The finish lies 90 short of the far end: 805 for a length of 895, 2910 for 3000.
  desc.finishLineZ = length - 90.0f;
  desc.trees = 500;
  desc.rocks = 500;
  desc.clouds = 500;
  desc.hills = 500;
  return desc;
}

}  // namespace

int main(int argc, char** argv) {
  // Text that is not a number parses as 0 and is raised to one round.
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  engine::Log::SetPlatformOutput(false);
  const auto data = std::filesystem::temp_directory_path() / "loftwing-bench-content";
  std::filesystem::create_directories(data);
  engine::RuntimeOptions options;
  options.dataFolder = data;
  options.assetsFolder = LOFTWING_ASSETS_DIR;
  engine::Runtime runtime(std::move(options));

  game::CourseDesc shipped = course(895.0f, 36.0f, 0.0f);
  // Replaces the 500 of each kind that `course` fills in.
  shipped.trees = 64;
  shipped.rocks = 14;
  shipped.clouds = 8;
  shipped.hills = 6;
  measure(
      runtime, "largest shipped course (level 20)", rounds, [&](engine::Scene & scene) -> auto& {
        return game::BuildCourse(scene, nullptr, shipped);
      });
  measure(
      runtime, "largest allowed course", rounds, [&](engine::Scene & scene) -> auto& {
        return game::BuildCourse(scene, nullptr, course(3000.0f, 120.0f, -100.0f));
      });

  game::GliderDesign glider;
  for (const auto& part : game::kGliderPartNames) {
    game::GliderPartDesign design{part.value, {}, false};
    // Fills every named part to its limit with default pieces. The 384 in the label below is typed
    // by hand and does not follow these constants.
    design.pieces.assign(game::kMaxPiecesPerPart, game::GliderPiece{});
    glider.parts.push_back(design);
  }
  measure(
      runtime, "largest allowed glider (384 pieces)", rounds, [&](engine::Scene & scene) -> auto& {
        return game::BuildGlider(scene, nullptr, glider);
      });
  std::filesystem::remove_all(data);
  return 0;
}
