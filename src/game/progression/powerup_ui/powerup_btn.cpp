/*
 * Runs one powerup card, from reading its model to showing a purchase state and answering presses.
 * SetButton must come first: it binds the card to a manager and an index, builds a private state
 * machine and hooks up the click. From then on UpdateTheState picks a state from the model, the
 * coin balance and the adverts, and ChangeState enters it and redraws the card. A press goes
 * through BtnClicked to whichever state is current. Widgets are optional references, so a card
 * that lacks one skips that part of the drawing.
 */
#include "game/progression/powerup_ui/powerup_btn.h"

#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/flow/level_manager.h"
#include "game/framework/events/game_constants.h"
#include "game/progression/coins/coin_manager.h"
#include "game/progression/glider_evolve_manager.h"
#include "game/progression/powerup_manager.h"
#include "game/progression/powerup_ui/powerup_effect_text.h"
#include "game/progression/powerup_ui/powerup_upgrade_button.h"
#include "game/services/ads/ads_manager.h"

namespace loftwing::game {

using powerup_ui::PowerupDisabledForLevelState;
using powerup_ui::PowerupLockedState;
using powerup_ui::PowerupNotEnoughCoinState;
using powerup_ui::PowerupPurchasableWithCoinsState;
using powerup_ui::PowerupPurchasableWithGemsState;
using powerup_ui::PowerupPurchasableWithRWState;
using powerup_ui::PowerupStateData;
using powerup_ui::PowerupStateMachine;
using powerup_ui::PowerupStateMachineFactory;

// Records the resting scale before any press animation can change it; PlayClickAnimation both
// starts from it and returns to it.
void PowerupBtn::Awake() {
  defaultScale_ = transform().localScale();
  subscriptions_.ListenWhileEnabled(*this, GameConstants::GAMEPLAY_EVENTS::GLIDER_LAUNCHED,
                                    &PowerupBtn::OnGliderLaunched);
}

// Looks the model up by index on each call instead of keeping a pointer, so a manager that is gone
// or a list that has become too short gives null. The card's other methods rely on that null to do
// nothing.
PowerupModel* PowerupBtn::Model() const {
  PowerupManager* manager = manager_.get();
  if (manager == nullptr || index_ >= manager->models.size())
    return nullptr;
  return &manager->models[index_];
}

// Returns a reference, so the fallback used before CreateStateMachine is a static that outlives
// the call.
const std::string& PowerupBtn::CurrentStateName() const {
  static const std::string none;
  return stateMachineFactory_ != nullptr ? stateMachineFactory_->currStateName : none;
}

// The binding is stored first because Model() reads it. The theme and the state machine follow
// only if the index names a model.
void PowerupBtn::SetButton(PowerupManager& manager, std::size_t index,
                           const std::string& startingState) {
  manager_ = &manager;
  index_ = index;
  const PowerupModel* model = Model();
  if (model == nullptr)
    return;
  ApplyTheme(*model);
  CreateStateMachine();
  if (powerup_ui::PowerupState* state = stateMachineFactory_->SetCurrState(startingState))
    stateMachine_->Initialize(*state);
  // A listener id of 0 means none has been added yet. Binding the card a second time keeps the
  // first listener, which still works because BtnClicked looks up the model at press time; a
  // second listener would handle each press twice.
  if (engine::Button* button = Button.get(); button != nullptr && clickListener_ == 0)
    clickListener_ = button->onClick.AddListener([this] { BtnClicked(); });
  SetupUpgradeButtons();
}

// Uses sprites where the theme names them and flat colours otherwise. The theme's colour value
// indexes themeColors, so that array needs an entry for each theme.
void PowerupBtn::ApplyTheme(const PowerupModel& model) {
  const ContainerColor& theme = model.containerColor;
  const engine::Color color = themeColors[static_cast<std::size_t>(theme.containerColor)];
  if (engine::Image* image = icon.get(); image != nullptr && !theme.icon.empty())
    image->sprite = theme.icon;
  // The same icon string is a sprite name for the image and literal text for the glyph; a card may
  // have either widget.
  if (engine::Text* glyph = iconGlyph.get()) {
    glyph->text = theme.icon;
    glyph->color = color;
  }
  if (engine::Image* header = headerBg.get()) {
    if (theme.headerBgSprite.empty()) {
      header->color = color;
    } else {
      header->sprite = theme.headerBgSprite;
    }
  }
}

// Each state keeps a pointer to stateData_ and the machine keeps one to the factory, so these
// objects must live as long as the card uses them. A new machine has no current state until
// Initialize runs.
void PowerupBtn::CreateStateMachine() {
  stateData_ = std::make_unique<PowerupStateData>(*this);
  stateMachineFactory_ = std::make_unique<PowerupStateMachineFactory>();
  stateMachine_ = std::make_unique<PowerupStateMachine>(*stateMachineFactory_);
  PowerupStateMachineFactory::States states;
  PowerupStateData& data = *stateData_;
  states[PowerupDisabledForLevelState::kName] =
      std::make_unique<PowerupDisabledForLevelState>(data);
  states[PowerupLockedState::kName] = std::make_unique<PowerupLockedState>(data);
  states[PowerupNotEnoughCoinState::kName] = std::make_unique<PowerupNotEnoughCoinState>(data);
  states[PowerupPurchasableWithCoinsState::kName] =
      std::make_unique<PowerupPurchasableWithCoinsState>(data);
  states[PowerupPurchasableWithGemsState::kName] =
      std::make_unique<PowerupPurchasableWithGemsState>(data);
  states[PowerupPurchasableWithRWState::kName] =
      std::make_unique<PowerupPurchasableWithRWState>(data);
  // States are found by these names, so any state UpdateTheState can choose has to be registered
  // here.
  stateMachineFactory_->AddStates(std::move(states));
}

// The first matching rule wins: locked, disabled for the level, affordable with coins, and only
// then the alternatives. With a price of 100, a balance of 80 and a rewarded advert ready, the
// card offers the advert if boughtWithCoinAtLeastOnce is set, and otherwise shows that coins are
// short.
void PowerupBtn::UpdateTheState() {
  const PowerupModel* model = Model();
  if (model == nullptr)
    return;
  // Without a coin manager the balance counts as 0, so a powerup with a positive price is not
  // affordable.
  const CoinAmount balance = CoinManager::Exists() ? CoinManager::Instance()->GetCoinCount() : 0;
  const AdsManager* ads = AdsManager::Exists() ? AdsManager::Instance() : nullptr;
  // This default also covers the last case, where an advert would be allowed but none is enabled
  // and ready.
  const char* state = PowerupNotEnoughCoinState::kName;
  if (!model->unlocked) {
    state = PowerupLockedState::kName;
  } else if (model->disabledForLevel) {
    state = PowerupDisabledForLevelState::kName;
  } else if (balance >= model->priceInCoins) {
    state = PowerupPurchasableWithCoinsState::kName;
  } else if (!boughtWithCoinAtLeastOnce) {
    state = PowerupNotEnoughCoinState::kName;
  } else if (model->priceInCoins <= 1) {
    state = PowerupPurchasableWithGemsState::kName;
  } else if (ads != nullptr && ads->RewardedAdsEnabled() && ads->IsRewardedAdReady()) {
    state = PowerupPurchasableWithRWState::kName;
  }
  ChangeState(state, true);
}

// Compares names before SetCurrState, which overwrites the current one. A card already in the
// wanted state is not entered again, but it is still redrawn because its price or level may have
// changed.
void PowerupBtn::ChangeState(const std::string& stateName, bool forceReset) {
  if (stateMachineFactory_ != nullptr && stateName != stateMachineFactory_->currStateName) {
    if (powerup_ui::PowerupState* state = stateMachineFactory_->SetCurrState(stateName))
      stateMachine_->ChangeState(*state, forceReset);
  }
  UpdateUI();
}

void PowerupBtn::UpdateUI() {
  const PowerupModel* model = Model();
  if (model == nullptr)
    return;
  if (engine::Text* label = nameText.get())
    label->text = model->title;
  if (engine::Text* label = levelText.get())
    label->text = std::to_string(model->level);
  // Only the first active buy control gets its price refreshed, so the state change that selects
  // the control has to come before this.
  for (const engine::Ref<PowerupUpgradeButton>& ref : upgradeButtons) {
    PowerupUpgradeButton* upgrade = ref.get();
    if (upgrade != nullptr && upgrade->gameObject().activeSelf()) {
      upgrade->RefreshPrice(model);
      break;
    }
  }
  UpdateStageBoxes(*model);
  if (engine::Text* next = nextText.get()) {
    GliderEvolveManager* gliders =
        GliderEvolveManager::Exists() ? GliderEvolveManager::Instance() : nullptr;
    next->text =
        NextPurchaseText(*model, gliders != nullptr ? gliders->GetCurrentLevelData() : nullptr);
  }
  if (engine::Text* info = infoTxt.get()) {
    // The multiplier label belongs to income alone; on other cards its object is switched off.
    const bool income = model->type == PowerupType::Income;
    info->gameObject().SetActive(income);
    if (income) {
      const LevelManager* levels = LevelManager::Exists() ? LevelManager::Instance() : nullptr;
      // The index counts from 0 and the multiplier takes a level number from 1, which is also the
      // fallback without a level manager.
      const int number = levels != nullptr ? levels->totalLevelIndex + 1 : 1;
      char text[48];
      std::snprintf(text, sizeof text, "%.1fx",
                    static_cast<double>(PowerupManager::GetIncomeMultiplier(*model, number)));
      info->text = text;
    }
  }
}

// Works out the index of the last lit box, so the first box is already lit at the start of a
// stage. With 5 upgrades per stage, a counting level of 7 gives 6 % 5 = 1 and lights boxes 0 and
// 1; level 5 lights all five, and level 6 is back to one.
void PowerupBtn::UpdateStageBoxes(const PowerupModel& model) {
  const int lit = (model.CountingLevel() - 1) % PowerupModel::kUpgradesPerStage;
  const ContainerColor& theme = model.containerColor;
  for (std::size_t j = 0; j < stageBoxes.size(); ++j) {
    engine::Image* box = stageBoxes[j].get();
    if (box == nullptr)
      continue;
    const bool active = static_cast<int>(j) <= lit;
    const std::string& sprite = active ? theme.activeStageSprite : theme.defaultStageSprite;
    if (sprite.empty()) {
      box->color =
          active ? themeColors[static_cast<std::size_t>(theme.containerColor)] : defaultStageColor;
    } else {
      box->sprite = sprite;
    }
  }
}

// Turns on the controls of the given type and turns the others off. A control without a model is
// left as it is, since its type is unknown.
void PowerupBtn::SetActiveUpgradeButton(UpgradeButtonType type) {
  for (const engine::Ref<PowerupUpgradeButton>& ref : upgradeButtons) {
    PowerupUpgradeButton* upgrade = ref.get();
    if (upgrade != nullptr && upgrade->Model() != nullptr)
      upgrade->gameObject().SetActive(upgrade->Model()->type == type);
  }
}

void PowerupBtn::SetupUpgradeButtons() {
  const PowerupModel* model = Model();
  if (model == nullptr)
    return;
  for (const engine::Ref<PowerupUpgradeButton>& ref : upgradeButtons) {
    if (PowerupUpgradeButton* upgrade = ref.get())
      upgrade->Setup(*model);
  }
}

void PowerupBtn::SetInteractable(bool interactable) {
  if (engine::Button* button = Button.get())
    button->SetInteractable(interactable);
}

// Presses are dropped while an advert is pending, so one offer cannot start another. The animation
// plays before the state acts, even if that state's OnClick does nothing.
void PowerupBtn::BtnClicked() {
  const PowerupModel* model = Model();
  if (model == nullptr || !model->unlocked || advertPending)
    return;
  PlayClickAnimation();
  if (stateMachine_ != nullptr && stateMachine_->CurrState != nullptr)
    stateMachine_->CurrState->OnClick();
}

void PowerupBtn::PlayClickAnimation() {
  // A press during the animation would otherwise leave the card partly shrunk, so the old sequence
  // is stopped and the scale restored first.
  if (engine::Tween* running = clickAnimSeq_.get(); running != nullptr && running->playing()) {
    running->Kill();
    transform().SetLocalScale(defaultScale_);
  }
  engine::Sequence& click = engine::TweenManager::Of(runtime()).NewSequence();
  // Shrinks to 0.75 of the resting scale in 0.05 s, then grows back in another 0.05 s.
  click.Append(engine::tweens::Scale(transform(), defaultScale_ * kClickScale, kClickHalfSeconds));
  click.Append(engine::tweens::Scale(transform(), defaultScale_, kClickHalfSeconds));
  clickAnimSeq_ = &click;
}

// After a launch the advert offer is closed again until the flag is next set. The visible state
// changes only at the next UpdateTheState.
void PowerupBtn::OnGliderLaunched(const EventParam& /*param*/) {
  boughtWithCoinAtLeastOnce = false;
}

}  // namespace loftwing::game
