/*
 * Moves a source between Stopped, Scheduled and Playing. Playing it registers it with the audio
 * system, whose frame step calls Advance to start a delayed voice and to end one-shots by the
 * clock alone. The voice can be kNoVoice even while Playing, so device calls check it first.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace loftwing::engine {
namespace {

// Frame times summed in floats land a hair either side of a clip's end.
constexpr double kTimeEpsilon = 1e-6;

}  // namespace

AudioSource::~AudioSource() {
  if (state_ != State::Stopped && audio_ != nullptr)
    audio_->Untrack(*this);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (voice_ != kNoVoice)
    audio_->device().SetVolume(voice_, volume_);
}

void AudioSource::Play() {
  PlayDelayed(0.0f);
}

void AudioSource::PlayDelayed(float seconds) {
  if (clip == nullptr)
    return;
  if (!isActiveAndEnabled()) {
    Log::Warning("Cannot play a disabled audio source (" + gameObject().name() + ")");
    return;
  }
  Stop();
  audio_ = &Audio::Of(runtime());
  const double now = audio_->now();
  if (seconds > 0.0f) {
    Schedule(now + seconds);
  } else {
    StartVoice(now);
  }
  audio_->Track(*this);
}

void AudioSource::Stop() {
  if (state_ == State::Stopped)
    return;
  if (voice_ != kNoVoice)
    audio_->device().Stop(voice_);
  voice_ = kNoVoice;
  state_ = State::Stopped;
  audio_->Untrack(*this);
}

void AudioSource::Schedule(double at) {
  state_ = State::Scheduled;
  startAt_ = at;
}

void AudioSource::StartVoice(double at) {
  const float speed = std::clamp(pitch, kMinPitch, kMaxPitch);
  // Copied so that changing loop during a play does not alter how this one ends.
  looping_ = loop;
  state_ = State::Playing;
  startAt_ = at;
  // A 3 second clip at pitch 2 started at 10 ends at 11.5.
  endAt_ = at + static_cast<double>(clip->length()) / speed;
  voice_ = audio_->device().Start(*clip, VoiceSettings{volume_, speed, looping_});
}

bool AudioSource::Advance(double now) {
  // Starting from startAt_ rather than now keeps a late frame from shifting the end. The end test
  // follows in the same call, so a clip shorter than the frame can start and finish at once.
  if (state_ == State::Scheduled && now + kTimeEpsilon >= startAt_)
    StartVoice(startAt_);
  if (state_ == State::Playing && !looping_ && now + kTimeEpsilon >= endAt_) {
    if (voice_ != kNoVoice)
      audio_->device().Release(voice_);
    voice_ = kNoVoice;
    state_ = State::Stopped;
  }
  return state_ != State::Stopped;
}

}  // namespace loftwing::engine
