/*
 * Hands each configured id to the sound manager, and silently plays nothing when no manager
 * exists.
 */
#include "game/framework/sound/sound_effector.h"

#include "game/framework/sound/sound_manager.h"

namespace loftwing::game {

void SoundEffector::PlayIfSet(const std::string& id) {
  if (id.empty())
    return;
  if (SoundManager* manager = SoundManager::Instance())
    manager->Play(id);
}

}  // namespace loftwing::game
