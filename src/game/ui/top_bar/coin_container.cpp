/*
 * Keeps the coin label in step with the coin manager's balance and moves the counter on and off
 * screen in answer to events. Awake subscribes the handlers, which lean on CheckCoinCount for the
 * text, PlaySlideAnimation for the position and Pulse for the icon. They share currInScreenInfo,
 * the side last asked for, so an event asking for that same side starts no new slide.
 */
#include "game/ui/top_bar/coin_container.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/flow/game_manager.h"
#include "game/framework/events/game_constants.h"
#include "game/progression/coins/coin_manager.h"

namespace loftwing::game {

void CoinContainer::Awake() {
  using Level = GameConstants::LEVEL_EVENTS;
  using Menu = GameConstants::MENU_EVENTS;
  subscriptions_.ListenWhileEnabled(*this, Level::LEVEL_STARTED, &CoinContainer::OnLevelStarted);
  // A challenge is flown as a level, with the counter in view for its reward.
  subscriptions_.ListenWhileEnabled(*this, GameConstants::MENU_SYSTEM_EVENTS::CHALLENGE_STARTED,
                                    &CoinContainer::OnLevelStarted);
  subscriptions_.ListenWhileEnabled(*this, Menu::PLAY_COIN_CONTAINER_SLIDE,
                                    &CoinContainer::OnSlide);
  subscriptions_.ListenWhileEnabled(*this, Menu::SET_ACTIVE_COIN_CONTAINER,
                                    &CoinContainer::OnSetActive);
  subscriptions_.ListenWhileEnabled(*this, CoinManager::Events::COIN_UPDATED,
                                    &CoinContainer::OnCoinUpdated);
  // Fills the label at once, since the handlers refresh it only when an event arrives.
  CheckCoinCount();
}

void CoinContainer::CheckCoinCount() {
  engine::Text* label = textCoin.get();
  // Without a label or a coin manager the text stays as it was.
  if (label == nullptr || !CoinManager::Exists())
    return;
  label->text =
      GameManager::AbbreviateNumber(static_cast<float>(CoinManager::Instance()->GetCoinCount()));
}

engine::RectTransform* CoinContainer::ContainerRect() const {
  const engine::GameObject* slid = container.get();
  return slid != nullptr ? engine::RectTransform::Of(*slid) : nullptr;
}

void CoinContainer::PlaySlideAnimation(bool outOfScreen, float duration) {
  // The running slide is stopped first, or two tweens would pull the same x position towards
  // different ends.
  if (engine::Tween* running = slideTween_.get())
    running->Kill();
  // Set as the slide begins, not as it ends, so an event arriving halfway is compared with where
  // the counter is heading.
  currInScreenInfo = !outOfScreen;
  CheckCoinCount();
  if (engine::RectTransform* rect = ContainerRect()) {
    slideTween_ =
        &engine::tweens::AnchorPosX(*rect, outOfScreen ? outOfScreenPosX : inScreenPosX, duration);
  }
}

void CoinContainer::OnLevelStarted(const EventParam& /*param*/) {
  // OnSetActive may have switched the container off, so it is switched on again before any slide;
  // otherwise the counter would move unseen.
  if (engine::GameObject* slid = container.get(); slid != nullptr && !slid->activeSelf())
    slid->SetActive(true);
  if (!currInScreenInfo)
    PlaySlideAnimation(false, slideDuration);
}

void CoinContainer::OnSlide(const EventParam& param) {
  // paramBool true asks for the counter on screen, the opposite sense of outOfScreen, hence the
  // negation below. With currInScreenInfo false, a true event calls PlaySlideAnimation(false, ...)
  // and the tween heads for inScreenPosX.
  if (param.paramBool != currInScreenInfo)
    PlaySlideAnimation(!param.paramBool, slideDuration);
}

void CoinContainer::OnSetActive(const EventParam& param) {
  if (engine::GameObject* slid = container.get())
    slid->SetActive(param.paramBool);
}

void CoinContainer::OnCoinUpdated(const EventParam& param) {
  CheckCoinCount();
  // The text is refreshed on every update, but only those tagged as level-end coins pulse the
  // icon.
  if (param.paramStr == "level-end-coin")
    Pulse();
}

void CoinContainer::Pulse() {
  engine::GameObject* icon = coinIcon.get();
  if (icon == nullptr || !icon->activeInHierarchy())
    return;
  // Each landing restarts the pulse from rest, so quick landings never leave the icon grown.
  engine::TweenManager& tweens = engine::TweenManager::Of(runtime());
  tweens.Kill(*icon);
  icon->transform().SetLocalScale(glm::vec3(1.0f));
  // The two scales are appended, so they run one after the other: up to 1.2 in 0.12 s and back to
  // 1 in another 0.12 s, 0.24 s in all.
  engine::Sequence& pulse = tweens.NewSequence();
  pulse.Append(engine::tweens::Scale(icon->transform(), kPulseScale, kPulseSeconds)
                   .SetEase(engine::Ease::OutSine));
  pulse.Append(
      engine::tweens::Scale(icon->transform(), 1.0f, kPulseSeconds).SetEase(engine::Ease::InSine));
}

void CoinContainer::Update() {
#ifndef NDEBUG
  const engine::Input* input = runtime().GetSystem<engine::Input>();
  if (input == nullptr || !CoinManager::Exists())
    return;
  // Acting on the key's release changes the balance once per press, however long the key is held.
  if (input->GetKeyUp(engine::Key::X))
    CoinManager::Instance()->CoinAdd(kDebugCoins, "custom");
  if (input->GetKeyUp(engine::Key::V))
    CoinManager::Instance()->CoinSpend(kDebugCoins, "custom");
#endif
}

}  // namespace loftwing::game
