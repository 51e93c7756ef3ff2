#pragma once
// A decoded sound: signed 16-bit samples, interleaved by channel, at the clip's own rate. Devices
// convert it to what they play; its length is what every device agrees a play of it lasts.

#include <cstdint>
#include <string>
#include <vector>

namespace loftwing::engine {

class AudioClip {
 public:
  AudioClip(std::string name, int frequency, int channels, std::vector<std::int16_t> samples);

  const std::string& name() const { return name_; }
  int frequency() const { return frequency_; }
  int channels() const { return channels_; }
  const std::vector<std::int16_t>& samples() const { return samples_; }
  // Sample frames: one sample per channel.
  std::size_t frameCount() const { return samples_.size() / static_cast<std::size_t>(channels_); }
  // Seconds a play at pitch 1 lasts.
  float length() const { return length_; }

 private:
  std::string name_;
  int frequency_;
  int channels_;
  std::vector<std::int16_t> samples_;
  float length_;
};

}  // namespace loftwing::engine
