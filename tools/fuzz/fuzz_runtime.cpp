/*
 * Fuzz targets share one runtime per process, built on first use and kept between inputs, so each
 * target destroys the objects it builds. Broken expectations end in an abort: exception and assert
 * lines through the log listener, poorly worded refusals through CheckReason.
 */
#include "fuzz_runtime.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "game/flight/flight_rig.h"
#include "game/flow/level_screen_template.h"
#include "game/framework/events/event_manager.h"
#include "game/pickups/pickup_templates.h"

namespace loftwing::fuzz {
namespace {

void crashOnBrokenContract(engine::LogLevel level, std::string_view message, std::string_view) {
  if (level != engine::LogLevel::Exception && level != engine::LogLevel::Assert)
    return;
  // The view need not end in a null character, so its length is passed along.
  std::fprintf(stderr, "fuzz: %.*s\n", static_cast<int>(message.size()), message.data());
  std::abort();
}

}  // namespace

engine::Runtime& FuzzRuntime() {
  static std::unique_ptr<engine::Runtime> runtime = [] {
    engine::Log::SetPlatformOutput(false);
    // Hooked up before the runtime is made, so exceptions and asserts logged during its
    // construction abort too.
    engine::Log::AddListener(crashOnBrokenContract);
    // The process id keeps fuzzers running side by side out of each other's data.
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / "loftwing-fuzz" / std::to_string(getpid());
    std::filesystem::create_directories(data);
    engine::RuntimeOptions options;
    options.dataFolder = data;
    options.assetsFolder = LOFTWING_ASSETS_DIR;
    options.seed = 1;
    auto made = std::make_unique<engine::Runtime>(std::move(options));
    game::RegisterLevelScreenTemplate(made->templates());
    game::RegisterFlightTemplates(made->templates());
    game::RegisterPickupTemplates(made->templates());
    made->CreateObject("EventManager").AddComponent<game::EventManager>();
    return made;
  }();
  return *runtime;
}

void CheckReason(std::string_view reason) {
  // The heading is 22 characters including its newline, which would otherwise fail the one-line
  // check; a heading with nothing after it still aborts as empty.
  if (reason.starts_with("Failed to parse JSON:\n"))
    reason.remove_prefix(22);
  if (reason.empty() || reason.find('\n') != std::string_view::npos) {
    std::fprintf(stderr, "fuzz: a refusal without a one-line reason: \"%.*s\"\n",
                 static_cast<int>(reason.size()), reason.data());
    std::abort();
  }
}

}  // namespace loftwing::fuzz
