#pragma once
// Forward declarations of the audio module.

#include <cstdint>

namespace loftwing::engine {

class Audio;
class AudioClip;
class AudioDevice;
class AudioSource;
class NullAudioDevice;
class Haptics;
class HapticsDevice;
struct VoiceSettings;
enum class HapticPreset;

// A sound the device is mixing; 0 names none.
using VoiceId = std::uint32_t;
inline constexpr VoiceId kNoVoice = 0;

}  // namespace loftwing::engine
