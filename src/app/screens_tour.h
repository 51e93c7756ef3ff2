#pragma once
// The "screens" scene's guide: the game scene, with every screen of the level's end and the top
// bar shown in turn once the level is up, at fixed times, for screenshots of each. Each step is
// logged as "tour STEP frame N".

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace loftwing::game {
class EndGameCanvas;
class LevelFailedPopup;
class LevelFailedRewardPopup;
}  // namespace loftwing::game

namespace loftwing::app {

class ScreensTour : public engine::Component {
 public:
  void Start() override;

  engine::Ref<game::LevelFailedRewardPopup> consolation;
  engine::Ref<game::LevelFailedPopup> playOn;
  engine::Ref<game::EndGameCanvas> endGame;

 private:
  engine::Routine Tour();
};

}  // namespace loftwing::app
