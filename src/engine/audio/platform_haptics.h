#pragma once
// The haptics device of the platform the game was built for: a game controller's rumble on the
// desktop, the phone's vibration through the browser in the browser build.

#include <memory>

#include "engine/audio/haptics.h"

namespace loftwing::engine {

std::unique_ptr<HapticsDevice> OpenPlatformHapticsDevice();

}  // namespace loftwing::engine
