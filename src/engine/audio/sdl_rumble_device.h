#pragma once
// Desktop haptics: each preset is a short rumble of the first game controller SDL finds (looked for
// again whenever none is attached); without a controller presets do nothing.

#include <memory>

#include "engine/audio/haptics.h"

namespace loftwing::engine {

std::unique_ptr<HapticsDevice> OpenSdlRumbleDevice();

}  // namespace loftwing::engine
