#pragma once
// One entry of the sound manager's catalog, and a sound the manager started from one.

#include <string>

#include "engine/audio/fwd.h"
#include "engine/core/ref.h"

namespace loftwing::game {

// Which of the player's switches governs a sound.
enum class SoundType { SoundEffect = 0, Music = 1 };

struct SoundInfo {
  std::string id;
  const engine::AudioClip* audioClip = nullptr;
  SoundType type = SoundType::SoundEffect;
  bool playAndLoopOnStart = false;
  // Multiplied with the volume of each play.
  float clipVolume = 1.0f;
};

struct PlayingSound {
  SoundInfo soundInfo;
  engine::Ref<engine::AudioSource> audioSource;
};

}  // namespace loftwing::game
