// Loftwing's entry point: parses the command line, builds the runtime over the chosen platform
// backend, starts the first scene and runs the app loop until the player (or --frames) quits.

#include <filesystem>
#include <iostream>
#include <memory>
#include <random>
#include <string>

#include "app/autoplay/autoplay_bot.h"
#include "app/command_line.h"
#include "app/presentation.h"
#include "app/scene_assembly.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/data/data_folder.h"
#include "engine/data/preferences.h"
#include "engine/data/text_file.h"
#include "engine/input/input.h"
#include "engine/input/input_script_file.h"
#include "engine/net/platform_http_client.h"
#include "engine/platform/app_loop.h"
#include "engine/ui/rich_text.h"
#include "game/framework/text/language.h"

#ifndef __EMSCRIPTEN__
#include <unistd.h>
#endif

namespace {

// Shipped builds carry assets beside the executable; a developer build reads the source tree's.
std::filesystem::path findAssets(const char* argv0) {
  std::error_code error;
  std::filesystem::path beside =
      std::filesystem::weakly_canonical(std::filesystem::path(argv0), error).parent_path() /
      "assets";
  if (std::filesystem::is_directory(beside, error))
    return beside;
  return LOFTWING_ASSETS_DIR;
}

// The --input-script file, or a message naming the file and the line it cannot use. A script
// is one short line per event: an hour of a tap every frame stays far below the cap.
loftwing::engine::Result<loftwing::engine::InputScript> readInputScript(
    const std::filesystem::path& path) {
  using loftwing::engine::InputScript;
  using loftwing::engine::Result;
  constexpr std::size_t kMaxScriptBytes = std::size_t{16} * 1024 * 1024;
  // The checked read: a pipe or a folder given by mistake is refused instead of blocking the
  // start or playing as an empty script.
  Result<std::string> text = loftwing::engine::ReadTextFile(path, kMaxScriptBytes);
  if (!text)
    return Result<InputScript>::Fail("Cannot read the input script " + path.string() + ": " +
                                     text.error());
  Result<InputScript> script = loftwing::engine::ParseInputScript(text.value());
  if (!script)
    return Result<InputScript>::Fail(path.string() + ": " + script.error());
  return script;
}

// Log lines carry rich-text colour tags: a terminal shows their colours, every other console (the
// browser's, a file the output is sent to) gets the plain text.
void SetUpConsoleText() {
#ifdef __EMSCRIPTEN__
  const bool terminal = false;  // the browser's console streams claim to be terminals
#else
  const bool terminal = isatty(fileno(stderr)) == 1;
#endif
  // [=]: in the browser build `terminal` is a constant, which clang refuses to see captured.
  loftwing::engine::Log::SetConsoleText(
      [=](std::string_view line) { return loftwing::engine::RichTextForConsole(line, terminal); });
}

}  // namespace

int main(int argc, char** argv) {
  using namespace loftwing;
  SetUpConsoleText();
  app::CommandLine options;
  if (std::optional<int> exitCode = app::ParseCommandLine(argc, argv, options))
    return *exitCode;
  std::optional<engine::InputScript> inputScript;
  if (options.inputScript) {
    engine::Result<engine::InputScript> script = readInputScript(*options.inputScript);
    if (!script) {
      std::cerr << script.error() << "\n";
      return 2;
    }
    inputScript = std::move(script).value();
  }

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

  // Declared before the runtime so the window and its GL context outlive the renderer. Both go to
  // the app loop, which in the browser outlives main.
  std::unique_ptr<engine::PlatformBackend> backend;
  auto ownedRuntime = std::make_unique<engine::Runtime>(std::move(runtimeOptions));
  engine::Runtime& runtime = *ownedRuntime;
  auto presentation = app::SetUpPresentation(runtime, options);
  if (!presentation) {
    std::cerr << presentation.error() << "\n";
    return 1;
  }
  backend = std::move(presentation).value();
  if (inputScript) {
    runtime.AddSystem<engine::InputScriptPlayer>(runtime, *runtime.GetSystem<engine::Input>(),
                                                 std::move(*inputScript));
  }
  auto botOutcome = std::make_shared<app::autoplay::BotOutcome>();
  if (options.autoplay) {
    runtime.AddSystem<app::autoplay::AutoplayBot>(
        runtime, *runtime.GetSystem<engine::Input>(),
        app::autoplay::BotOptions{.attempts = *options.autoplay,
                                  .steer = !options.autoplayHandsOff},
        std::cout, botOutcome);
  }
  engine::AddPlatformHttpClient(runtime);
  const std::string firstScene = options.scene.value_or(app::kDefaultFirstScene);
  const app::ServicesOptions services =
      app::ServicesOptionsFrom(options.consent, options.ads, options.remoteConfig);
  app::ApplyServicesPresets(runtime.preferences(), services);
  if (options.lang)
    runtime.preferences().SetString(game::kLanguageKey, *options.lang);
  app::RegisterScenes(runtime, firstScene, services);
  runtime.scenes().LoadScene(app::kBootSceneName);

  engine::RunAppLoop(std::make_unique<engine::AppLoop>(std::move(backend), std::move(ownedRuntime),
                                                       options.frames));
  return botOutcome->stalled ? 3 : 0;
}
