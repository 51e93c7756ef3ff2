/*
 * Backs the platform haptics factory with SDL controller rumble; the caller owns the device.
 */
#include "engine/audio/platform_haptics.h"
#include "engine/audio/sdl_rumble_device.h"

namespace loftwing::engine {

std::unique_ptr<HapticsDevice> OpenPlatformHapticsDevice() {
  return OpenSdlRumbleDevice();
}

}  // namespace loftwing::engine
