#pragma once
// What plays the sounds: the SDL mixer on desktop, a silent device headless. When a sound starts,
// stops and ends is decided by the audio system from clip lengths and the runtime's unscaled time,
// so the game behaves the same whichever device is behind it.

#include "engine/audio/fwd.h"

namespace loftwing::engine {

struct VoiceSettings {
  float volume = 1.0f;  // 0..1
  float pitch = 1.0f;   // playback speed factor; 2 plays an octave up in half the time
  bool loop = false;
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // Starts mixing the clip from its beginning; kNoVoice when the device cannot (no free voice,
  // nothing to play). A source whose start failed is silent but still runs its course.
  virtual VoiceId Start(const AudioClip& clip, const VoiceSettings& settings) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  // Cuts the voice off now.
  virtual void Stop(VoiceId voice) = 0;
  // The voice has played its length: it may finish by itself, and its id is not used again.
  virtual void Release(VoiceId voice) = 0;
  // Holds every voice while the app is in the background, and lets them go on after.
  virtual void SetPaused(bool /*paused*/) {}
};

}  // namespace loftwing::engine
