#pragma once
// Turns the bytes of a packaged sound file (WAV in any format SDL reads, or Ogg Vorbis) into a
// clip.

#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/core/result.h"

namespace loftwing::engine {

Result<AudioClip> DecodeAudioClip(std::string name, std::string_view bytes);

}  // namespace loftwing::engine
