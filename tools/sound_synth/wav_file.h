#pragma once
// Writes 16-bit PCM mono WAV files.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace loftwing::tools {

// False when the file cannot be written.
bool WriteWav(const std::filesystem::path& path, int frequency,
              const std::vector<std::int16_t>& samples);

}  // namespace loftwing::tools
