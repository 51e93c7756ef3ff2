#pragma once
// The "Splash" scene every run passes through after the boot scene: the loading screen (the game's
// name, a bar that only rises, the animated caption) and the outside services, which gather
// consent, start the adverts and then let the first scene in.

#include <string>

#include "app/services_setup.h"

namespace loftwing::engine {
class Runtime;
}

namespace loftwing::app {

inline constexpr const char* kSplashSceneName = "Splash";

// `nextScene` is the scene the splash lets in.
void RegisterSplashScene(engine::Runtime& runtime, std::string nextScene,
                         const ServicesOptions& options);

}  // namespace loftwing::app
