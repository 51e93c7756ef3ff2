/*
 * Flies a row of child coins from the next-level button to a target and parks them again. Start
 * gathers the coins into coins_ and hides them; a press shows them, lets the animator spread them,
 * then launches one move tween per coin from the SendCoins routine. A landing hides its coin and
 * puts it back at the local origin, while the start of a level or challenge recalls coins still on
 * their way.
 */
#include "game/progression/rewards/coin_animation_finish.h"

#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/game_constants.h"

namespace loftwing::game {
namespace {

// Switches the graphics and not the object, so a hidden coin stays active and can still be moved.
void SetShown(engine::Transform& coin, bool shown) {
  std::vector<engine::Graphic*> images;
  coin.gameObject().GetComponentsInChildren(images, true);
  for (engine::Graphic* image : images)
    image->setEnabled(shown);
}

}  // namespace

void CoinAnimationFinish::Awake() {
  for (const char* start : {GameConstants::LEVEL_EVENTS::LEVEL_STARTED,
                            GameConstants::MENU_SYSTEM_EVENTS::CHALLENGE_STARTED})
    subscriptions_.ListenWhileEnabled(*this, start, &CoinAnimationFinish::OnLevelStarted);
}

void CoinAnimationFinish::Start() {
  coins_.clear();
  coins_.push_back(&transform());
  for (engine::Transform* child : transform().children()) {
    coins_.push_back(child);
    SetShown(*child, false);
  }
  SetAnimatorEnabled(false);
  ReturnToButton();
  if (engine::Button* button = nextLevelButton.get())
    button->onClick.AddListener([this] { OnNextClicked(); });
}

void CoinAnimationFinish::SetAnimatorEnabled(bool enabled) {
  if (engine::Animator* played = animator.get())
    played->setEnabled(enabled);
}

void CoinAnimationFinish::OnNextClicked() {
  SetAnimatorEnabled(true);
  // A second press drops the routine of the first, so two routines never launch the same coins
  // side by side.
  StopAllRoutines();
  StartRoutine(SendCoins());
}

void CoinAnimationFinish::SendCoinsUp() {
  OnNextClicked();
}

engine::Routine CoinAnimationFinish::SendCoins() {
  for (engine::Transform* child : transform().children()) {
    SetShown(*child, true);
    child->SetLocalPosition(glm::vec3(0.0f));
  }
  co_await engine::WaitForSeconds(kSpreadSeconds);
  // The animator goes off before the first tween, so the two do not both drive the coins'
  // positions.
  SetAnimatorEnabled(false);
  // Starts at 1 to leave out this object's own transform. With ten coins the last one leaves 0.1 +
  // 10 * 0.02 = 0.3 seconds after the press and lands at about 0.7.
  for (std::size_t i = 1; i < coins_.size(); ++i) {
    co_await engine::WaitForSeconds(kCoinInterval);
    // Read again after each wait, because the target can disappear during one.
    const engine::GameObject* target = CoinTarget.get();
    if (target == nullptr)
      co_return;
    engine::Transform* coin = coins_[i];
    engine::tweens::Move(*coin, target->transform().position(), kFlightSeconds).OnComplete([coin] {
      SetShown(*coin, false);
      coin->SetLocalPosition(glm::vec3(0.0f));
    });
  }
}

void CoinAnimationFinish::OnLevelStarted(const EventParam& /*param*/) {
  ReturnToButton();
}

void CoinAnimationFinish::ReturnToButton() {
  if (const engine::Button* button = nextLevelButton.get())
    transform().SetPosition(button->transform().position());
  for (std::size_t i = 1; i < coins_.size(); ++i) {
    // The tween is killed before the coin is moved, or it would pull the coin back onto its path.
    engine::TweenManager::Of(runtime()).Kill(coins_[i]->gameObject());
    coins_[i]->SetLocalPosition(glm::vec3(0.0f));
  }
}

void CoinAnimationFinish::Update() {
#ifndef NDEBUG
  const engine::Input* input = runtime().GetSystem<engine::Input>();
  if (input != nullptr && input->GetKeyDown(engine::Key::N))
    EventManager::TriggerEvent(GameConstants::LEVEL_EVENTS::LEVEL_COMPLETED, EventParam());
#endif
}

}  // namespace loftwing::game
