#pragma once
// The runtime's audio system: owns the audio device and the clips, and at the start of each frame
// starts the sources whose delay has passed and ends the one-shots that have played their length,
// in unscaled time. Add it at start-up with the device of the platform:
//
//   runtime.AddSystem<Audio>(runtime, OpenAudioDevice());          // desktop
//   Audio& audio = Audio::Of(runtime);                             // anywhere (headless: null
//   device) Result<const AudioClip*> clip = audio.LoadClip("sounds/coin");

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/core/frame_system.h"
#include "engine/core/fwd.h"
#include "engine/core/result.h"

namespace loftwing::engine {

class Audio final : public FrameSystem {
 public:
  Audio(Runtime& runtime, std::unique_ptr<AudioDevice> device);
  ~Audio() override;

  // The runtime's audio system; one over the null device is added on first use when the app added
  // none.
  static Audio& Of(Runtime& runtime);

  AudioDevice& device() { return *device_; }
  // A packaged clip by resource path ("sounds/coin" finds sounds/coin.wav), decoded on the first
  // request and kept for the runtime's life.
  Result<const AudioClip*> LoadClip(std::string_view path);
  // A clip made in code, kept like a loaded one.
  const AudioClip& AddClip(AudioClip clip);

  // The clock of every source: the runtime's unscaled seconds.
  double now() const;
  std::size_t playingCount() const { return active_.size(); }

  SystemOrder order() const override { return SystemOrder::Audio; }
  void BeginFrame() override;
  void ApplicationPaused(bool paused) override { device_->SetPaused(paused); }

 private:
  friend class AudioSource;
  void Track(AudioSource& source);
  void Untrack(AudioSource& source);

  Runtime& runtime_;
  std::unique_ptr<AudioDevice> device_;
  std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> loaded_;
  std::vector<std::unique_ptr<AudioClip>> made_;
  std::vector<AudioSource*> active_;
};

}  // namespace loftwing::engine
