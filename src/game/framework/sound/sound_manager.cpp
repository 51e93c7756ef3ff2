/*
 * Starts catalog sounds on child objects and tracks each in one of two lists, one-shots or loops.
 * Awake restores the player's switches from the save section, and Play consults them before it
 * creates anything. Update clears away one-shots that have ended, while loops stay until a Stop
 * call removes them. Save writes the switches back under the keys Awake reads.
 */
#include "game/framework/sound/sound_manager.h"

#include <algorithm>
#include <optional>

#include "engine/audio/audio_source.h"
#include "engine/audio/haptics.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "game/framework/log/logger.h"
#include "game/framework/save/save_manager.h"

namespace loftwing::game {
namespace {

constexpr const char* kTag = "SoundManager";
constexpr const char* kMusicKey = "is_music_on";
constexpr const char* kSoundEffectsKey = "is_sound_effects_on";
constexpr const char* kVibrationKey = "is_vibration_on";

}  // namespace

void SoundManager::Awake() {
  // Registers this object as the shared instance and applies dontDestroyOnLoad; the override would
  // otherwise skip both.
  SingletonComponent<SoundManager>::Awake();
  std::optional<SaveObject> section;
  if (SaveManager* store = SaveManager::Instance()) {
    store->Register(*this);
    // Unlike the other managers, this one loads without the protocol's log lines.
    section = store->LoadSaveObject(kSaveId);
  }
  playingAudioSources_.clear();
  loopingAudioSources_.clear();
  // The defaults in the else branch apply only when there is no section at all. Inside an existing
  // section a missing key reads as false, so a newly added switch would start off for players with
  // an older save.
  if (section) {
    isMusicOn_ = section->GetBool(kMusicKey);
    isSoundEffectsOn_ = section->GetBool(kSoundEffectsKey);
    isVibrationOn_ = section->GetBool(kVibrationKey);
  } else {
    isMusicOn_ = true;
    isSoundEffectsOn_ = true;
    isVibrationOn_ = false;
  }
  // The haptics switch follows the saved one too, so a player who turned vibration off never feels
  // a preset before opening the settings.
  engine::Haptics::Of(runtime()).SetEnabled(isVibrationOn_);
}

void SoundManager::Start() {
  // Goes through Play, so an entry whose kind is switched off is skipped without a log line.
  for (const SoundInfo& info : soundInfos) {
    if (info.playAndLoopOnStart)
      Play(info.id, true, 0.0f, 1.0f, 1.0f, true);
  }
}

void SoundManager::Update() {
  // Only one-shots are swept. The child object is destroyed with its entry, or finished sounds
  // would pile up under the manager; an entry whose source is already gone is just dropped.
  std::erase_if(playingAudioSources_, [this](const PlayingSound& sound) {
    engine::AudioSource* source = sound.audioSource.get();
    if (source != nullptr && source->isPlaying())
      return false;
    if (source != nullptr)
      runtime().Destroy(source->gameObject());
    return true;
  });
}

void SoundManager::OnDestroy() {
  // Exists() neither searches nor logs, so tearing down without a save manager stays quiet, where
  // Instance() would search the scenes and warn.
  if (SaveManager::Exists())
    SaveManager::Instance()->Unregister(*this);
}

void SoundManager::Play(const std::string& id) {
  Play(id, false, 0.0f, 1.0f, 1.0f, true);
}

void SoundManager::Play(const std::string& id, bool loop, float playDelay, float pitch,
                        float volume, bool playingCheck) {
  // A manager being torn down must not grow new children.
  if (gameObject().destroyRequested())
    return;
  // Looks at one-shots only: a loop with the same id does not block the call, so callers starting
  // loops must avoid doubling them themselves.
  if (playingCheck &&
      std::any_of(playingAudioSources_.begin(), playingAudioSources_.end(),
                  [&id](const PlayingSound& sound) { return sound.soundInfo.id == id; })) {
    return;
  }
  const auto info = std::find_if(soundInfos.begin(), soundInfos.end(),
                                 [&id](const SoundInfo& entry) { return entry.id == id; });
  if (info == soundInfos.end()) {
    Logger::LogError(kTag, "There is no Sound Info with the given id: " + id);
    return;
  }
  // Checked only when a sound starts; turning effects off later does not reach those already
  // playing.
  if (!IsSwitchedOn(info->type))
    return;

  engine::GameObject& object = runtime().CreateObject("sound_" + id, &transform());
  auto& source = object.AddComponent<engine::AudioSource>();
  source.clip = info->audioClip;
  source.loop = loop;
  // The entry's base volume scales the caller's: clipVolume 0.5 with volume 0.8 plays at 0.4.
  source.SetVolume(info->clipVolume * volume);
  source.pitch = pitch;
  if (playDelay > 0.0f) {
    source.PlayDelayed(playDelay);
  } else {
    source.Play();
  }
  (loop ? loopingAudioSources_ : playingAudioSources_).push_back(PlayingSound{*info, &source});
}

template <class Matches>
void SoundManager::StopWhere(const Matches& matches) {
  // Runs over both lists. Returning true makes erase_if drop the entry, also when its source no
  // longer exists, so no stale record remains.
  auto stop = [this, &matches](const PlayingSound& sound) {
    if (!matches(sound.soundInfo))
      return false;
    if (engine::AudioSource* source = sound.audioSource.get()) {
      source->Stop();
      runtime().Destroy(source->gameObject());
    }
    return true;
  };
  std::erase_if(playingAudioSources_, stop);
  std::erase_if(loopingAudioSources_, stop);
}

void SoundManager::Stop(const std::string& id) {
  StopWhere([&id](const SoundInfo& info) { return info.id == id; });
}

void SoundManager::Stop(SoundType type) {
  StopWhere([type](const SoundInfo& info) { return info.type == type; });
}

void SoundManager::SetSoundTypeOnOff(SoundType type, bool isOn) {
  if (type == SoundType::SoundEffect) {
    // Effects already sounding play out.
    isSoundEffectsOn_ = isOn;
    return;
  }
  // Without this check, switching music on twice would start a second set of loops, since Play's
  // own check does not cover loops.
  if (isMusicOn_ == isOn)
    return;
  // Set before the loop below, because Play refuses music while the switch is off. That loop
  // starts every Music entry, not just those marked playAndLoopOnStart.
  isMusicOn_ = isOn;
  if (!isOn) {
    Stop(SoundType::Music);
    return;
  }
  for (const SoundInfo& info : soundInfos) {
    if (info.type == SoundType::Music)
      Play(info.id, true, 0.0f, 1.0f, 1.0f, true);
  }
}

void SoundManager::SetVibrationOnOff(bool isOn) {
  isVibrationOn_ = isOn;
  engine::Haptics::Of(runtime()).SetEnabled(isOn);
}

void SoundManager::ChangeVolume(const std::string& id, float volume) {
  // Zero removes the sound instead of muting it, so raising the volume afterwards does not bring
  // it back; it has to be played again.
  if (volume == 0.0f) {
    Stop(id);
    return;
  }
  // Computed from the entry's clipVolume, not the current volume, so repeated calls do not
  // compound: with clipVolume 0.5, a call with 0.5 and then one with 1 end at 0.5. Loops keep
  // their volume.
  for (const PlayingSound& sound : playingAudioSources_) {
    engine::AudioSource* source = sound.audioSource.get();
    if (source != nullptr && sound.soundInfo.id == id)
      source->SetVolume(sound.soundInfo.clipVolume * volume);
  }
}

bool SoundManager::IsSwitchedOn(SoundType type) const {
  return type == SoundType::Music ? isMusicOn_ : isSoundEffectsOn_;
}

SaveMap SoundManager::Save() {
  SaveMap map;
  map.Set(kMusicKey, isMusicOn_)
      .Set(kSoundEffectsKey, isSoundEffectsOn_)
      .Set(kVibrationKey, isVibrationOn_);
  return map;
}

}  // namespace loftwing::game
