#include "game/framework/sound/button_sound.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "game/framework/sound/sound_manager.h"

namespace loftwing::game {

void ButtonSound::Awake() {
  engine::Button* button = gameObject().GetComponent<engine::Button>();
  if (button == nullptr)
    return;
  click_ = button->onClick.Connect([this] {
    // A menu without sound is fine: no search, no warning.
    if (SoundManager::Exists())
      SoundManager::Instance()->Play(soundId);
  });
}

}  // namespace loftwing::game
