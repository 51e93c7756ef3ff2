#pragma once
// Plays the game's sounds by id from its catalog, keeps the sounds it started (one-shots until they
// end, looped ones until stopped) so they can be stopped or re-volumed by id or kind, honours the
// player's music and sound-effect switches, and keeps those and the vibration switch in the save
// file's "sound_manager" section. Each started sound lives on a child object "sound_<id>".

#include <string>
#include <vector>

#include "game/framework/save/isaveable.h"
#include "game/framework/singletons/singleton_component.h"
#include "game/framework/sound/sound_info.h"

namespace loftwing::game {

class SoundManager : public SingletonComponent<SoundManager>, public ISaveable {
 public:
  using SoundType = game::SoundType;
  static constexpr const char* kSaveId = "sound_manager";

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void Play(const std::string& id);
  // With `playingCheck`, nothing plays while a one-shot with this id is still sounding.
  void Play(const std::string& id, bool loop, float playDelay, float pitch, float volume,
            bool playingCheck);
  void Stop(const std::string& id);
  void Stop(SoundType type);
  void SetSoundTypeOnOff(SoundType type, bool isOn);
  // The haptics' global switch follows it, so no preset plays while vibration is off.
  void SetVibrationOnOff(bool isOn);
  // Re-volumes the one-shots playing with this id; 0 stops every sound with it instead.
  void ChangeVolume(const std::string& id, float volume);

  bool IsMusicOn() const { return isMusicOn_; }
  bool IsSoundEffectsOn() const { return isSoundEffectsOn_; }
  bool IsVibrationOn() const { return isVibrationOn_; }

  const std::vector<PlayingSound>& playingAudioSources() const { return playingAudioSources_; }
  const std::vector<PlayingSound>& loopingAudioSources() const { return loopingAudioSources_; }

  std::string SaveId() const override { return kSaveId; }
  SaveMap Save() override;

  // The catalog, set on the scene object (see LoadSoundCatalog).
  std::vector<SoundInfo> soundInfos;

 private:
  template <class Matches>
  void StopWhere(const Matches& matches);
  bool IsSwitchedOn(SoundType type) const;

  std::vector<PlayingSound> playingAudioSources_;
  std::vector<PlayingSound> loopingAudioSources_;
  bool isMusicOn_ = true;
  bool isSoundEffectsOn_ = true;
  bool isVibrationOn_ = false;
};

}  // namespace loftwing::game
