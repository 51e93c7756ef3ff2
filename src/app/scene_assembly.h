#pragma once
// Registers the game's scenes and templates with the runtime, and names the scene the app starts
// on.

#include <array>
#include <string>

#include "app/flight_scene.h"
#include "app/game_scene.h"
#include "app/maps_scene.h"
#include "app/mechanics_scene.h"
#include "app/meta_scene.h"
#include "app/sandbox_scene.h"
#include "app/services_scene.h"
#include "app/services_setup.h"
#include "app/ui_gallery_scene.h"

namespace loftwing::engine {
class Runtime;
}

namespace loftwing::app {

inline constexpr const char* kBootSceneName = "Boot";
// The app opens on the game; the sandbox and the UI gallery are there for tests and screenshots.
inline constexpr const char* kDefaultFirstScene = "game";
// Every registered scene a run may start on (--scene), in the order --help lists them; the boot
// and splash scenes only ever come in on their own.
inline constexpr std::array<const char*, 10> kFirstScenes = {
    kGameSceneName,       kSandboxSceneName,  kUiGallerySceneName, kFlightSceneName,
    kFlightDemoSceneName, kServicesSceneName, kScreensSceneName,   kMetaSceneName,
    kMechanicsSceneName,  kMapsSceneName};

// The app starts on the boot scene, which sets up the framework's services (kept for the whole
// run) and then opens the splash, which starts the outside services and lets `firstScene` in.
void RegisterScenes(engine::Runtime& runtime, const std::string& firstScene,
                    const ServicesOptions& services = {}, GameSceneSettings gameScene = {});

}  // namespace loftwing::app
