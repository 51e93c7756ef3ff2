#pragma once
// The desktop audio device: SDL_mixer on SDL's default output (set SDL_AUDIODRIVER=dummy to open it
// without sound hardware). Clips are converted to the output format once per pitch they play at.

#include <memory>

#include "engine/audio/audio_device.h"
#include "engine/core/result.h"

namespace loftwing::engine {

// Opens the mixer with `voices` channels; fails with SDL's reason when no output opens.
Result<std::unique_ptr<AudioDevice>> OpenSdlMixerDevice(int voices = 32);
// The device the desktop app plays through: the SDL mixer, or the null device with a warning when
// the machine has no usable output.
std::unique_ptr<AudioDevice> OpenAudioDevice();

}  // namespace loftwing::engine
