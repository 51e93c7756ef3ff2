#pragma once
// Sets up what the player sees and touches: the input system and the renderer, over an SDL window
// (OpenGL) or headless (no window, the null renderer), and returns the backend the app loop runs
// on. --screenshot is honoured on the desktop path only.

#include <memory>

#include "app/command_line.h"
#include "engine/core/result.h"
#include "engine/platform/backend.h"

namespace loftwing::engine {
class Runtime;
}

namespace loftwing::app {

engine::Result<std::unique_ptr<engine::PlatformBackend>> SetUpPresentation(
    engine::Runtime& runtime, const CommandLine& options);

}  // namespace loftwing::app
