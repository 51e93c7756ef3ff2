#pragma once
// Registers the game's scenes and templates with the runtime, and names the scene the app starts
// on.

#include <string>

#include "app/services_setup.h"

namespace loftwing::engine {
class Runtime;
}

namespace loftwing::app {

inline constexpr const char* kBootSceneName = "Boot";
// Until the game scene exists, the app opens on the sandbox: the engine's stack at work.
inline constexpr const char* kDefaultFirstScene = "sandbox";

// The app starts on the boot scene, which sets up the framework's services (kept for the whole
// run) and then opens the splash, which starts the outside services and lets `firstScene` in.
void RegisterScenes(engine::Runtime& runtime, const std::string& firstScene,
                    const ServicesOptions& services = {});

}  // namespace loftwing::app
