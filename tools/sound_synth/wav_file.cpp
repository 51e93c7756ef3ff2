/*
 * Assembles header and samples in memory, then writes them to the file in one call.
 */
#include "tools/sound_synth/wav_file.h"

#include <fstream>
#include <string>

namespace loftwing::tools {
namespace {

// Emits the lowest byte first, as WAV requires: 0x1234 in two bytes becomes 34 12.
void put(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i)
    out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

bool WriteWav(const std::filesystem::path& path, int frequency,
              const std::vector<std::int16_t>& samples) {
  constexpr std::uint32_t kChannels = 1;
  constexpr std::uint32_t kBytesPerSample = 2;
  const auto dataSize = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
  std::string bytes = "RIFF";
  // The size leaves out the first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for the
  // data heading make 36.
  put(bytes, 36 + dataSize, 4);
  bytes += "WAVEfmt ";
  put(bytes, 16, 4);
  put(bytes, 1, 2);  // PCM
  put(bytes, kChannels, 2);
  put(bytes, static_cast<std::uint32_t>(frequency), 4);
  put(bytes, static_cast<std::uint32_t>(frequency) * kChannels * kBytesPerSample, 4);
  put(bytes, kChannels * kBytesPerSample, 2);
  put(bytes, 8 * kBytesPerSample, 2);
  bytes += "data";
  put(bytes, dataSize, 4);
  for (std::int16_t sample : samples)
    put(bytes, static_cast<std::uint16_t>(sample), 2);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A failed open also leaves the stream in a failed state, so this one test covers both steps.
  return static_cast<bool>(out);
}

}  // namespace loftwing::tools
