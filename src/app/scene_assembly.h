#pragma once
// Registers the game's scenes and templates with the runtime, and names the scene the app starts
// on.

#include <string>

#include "app/game_scene.h"
#include "app/services_setup.h"

namespace loftwing::engine {
class Runtime;
}

namespace loftwing::app {

inline constexpr const char* kBootSceneName = "Boot";
// The app opens on the game; the sandbox and the UI gallery are there for tests and screenshots.
inline constexpr const char* kDefaultFirstScene = "game";

// The app starts on the boot scene, which sets up the framework's services (kept for the whole
// run) and then opens the splash, which starts the outside services and lets `firstScene` in.
void RegisterScenes(engine::Runtime& runtime, const std::string& firstScene,
                    const ServicesOptions& services = {}, GameSceneSettings gameScene = {});

}  // namespace loftwing::app
