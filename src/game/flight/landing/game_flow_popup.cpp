/*
 * Switches between two controls, tap to fly and back, and keeps the game's mode events in step
 * with them. Each showing starts in the edit phase with the tap control pulsing; a tap, or a
 * LAUNCH_MODE event from elsewhere, leads into the same launch-phase method, and Back reverses it.
 * The launchPhase_ flag tells the popup's own event from a foreign one, so it has to be set before
 * the event is sent. Fades act on the canvas groups and the pulse on the tap control's transform,
 * and hiding the popup ends both.
 */
#include "game/flight/landing/game_flow_popup.h"

#include "engine/core/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/game_constants.h"
#include "game/framework/popups/popup_manager.h"

namespace loftwing::game {
namespace {

using Gameplay = GameConstants::GAMEPLAY_EVENTS;

void TakeTouches(engine::CanvasGroup& group, bool take) {
  group.blocksRaycasts = take;
  group.interactable = take;
}

// Shown at alpha 0 and faded in over `seconds`; the fade is returned for what follows it.
engine::Tween& FadeIn(engine::CanvasGroup& group, float seconds) {
  engine::TweenManager::Of(group.runtime()).Kill(group);
  group.alpha = 0.0f;
  group.gameObject().SetActive(true);
  return engine::tweens::Fade(group, 1.0f, seconds);
}

// Leaves the alpha as it was, so whatever shows the group again has to set it, as FadeIn and
// ShowTapToFlyUI do.
void HideAtOnce(engine::CanvasGroup* group) {
  if (group == nullptr)
    return;
  engine::TweenManager::Of(group->runtime()).Kill(*group);
  group->gameObject().SetActive(false);
}

}  // namespace

void GameFlowPopup::Awake() {
  subscriptions_.ListenWhileEnabled(*this, Gameplay::LAUNCH_MODE, &GameFlowPopup::OnLaunchMode);
}

void GameFlowPopup::OnShowing(const PopupData& inData) {
  Popup::OnShowing(inData);
  // The popup can be shown many times, but the listeners may be added only once, or one tap would
  // run TapToFly several times.
  if (!setted) {
    setted = true;
    engine::Ref<GameFlowPopup> self(this);
    if (engine::Button* tap = buttonTapToFly.get()) {
      tap->onClick.AddListener([self] {
        if (GameFlowPopup* popup = self.get())
          popup->TapToFly();
      });
    }
    if (engine::Button* back = buttonBack.get()) {
      back->onClick.AddListener([self] {
        if (GameFlowPopup* popup = self.get())
          popup->Back();
      });
    }
    // Taken before ShowTapToFlyUI starts the pulse; later it could be a scale from the middle of a
    // beat.
    if (const engine::CanvasGroup* tap = containerTapToFly.get())
      tapToFlyDefaultScale = tap->transform().localScale();
  }
  ShowTapToFlyUI(true);
}

void GameFlowPopup::BackPressed() {
  if (PopupManager* popups = PopupManager::Instance())
    popups->Show(std::string(Name(PopupId::level_quit)));
}

void GameFlowPopup::OnHiding() {
  // Comes first so that the tap control goes back to its default scale before it is switched off.
  KillHeartBeat();
  // The popup goes when the glider is launched: the pull hint and the controls go at once, a
  // switch between them stops, and nothing of them fades over the flight's displays coming in.
  HideAtOnce(containerTapToFly.get());
  HideAtOnce(containerBack.get());
  Popup::OnHiding();
}

void GameFlowPopup::ShowTapToFlyUI(bool instant) {
  launchPhase_ = false;
  engine::CanvasGroup* tap = containerTapToFly.get();
  HideAtOnce(containerBack.get());
  if (tap == nullptr)
    return;
  // An earlier FadeSwitch may have left the control deaf to touches.
  TakeTouches(*tap, true);
  if (instant) {
    engine::TweenManager::Of(runtime()).Kill(*tap);
    tap->alpha = 1.0f;
    tap->gameObject().SetActive(true);
  } else {
    FadeIn(*tap, animTime);
  }
  StartHeartBeat();
}

void GameFlowPopup::TapToFly() {
  EnterLaunchPhase(true);
}

// The popup's own announcement arrives here too; the flag is already set by then, so the switch is
// not started twice.
void GameFlowPopup::OnLaunchMode(const EventParam&) {
  if (!launchPhase_)
    EnterLaunchPhase(false);
}

void GameFlowPopup::EnterLaunchPhase(bool announce) {
  // Set before the event is sent, because OnLaunchMode checks it to recognise an event from this
  // popup.
  launchPhase_ = true;
  if (announce)
    EventManager::TriggerEvent(Gameplay::LAUNCH_MODE, EventParam());
  engine::CanvasGroup* tap = containerTapToFly.get();
  engine::CanvasGroup* back = containerBack.get();
  if (tap != nullptr && back != nullptr)
    FadeSwitch(*tap, *back, nullptr);
  // Restarts the pulse from the default scale. Back starts none of its own and relies on this one.
  StartHeartBeat();
}

void GameFlowPopup::Back() {
  launchPhase_ = false;
  EventManager::TriggerEvent(Gameplay::EDIT_MODE, EventParam());
  engine::CanvasGroup* tap = containerTapToFly.get();
  engine::CanvasGroup* back = containerBack.get();
  if (tap != nullptr && back != nullptr)
    FadeSwitch(*back, *tap, nullptr);
}

// The two fades run one after the other, so with animTime at 0.5 a switch takes 1 s, and neither
// control takes touches in between. A switch begun during another kills both groups' fades first,
// which also drops the second half of the old one.
void GameFlowPopup::FadeSwitch(engine::CanvasGroup& fadeOutGroup, engine::CanvasGroup& fadeInGroup,
                               std::function<void()> onComplete) {
  TakeTouches(fadeOutGroup, false);
  engine::TweenManager& tweens = engine::TweenManager::Of(runtime());
  tweens.Kill(fadeOutGroup);
  tweens.Kill(fadeInGroup);
  engine::Ref<engine::CanvasGroup> out(fadeOutGroup);
  engine::Ref<engine::CanvasGroup> in(fadeInGroup);
  // Copied so that the callbacks need no access to the popup, which may be gone when they run; the
  // groups are held as Refs for the same reason.
  const float seconds = animTime;
  engine::tweens::Fade(fadeOutGroup, 0.0f, seconds)
      .OnComplete([out, in, seconds, onComplete = std::move(onComplete)] {
        engine::CanvasGroup* shown = in.get();
        if (engine::CanvasGroup* hidden = out.get())
          hidden->gameObject().SetActive(false);
        // If the incoming group no longer exists the switch ends here, and onComplete is not
        // called.
        if (shown == nullptr)
          return;
        TakeTouches(*shown, false);
        FadeIn(*shown, seconds).OnComplete([in, onComplete] {
          if (engine::CanvasGroup* ready = in.get())
            TakeTouches(*ready, true);
          if (onComplete)
            onComplete();
        });
      });
}

void GameFlowPopup::StartHeartBeat() {
  KillHeartBeat();
  engine::CanvasGroup* tap = containerTapToFly.get();
  if (tap == nullptr)
    return;
  // From a default scale of 1 the control grows to 1.2 in 0.5 s and shrinks back in another 0.5 s,
  // until KillHeartBeat ends it.
  heartbeatTween = &engine::tweens::Scale(tap->transform(), tapToFlyDefaultScale * kHeartbeatScale,
                                          kHeartbeatTime)
                        .SetLoops(engine::Tween::kLoopForever, engine::LoopType::Yoyo)
                        .SetEase(engine::Ease::InOutSine);
}

void GameFlowPopup::KillHeartBeat() {
  engine::Tween* pulse = heartbeatTween.get();
  if (pulse == nullptr || !pulse->active())
    return;
  pulse->Kill();
  heartbeatTween.reset();
  // The kill can come in mid-beat; without this the next pulse would start from an enlarged
  // control.
  if (engine::CanvasGroup* tap = containerTapToFly.get())
    tap->transform().SetLocalScale(tapToFlyDefaultScale);
}

}  // namespace loftwing::game
