/*
 * Issues voice ids and records their settings for as long as they are held.
 */
#include "engine/audio/null_audio_device.h"

namespace loftwing::engine {

VoiceId NullAudioDevice::Start(const AudioClip& clip, const VoiceSettings& settings) {
  // Incrementing first makes the first id 1, as 0 is kNoVoice.
  const VoiceId voice = ++lastVoice_;
  voices_.emplace(voice, Voice{&clip, settings});
  return voice;
}

void NullAudioDevice::SetVolume(VoiceId voice, float volume) {
  if (auto found = voices_.find(voice); found != voices_.end())
    found->second.settings.volume = volume;
}

}  // namespace loftwing::engine
