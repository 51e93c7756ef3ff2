#pragma once
// The two faces of the level before the flight, shown as the popup "game_flow": in the edit phase
// a pulsing "tap to fly" control; tapping it enters the launch phase (LAUNCH_MODE) and brings up a
// back control that returns to the edit phase (EDIT_MODE). Picking the glider in the edit phase
// enters the launch phase too, and the popup follows.

#include <glm/vec3.hpp>

#include "engine/core/ref.h"
#include "engine/tween/fwd.h"
#include "game/framework/events/event_param.h"
#include "game/framework/events/event_subscription.h"
#include "game/framework/popups/popup.h"

namespace loftwing::engine {
class Button;
class CanvasGroup;
}  // namespace loftwing::engine

namespace loftwing::game {

class GameFlowPopup : public Popup {
 public:
  engine::Button* MainButton() const override { return buttonTapToFly.get(); }
  // The level on stage waits behind this popup: the back key asks to quit it instead.
  void BackPressed() override;
  static constexpr float kHeartbeatScale = 1.2f;
  static constexpr float kHeartbeatTime = 0.5f;

  void Awake() override;

  void TapToFly();
  void Back();
  void ShowTapToFlyUI(bool instant);
  // Fades `fadeOutGroup` out, then `fadeInGroup` in; each takes touches only while fully shown.
  void FadeSwitch(engine::CanvasGroup& fadeOutGroup, engine::CanvasGroup& fadeInGroup,
                  std::function<void()> onComplete);
  void StartHeartBeat();
  void KillHeartBeat();

  // In the launch phase (after tap to fly, before back).
  bool launchPhase() const { return launchPhase_; }

  // Set with the scene.
  engine::Ref<engine::CanvasGroup> containerTapToFly;
  engine::Ref<engine::CanvasGroup> containerBack;
  engine::Ref<engine::Button> buttonTapToFly;
  engine::Ref<engine::Button> buttonBack;
  float animTime = 0.5f;

  bool setted = false;
  glm::vec3 tapToFlyDefaultScale{1.0f};
  engine::Ref<engine::Tween> heartbeatTween;

 protected:
  void OnShowing(const PopupData& inData) override;
  void OnHiding() override;

 private:
  // The launch phase entered elsewhere (the glider picked in the edit phase).
  void OnLaunchMode(const EventParam& param);
  void EnterLaunchPhase(bool announce);

  EventSubscriptions subscriptions_;
  bool launchPhase_ = false;
};

}  // namespace loftwing::game
