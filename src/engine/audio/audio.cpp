/*
 * Keeps the clips and a list of borrowed pointers to the sources that are waiting or sounding. A
 * source joins the list through Track when it is played, and leaves it through Untrack or when its
 * Advance returns false in BeginFrame. Each clip sits in its own heap allocation, so pointers
 * handed out stay valid as more are added.
 */
#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/audio/clip_decoder.h"
#include "engine/audio/null_audio_device.h"
#include "engine/core/runtime.h"
#include "engine/data/text_file.h"

namespace loftwing::engine {

Audio::Audio(Runtime& runtime, std::unique_ptr<AudioDevice> device)
    : runtime_(runtime), device_(std::move(device)) {
  LW_ASSERT(device_ != nullptr, "the audio system needs a device");
}

Audio::~Audio() {
  // A source still waiting or playing would later call Untrack on a destroyed system.
  LW_ASSERT(active_.empty(), "audio sources must go before the audio system");
}

Audio& Audio::Of(Runtime& runtime) {
  if (auto* audio = runtime.GetSystem<Audio>())
    return *audio;
  return runtime.AddSystem<Audio>(runtime, std::make_unique<NullAudioDevice>());
}

Result<const AudioClip*> Audio::LoadClip(std::string_view path) {
  if (auto found = loaded_.find(path); found != loaded_.end())
    return Result<const AudioClip*>::Ok(found->second.get());
  const std::optional<std::filesystem::path> file = runtime_.resources().Resolve(path);
  if (!file)
    return Result<const AudioClip*>::Fail("no sound resource \"" + std::string(path) + "\"");
  Result<std::string> bytes = ReadTextFile(*file);
  if (!bytes)
    return Result<const AudioClip*>::Fail(bytes.error());
  Result<AudioClip> decoded = DecodeAudioClip(std::string(path), bytes.value());
  if (!decoded)
    return Result<const AudioClip*>::Fail(decoded.error());
  auto clip = std::make_unique<AudioClip>(std::move(decoded).value());
  const AudioClip* result = clip.get();
  // Only a success is stored, so a path that failed is tried afresh on the next request.
  loaded_.emplace(std::string(path), std::move(clip));
  return Result<const AudioClip*>::Ok(result);
}

const AudioClip& Audio::AddClip(AudioClip clip) {
  made_.push_back(std::make_unique<AudioClip>(std::move(clip)));
  return *made_.back();
}

double Audio::now() const {
  return runtime_.time().unscaledTime();
}

void Audio::BeginFrame() {
  const double time = now();
  // Advance must not call Track or Untrack, since active_ is being walked here; returning false is
  // how a source leaves.
  std::erase_if(active_, [time](AudioSource* source) { return !source->Advance(time); });
}

void Audio::Track(AudioSource& source) {
  if (std::find(active_.begin(), active_.end(), &source) == active_.end())
    active_.push_back(&source);
}

void Audio::Untrack(AudioSource& source) {
  std::erase(active_, &source);
}

}  // namespace loftwing::engine
