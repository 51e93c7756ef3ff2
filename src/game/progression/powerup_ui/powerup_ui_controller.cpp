/*
 * Builds the row of powerup cards, slides it in and out of view and keeps the cards in step with
 * the game. Awake connects the events, and Start parks the bar below its resting place and creates
 * the cards. A purchase event only raises the powerup through the manager; the cards are
 * re-evaluated by the handlers for powerup, coin and level changes, all of which end in BtnCheck.
 * One slide runs at a time, and shown_ tells which way the bar last went.
 */
#include "game/progression/powerup_ui/powerup_ui_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/templates.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_tweens.h"
#include "game/flow/level_manager.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/game_constants.h"
#include "game/framework/ui_animation/layout_lines.h"
#include "game/progression/coins/coin_manager.h"
#include "game/progression/powerup_manager.h"
#include "game/progression/powerup_ui/powerup_btn.h"

namespace loftwing::game {

// Events may arrive before Start has built anything. The handlers allow for that: the manager
// reference is checked and an empty card list is simply walked over.
void PowerupUIController::Awake() {
  using Level = GameConstants::LEVEL_EVENTS;
  using Play = GameConstants::GAMEPLAY_EVENTS;
  using Self = PowerupUIController;
  subscriptions_.ListenWhileEnabled(*this, PowerupManager::Events::POWERUP_SET,
                                    &Self::OnPowerupSet);
  subscriptions_.ListenWhileEnabled(*this, PowerupManager::Events::POWERUP_BOUGHT,
                                    &Self::OnPowerupBought);
  for (const char* shows :
       {Level::LEVEL_STARTED, GameConstants::MENU_SYSTEM_EVENTS::CHALLENGE_STARTED,
        Level::LEVEL_PLAY_ON, Play::EDIT_MODE})
    subscriptions_.ListenWhileEnabled(*this, shows, &Self::ShowBar);
  for (const char* hides : {Level::LEVEL_COMPLETED, Level::LEVEL_FAILED, Play::LAUNCH_MODE})
    subscriptions_.ListenWhileEnabled(*this, hides, &Self::HideBar);
  subscriptions_.ListenWhileEnabled(*this, Level::LEVEL_UPDATED, &Self::OnLevelUpdated);
  subscriptions_.ListenWhileEnabled(*this, CoinManager::Events::COIN_UPDATED, &Self::CoinUpdated);
}

void PowerupUIController::Start() {
  // Places the bar one full height down, the same spot HideTheBar slides to, so the first
  // ShowTheBar has a slide to make.
  if (engine::RectTransform* rect = RectT())
    rect->SetAnchoredPosition({rect->anchoredPosition().x, -rect->rect().height()});
  CreatePowerupButtons();
}

engine::RectTransform* PowerupUIController::RectT() const {
  return engine::RectTransform::Of(gameObject());
}

// Can be run again: old references and the container's children go first, then a card is made for
// each model. The models are brought to the current level before BtnCheck, because the cards
// choose their states from them.
void PowerupUIController::CreatePowerupButtons() {
  powerupManager_ = PowerupManager::Instance();
  levelManager_ = LevelManager::Instance();
  PowerupManager* manager = powerupManager_.get();
  if (manager == nullptr)
    return;
  powerupBtns_.clear();
  engine::GameObject* container = UIContainer.get();
  if (container != nullptr) {
    for (engine::Transform* child : container->transform().children())
      runtime().Destroy(child->gameObject());
  }
  for (std::size_t i = 0; i < manager->models.size(); ++i) {
    engine::GameObject* made = runtime().templates().Instantiate(
        buttonTemplate, container != nullptr ? &container->transform() : nullptr);
    PowerupBtn* button = made != nullptr ? made->GetComponent<PowerupBtn>() : nullptr;
    // A template that yields no card is skipped, so the list of cards can be shorter than the list
    // of models. Each card therefore gets the model's index, not its own place in the row.
    if (button == nullptr)
      continue;
    // Locked is only a starting state; the BtnCheck at the end replaces it where the model allows.
    button->SetButton(*manager, i, powerup_ui::PowerupLockedState::kName);
    powerupBtns_.emplace_back(*button);
  }
  if (const LevelManager* levels = levelManager_.get())
    manager->UpdatePowerupModelsForLevel(levels->levelIndex + 1);
  // Listeners hear this once all cards exist, but before their purchase states have been worked
  // out.
  EventManager::TriggerEvent(PowerupManager::Events::POWERUP_BUTTONS_CREATED, EventParam());
  BtnCheck();
}

void PowerupUIController::BtnCheck() {
  for (const engine::Ref<PowerupBtn>& ref : powerupBtns_) {
    if (PowerupBtn* button = ref.get())
      button->UpdateTheState();
  }
}

void PowerupUIController::ShowBar(const EventParam& /*param*/) {
  ShowTheBar(kSlideSeconds, engine::Ease::OutBack);
}

void PowerupUIController::HideBar(const EventParam& /*param*/) {
  HideTheBar(kSlideSeconds, engine::Ease::InBack);
}

float PowerupUIController::ShowTheBar(float duration, engine::Ease ease) {
  const glm::vec2 screen = engine::UiSystem::Of(runtime()).screenSize();
  // A 1080 by 2400 screen has a ratio of about 2.22 and gets the raised position; 1080 by 1920, at
  // about 1.78, gets 0. The width test prevents a division by zero.
  const float target = screen.x > 0.0f && screen.y / screen.x >= 2.0f ? kTallScreenY : 0.0f;
  engine::RectTransform* rect = RectT();
  if (rect == nullptr)
    return target;
  // Stops the earlier slide, so that two tweens do not pull the same position in different
  // directions.
  if (engine::Tween* running = slide_.get())
    running->Kill();
  shown_ = true;
  engine::Ref<PowerupUIController> self(this);
  // The callback holds a reference it can check, not a bare pointer, since the slide may finish
  // after the controller is gone. Testing shown_ as well avoids logging positions for a bar that
  // has been sent away again.
  slide_ = &engine::tweens::AnchorPosY(*rect, target, duration).SetEase(ease).OnComplete([self] {
    if (PowerupUIController* bar = self.get(); bar != nullptr && bar->shown_)
      bar->LogLayout();
  });
  return target;
}

// Slides down from wherever the bar is at that moment, even halfway up. shown_ becomes false at
// the start of the slide, not at its end.
void PowerupUIController::HideTheBar(float duration, engine::Ease ease) {
  engine::RectTransform* rect = RectT();
  if (rect == nullptr)
    return;
  if (engine::Tween* running = slide_.get())
    running->Kill();
  shown_ = false;
  slide_ = &engine::tweens::AnchorPosY(*rect, -rect->rect().height(), duration).SetEase(ease);
}

// Cards that are gone or have no model are left out, because the logged name comes from the
// model's type.
void PowerupUIController::LogLayout() {
  std::vector<LayoutButton> buttons;
  for (const engine::Ref<PowerupBtn>& ref : powerupBtns_) {
    const PowerupBtn* button = ref.get();
    const PowerupModel* model = button != nullptr ? button->Model() : nullptr;
    if (model != nullptr)
      buttons.push_back({"powerup_" + std::string(Name(model->type)), button->Button});
  }
  LogLayoutButtons(buttons);
}

void PowerupUIController::OnPowerupBought(const EventParam& param) {
  PowerupManager* manager = powerupManager_.get();
  // The event carries a general model pointer; if it is null or some other kind of model, the cast
  // gives null and the event is ignored.
  auto* model = dynamic_cast<PowerupModel*>(param.model);
  if (manager == nullptr || model == nullptr)
    return;
  manager->PurchaseStep(*model);
}

void PowerupUIController::OnPowerupSet(const EventParam& /*param*/) {
  BtnCheck();
}

// A new balance can change what any card offers, so all of them are checked; each reads the
// balance itself, not the event's parameter.
void PowerupUIController::CoinUpdated(const EventParam& /*param*/) {
  BtnCheck();
}

// The order matters: values are reset, then the models are updated for the new level, and only
// then do the cards read them. The index counts from 0, so level index 4 is passed on as 5.
void PowerupUIController::OnLevelUpdated(const EventParam& /*param*/) {
  if (PowerupManager* manager = powerupManager_.get()) {
    manager->ResetPowerupValuesForNewLevel();
    if (const LevelManager* levels = levelManager_.get())
      manager->UpdatePowerupModelsForLevel(levels->levelIndex + 1);
  }
  BtnCheck();
}

}  // namespace loftwing::game
