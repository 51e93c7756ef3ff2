// Loftwing's entry point: parses the command line, builds the runtime over the chosen platform
// backend, starts the first scene and runs the app loop until the player (or --frames) quits.

#include <filesystem>
#include <iostream>
#include <memory>
#include <random>
#include <string>

#include "app/command_line.h"
#include "app/presentation.h"
#include "app/scene_assembly.h"
#include "engine/core/runtime.h"
#include "engine/data/data_folder.h"
#include "engine/net/desktop_http_client.h"
#include "engine/platform/app_loop.h"

namespace {

// Shipped builds carry assets beside the executable; a developer build reads the source tree's.
std::filesystem::path findAssets(const char* argv0) {
  std::error_code error;
  const std::filesystem::path beside =
      std::filesystem::weakly_canonical(std::filesystem::path(argv0), error).parent_path() /
      "assets";
  if (std::filesystem::is_directory(beside, error))
    return beside;
  return LOFTWING_ASSETS_DIR;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace loftwing;
  app::CommandLine options;
  if (std::optional<int> exitCode = app::ParseCommandLine(argc, argv, options))
    return *exitCode;

  engine::RuntimeOptions runtimeOptions;
  runtimeOptions.dataFolder = engine::ResolveDataFolder(options.dataDir);
  runtimeOptions.assetsFolder = findAssets(argv[0]);
  runtimeOptions.seed = options.seed.value_or(std::random_device{}());
  std::error_code error;
  std::filesystem::create_directories(runtimeOptions.dataFolder, error);
  if (error) {
    std::cerr << "Cannot create the data folder " << runtimeOptions.dataFolder << ": "
              << error.message() << "\n";
    return 1;
  }

  // Declared before the runtime so the window and its GL context outlive the renderer.
  std::unique_ptr<engine::PlatformBackend> backend;
  engine::Runtime runtime(std::move(runtimeOptions));
  auto presentation = app::SetUpPresentation(runtime, options);
  if (!presentation) {
    std::cerr << presentation.error() << "\n";
    return 1;
  }
  backend = std::move(presentation).value();
  runtime.AddSystem<engine::DesktopHttpClient>();
  const std::string firstScene = options.scene.value_or(app::kDefaultFirstScene);
  const app::ServicesOptions services =
      app::ServicesOptionsFrom(options.consent, options.ads, options.remoteConfig);
  app::ApplyServicesPresets(runtime.preferences(), services);
  app::RegisterScenes(runtime, firstScene, services);
  if (!runtime.scenes().IsRegistered(firstScene)) {
    std::cerr << "No scene named \"" << firstScene << "\"\n";
    return 2;
  }
  runtime.scenes().LoadScene(app::kBootSceneName);

  engine::RunAppLoop(runtime, *backend, options.frames);
  return 0;
}
