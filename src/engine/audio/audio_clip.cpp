/*
 * Builds a clip by taking over the sample buffer and fixing its length once.
 */
#include "engine/audio/audio_clip.h"

#include "engine/core/log.h"

namespace loftwing::engine {

AudioClip::AudioClip(std::string name, int frequency, int channels,
                     std::vector<std::int16_t> samples)
    : name_(std::move(name)),
      frequency_(frequency),
      channels_(channels),
      samples_(std::move(samples)),
      length_(0.0f) {
  LW_ASSERT(frequency_ > 0 && channels_ > 0, "a clip needs a sample rate and a channel");
  // Frames set the length: 88200 stereo samples at 44100 Hz make 1 second.
  length_ = static_cast<float>(static_cast<double>(frameCount()) / frequency_);
}

}  // namespace loftwing::engine
