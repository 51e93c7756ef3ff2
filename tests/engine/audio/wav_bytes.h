/*
 * Puts a 44-byte RIFF header before a repeatable sample pattern, writing number fields low byte
 * first whatever the byte order of the host.
 */
#pragma once
// Builds the bytes of a PCM WAV file in memory, for decoding tests.

#include <cstdint>
#include <string>

namespace loftwing::testing {

inline std::string WavBytes(int frequency, int channels, int bitsPerSample, int frames) {
  // Bytes in one frame across the channels: 2 channels of 16 bits make 4.
  const std::uint32_t blockAlign = static_cast<std::uint32_t>(channels * bitsPerSample / 8);
  const std::uint32_t dataSize = blockAlign * static_cast<std::uint32_t>(frames);
  std::string bytes;
  auto u32 = [&bytes](std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
      bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  };
  auto u16 = [&bytes](std::uint32_t value) {
    bytes.push_back(static_cast<char>(value & 0xFF));
    bytes.push_back(static_cast<char>((value >> 8) & 0xFF));
  };
  bytes += "RIFF";
  // The RIFF size leaves out the 8 bytes up to and including itself: 44 - 8 = 36.
  u32(36 + dataSize);
  bytes += "WAVEfmt ";
  u32(16);
  // Format 1 is PCM, which needs just the 16 bytes of format data announced above.
  u16(1);
  u16(static_cast<std::uint32_t>(channels));
  u32(static_cast<std::uint32_t>(frequency));
  u32(static_cast<std::uint32_t>(frequency) * blockAlign);
  u16(blockAlign);
  u16(static_cast<std::uint32_t>(bitsPerSample));
  bytes += "data";
  u32(dataSize);
  for (std::uint32_t i = 0; i < dataSize; ++i)
    bytes.push_back(static_cast<char>(i * 37));
  return bytes;
}

}  // namespace loftwing::testing
