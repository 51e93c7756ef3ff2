/*
 * Passes sound names on to the sound manager and does nothing while there is none.
 */
#include "game/framework/sound/sound_manager_helper.h"

#include "engine/core/runtime.h"
#include "game/framework/sound/sound_manager.h"

namespace loftwing::game {

void SoundManagerHelper::Play(const std::string& soundName) {
  if (SoundManager* manager = SoundManager::Instance())
    manager->Play(soundName);
}

void SoundManagerHelper::PlayRandom() {
  // Without this return, the index below would point into an empty list.
  if (randomList.empty())
    return;
  const int index = runtime().random().Range(0, static_cast<int>(randomList.size()));
  Play(randomList[static_cast<std::size_t>(index)]);
}

}  // namespace loftwing::game
