#pragma once
// The in-level "return home" confirmation ("level_quit"): its button takes the player home from
// the level being played.

#include "engine/core/ref.h"
#include "game/framework/popups/popup.h"

namespace loftwing::engine {
class Button;
}

namespace loftwing::game {

class LevelManager;

class LevelQuitPopup : public Popup {
 public:
  engine::Button* MainButton() const override { return returnToHomeBtn.get(); }
  static constexpr float kPressScale = 0.8f;
  static constexpr float kPressSeconds = 0.1f;

  LevelQuitPopup() { canAndroidBackClose = true; }

  void Awake() override;

  // Set on the scene object.
  engine::Ref<engine::Button> returnToHomeBtn;

 protected:
  void OnShowing(const PopupData& inData) override;

 private:
  engine::Routine ReturnToHomeClicked();

  engine::Ref<LevelManager> levelManager_;
  // A second press while the first is on its way home is not taken.
  bool leaving_ = false;
};

}  // namespace loftwing::game
