/*
 * Plays clips through SDL_mixer: a clip is converted to the mixer's output format at the requested
 * pitch, cached as a chunk and played on a free channel. Callers hold voice ids, not channel
 * numbers, and channelVoice_ links the two, so an id whose channel was released or reused finds
 * nothing. OpenSdlMixerDevice brings up SDL audio, then the mixer, then its channels before the
 * device is made, and the destructor closes the mixer before SDL audio.
 */
#include "engine/audio/sdl_mixer_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/null_audio_device.h"
#include "engine/core/log.h"

namespace loftwing::engine {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChunkSize = 1024;

int mixerVolume(float volume) {
  // Maps 0..1 onto the mixer's 0..128, so 0.5 gives 64.
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

class SdlMixerDevice final : public AudioDevice {
 public:
  SdlMixerDevice(int voices, int frequency, Uint16 format, int channels)
      : frequency_(frequency), format_(format), channels_(channels), channelVoice_(voices) {}

  ~SdlMixerDevice() override {
    // Channels halt first because they read from the chunks freed next; the sample bytes go last,
    // with the map.
    Mix_HaltChannel(-1);
    for (auto& [key, converted] : chunks_)
      Mix_FreeChunk(converted.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  VoiceId Start(const AudioClip& clip, const VoiceSettings& settings) override {
    Mix_Chunk* chunk = ChunkFor(clip, settings.pitch);
    if (chunk == nullptr)
      return kNoVoice;
    // Channel -1 asks for a free one, and the call returns -1 when there is none. The last
    // argument counts repeats: 0 plays once, -1 loops until halted.
    const int channel = Mix_PlayChannel(-1, chunk, settings.loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(channelVoice_.size()))
      return kNoVoice;
    // A channel keeps the volume of its previous sound, so it is set on each start.
    Mix_Volume(channel, mixerVolume(settings.volume));
    // Overwriting the entry retires the id of a sound that ran out by itself, so a later Release
    // of that id cannot touch the new voice.
    channelVoice_[static_cast<std::size_t>(channel)] = ++lastVoice_;
    return lastVoice_;
  }

  void SetPaused(bool paused) override {
    if (paused) {
      Mix_Pause(-1);
    } else {
      Mix_Resume(-1);
    }
  }

  void SetVolume(VoiceId voice, float volume) override {
    if (const int channel = ChannelOf(voice); channel >= 0)
      Mix_Volume(channel, mixerVolume(volume));
  }

  void Stop(VoiceId voice) override {
    if (const int channel = ChannelOf(voice); channel >= 0) {
      Mix_HaltChannel(channel);
      channelVoice_[static_cast<std::size_t>(channel)] = kNoVoice;
    }
  }

  // The mixer plays the last buffered samples out by itself; halting would clip the tail.
  void Release(VoiceId voice) override {
    if (const int channel = ChannelOf(voice); channel >= 0)
      channelVoice_[static_cast<std::size_t>(channel)] = kNoVoice;
  }

 private:
  struct Converted {
    std::vector<Uint8> bytes;  // Mix_QuickLoad_RAW neither copies nor owns its buffer
    Mix_Chunk* chunk = nullptr;
  };

  int ChannelOf(VoiceId voice) const {
    // Idle channels hold kNoVoice, so searching for it would match one of them.
    if (voice == kNoVoice)
      return -1;
    const auto found = std::find(channelVoice_.begin(), channelVoice_.end(), voice);
    return found != channelVoice_.end() ? static_cast<int>(found - channelVoice_.begin()) : -1;
  }

  // The clip in the output format, resampled so that it plays `pitch` times as fast.
  Mix_Chunk* ChunkFor(const AudioClip& clip, float pitch) {
    // Pitch is baked into the converted samples, so each pitch has its own entry. The clip is
    // known by its address, so it must stay alive and in place while its entry may be used.
    const auto key = std::make_pair(&clip, pitch);
    if (auto found = chunks_.find(key); found != chunks_.end())
      return found->second.chunk;
    if (clip.samples().empty())
      return nullptr;

    // Overstating the source rate makes the conversion yield fewer samples. A 22050 Hz clip at
    // pitch 2 is declared as 44100 Hz, so on a 44100 Hz output its samples are not stretched and
    // it lasts half as long.
    const int sourceRate = std::max(1, static_cast<int>(std::lround(clip.frequency() * pitch)));
    SDL_AudioCVT convert;
    if (SDL_BuildAudioCVT(&convert, AUDIO_S16SYS, static_cast<Uint8>(clip.channels()), sourceRate,
                          format_, static_cast<Uint8>(channels_), frequency_) < 0) {
      Log::Error("Cannot convert sound " + clip.name() + ": " + SDL_GetError());
      return nullptr;
    }
    const std::size_t length = clip.samples().size() * sizeof(std::int16_t);
    Converted converted;
    converted.bytes.resize(length * static_cast<std::size_t>(convert.len_mult));
    std::memcpy(converted.bytes.data(), clip.samples().data(), length);
    convert.buf = converted.bytes.data();
    convert.len = static_cast<int>(length);
    if (convert.needed) {
      if (SDL_ConvertAudio(&convert) < 0) {
        Log::Error("Cannot convert sound " + clip.name() + ": " + SDL_GetError());
        return nullptr;
      }
      // Trimmed before the chunk records the pointer and size, so leftover conversion space is not
      // played.
      converted.bytes.resize(static_cast<std::size_t>(convert.len_cvt));
    }
    converted.chunk =
        Mix_QuickLoad_RAW(converted.bytes.data(), static_cast<Uint32>(converted.bytes.size()));
    if (converted.chunk == nullptr) {
      Log::Error("Cannot load sound " + clip.name() + ": " + Mix_GetError());
      return nullptr;
    }
    // Moving the vector keeps its heap block, so the chunk's pointer stays valid; a copy would
    // leave it dangling.
    return chunks_.emplace(key, std::move(converted)).first->second.chunk;
  }

  int frequency_;
  Uint16 format_;
  int channels_;
  std::vector<VoiceId> channelVoice_;  // the voice each mixer channel plays, or kNoVoice
  VoiceId lastVoice_ = kNoVoice;
  std::map<std::pair<const AudioClip*, float>, Converted> chunks_;
};

}  // namespace

Result<std::unique_ptr<AudioDevice>> OpenSdlMixerDevice(int voices) {
  using Opened = Result<std::unique_ptr<AudioDevice>>;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    return Opened::Fail(std::string("SDL audio: ") + SDL_GetError());
  if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, kChunkSize) != 0) {
    std::string reason = std::string("SDL mixer: ") + Mix_GetError();
    // No device exists yet to undo the SDL start-up in its destructor.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return Opened::Fail(std::move(reason));
  }
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  // The opened format can differ from the one requested, and chunks must match the real one.
  Mix_QuerySpec(&frequency, &format, &channels);
  // The channel count must equal the size of channelVoice_, which Start indexes by channel.
  Mix_AllocateChannels(voices);
  return Opened::Ok(std::make_unique<SdlMixerDevice>(voices, frequency, format, channels));
}

std::unique_ptr<AudioDevice> OpenAudioDevice() {
  Result<std::unique_ptr<AudioDevice>> opened = OpenSdlMixerDevice();
  if (opened)
    return std::move(opened).value();
  Log::Warning("No sound output (" + opened.error() + "); playing silently");
  return std::make_unique<NullAudioDevice>();
}

}  // namespace loftwing::engine
