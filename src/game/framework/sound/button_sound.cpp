/*
 * Hooks a click listener onto the button beside it and takes it off again on destruction.
 */
#include "game/framework/sound/button_sound.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "game/framework/sound/sound_manager.h"

namespace loftwing::game {

void ButtonSound::Awake() {
  engine::Button* button = gameObject().GetComponent<engine::Button>();
  if (button == nullptr)
    return;
  button_ = button;
  listener_ = button->onClick.AddListener([this] {
    // A menu without sound is fine: no search, no warning.
    if (SoundManager::Exists())
      SoundManager::Instance()->Play(soundId);
  });
}

void ButtonSound::OnDestroy() {
  // The listener captures `this`, so it must not outlive this component. The reference is empty
  // when Awake found no button.
  if (engine::Button* button = button_.get())
    button->onClick.RemoveListener(listener_);
}

}  // namespace loftwing::game
