#pragma once
// A game scene with the save store and a sound manager over a small catalog of silent clips on the
// null audio device: frames of 1/60 s, so a clip of N/60 s sounds for N frames.

#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/null_audio_device.h"
#include "engine/core/game_object.h"
#include "game/framework/save/save_manager.h"
#include "game/framework/sound/sound_manager.h"
#include "support/headless_test.h"

namespace loftwing::testing {

class SoundTest : public HeadlessTest {
 protected:
  using SoundType = game::SoundType;

  struct Entry {
    std::string id;
    int frames;  // clip length in frames of 1/60 s
    SoundType type = SoundType::SoundEffect;
    bool playAndLoopOnStart = false;
    float clipVolume = 1.0f;
  };

  // "coin" 30 frames, "explosion" 60 frames at volume 0.5, "ingame-bgmusic" looping from the start,
  // "menu-music" (music that does not start by itself).
  static std::vector<Entry> DefaultCatalog() {
    return {{"coin", 30},
            {"explosion", 60, SoundType::SoundEffect, false, 0.5f},
            {"ingame-bgmusic", 120, SoundType::Music, true},
            {"menu-music", 90, SoundType::Music}};
  }

  // The entries over silent clips of the runtime's audio.
  std::vector<game::SoundInfo> Catalog(const std::vector<Entry>& entries = DefaultCatalog()) {
    std::vector<game::SoundInfo> catalog;
    engine::Audio& audio = engine::Audio::Of(runtime());
    for (const Entry& entry : entries) {
      const auto samples = static_cast<std::size_t>(entry.frames) * 10;
      const engine::AudioClip& clip =
          audio.AddClip(engine::AudioClip(entry.id, 600, 1, std::vector<std::int16_t>(samples)));
      catalog.push_back({entry.id, &clip, entry.type, entry.playAndLoopOnStart, entry.clipVolume});
    }
    return catalog;
  }

  // Builds the scene and runs its first frame.
  void StartGame(const std::vector<Entry>& entries = DefaultCatalog()) {
    runtime().scenes().Register("Game", [catalog = Catalog(entries)](engine::Scene& scene) {
      scene.CreateObject("SaveManager").AddComponent<game::SaveManager>();
      scene.CreateObject("SoundManager").AddComponent<game::SoundManager>().soundInfos = catalog;
    });
    runtime().scenes().LoadScene("Game");
    RunFrames(1);
    sounds = game::SoundManager::Instance();
    ASSERT_NE(sounds, nullptr);
  }

  const engine::NullAudioDevice& device() {
    return dynamic_cast<engine::NullAudioDevice&>(engine::Audio::Of(runtime()).device());
  }

  // Ids of the sounds in a list of the manager, in order.
  static std::vector<std::string> Ids(const std::vector<game::PlayingSound>& list) {
    std::vector<std::string> ids;
    for (const game::PlayingSound& sound : list)
      ids.push_back(sound.soundInfo.id);
    return ids;
  }

  // Names of the manager's children still alive.
  std::vector<std::string> Children() {
    std::vector<std::string> names;
    for (engine::Transform* child : sounds->transform().children()) {
      if (!child->gameObject().destroyRequested())
        names.push_back(child->gameObject().name());
    }
    return names;
  }

  game::SoundManager* sounds = nullptr;
};

}  // namespace loftwing::testing
