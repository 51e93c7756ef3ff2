#pragma once
// The headless audio device: plays nothing, but keeps the voices it was asked to mix, so tests can
// see what would be sounding and with which settings.

#include <map>

#include "engine/audio/audio_device.h"

namespace loftwing::engine {

class NullAudioDevice final : public AudioDevice {
 public:
  struct Voice {
    const AudioClip* clip;
    VoiceSettings settings;
  };

  VoiceId Start(const AudioClip& clip, const VoiceSettings& settings) override;
  void SetVolume(VoiceId voice, float volume) override;
  void Stop(VoiceId voice) override { voices_.erase(voice); }
  void Release(VoiceId voice) override { voices_.erase(voice); }

  const std::map<VoiceId, Voice>& voices() const { return voices_; }

 private:
  std::map<VoiceId, Voice> voices_;
  VoiceId lastVoice_ = kNoVoice;
};

}  // namespace loftwing::engine
