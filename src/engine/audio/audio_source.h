#pragma once
// Plays one clip on its object: volume, pitch, loop, an immediate or delayed start, and whether it
// is playing. A one-shot counts as playing from Play (or PlayDelayed) until its length has passed
// in unscaled time, whatever the device; a looped one until it is stopped. Disabling the source or
// its object stops it.

#include "engine/audio/audio_device.h"
#include "engine/audio/fwd.h"
#include "engine/core/component.h"

namespace loftwing::engine {

class AudioSource final : public Component {
 public:
  static constexpr float kMinPitch = 0.1f;
  static constexpr float kMaxPitch = 3.0f;

  ~AudioSource() override;

  const AudioClip* clip = nullptr;
  bool loop = false;
  // Read when the sound starts; kept within [kMinPitch, kMaxPitch].
  float pitch = 1.0f;

  float volume() const { return volume_; }
  // 0..1; reaches a sound already playing at once.
  void SetVolume(float volume);

  // Starts the clip from its beginning now, restarting it if it was playing. Nothing happens
  // without a clip; a disabled source warns and stays silent.
  void Play();
  // As Play, after `seconds` of unscaled time; the source counts as playing while it waits.
  void PlayDelayed(float seconds);
  void Stop();
  bool isPlaying() const { return state_ != State::Stopped; }

  void OnDisable() override { Stop(); }

 private:
  friend class Audio;
  enum class State { Stopped, Scheduled, Playing };

  // Moves the source on to `now`; false once it has finished.
  bool Advance(double now);
  void StartVoice(double at);
  void Schedule(double at);

  Audio* audio_ = nullptr;
  State state_ = State::Stopped;
  double startAt_ = 0.0;
  double endAt_ = 0.0;
  bool looping_ = false;
  VoiceId voice_ = kNoVoice;
  float volume_ = 1.0f;
};

}  // namespace loftwing::engine
