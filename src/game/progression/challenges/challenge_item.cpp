/*
 * Draws one challenge according to its state and runs the purchase or start behind its button.
 * SetItem picks a look, BeginLook clears the previous one, and SetAction stores what a press will
 * do and reopens the press guard. OnActionClicked then starts the matching routine, which checks
 * coins or hearts before it accepts the press. The challenge itself stays in the manager and is
 * looked up by index through Model() at each use, so state changes made here are changes to the
 * manager's data.
 */
#include "game/progression/challenges/challenge_item.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/game_constants.h"
#include "game/framework/popups/popup_manager.h"
#include "game/framework/save/save_manager.h"
#include "game/framework/ui_animation/layout_lines.h"
#include "game/framework/ui_animation/ui_animation_manager.h"
#include "game/progression/challenges/challenge_manager.h"
#include "game/progression/coins/coin_manager.h"
#include "game/progression/hearts/heart_manager.h"
#include "game/services/ads/ads_manager.h"

namespace loftwing::game {
namespace {

// An empty or vanished ref is skipped, so a template may leave out containers; SetText treats
// labels the same way.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* found = object.get())
    found->SetActive(shown);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* found = label.get())
    found->text = text;
}

}  // namespace

// The listener is added once and reads action_ at press time, so a new look changes the stored
// action and never rewires the button.
void ChallengeItem::Awake() {
  if (engine::Button* button = buttonAction.get())
    button->onClick.AddListener([this] { OnActionClicked(); });
}

// The manager and index must be stored before the level overload runs, since that one finds its
// challenge through Model().
void ChallengeItem::SetItem(ChallengeManager& manager, int index, int order, int level) {
  manager_ = &manager;
  index_ = index;
  SetOrder(order);
  SetItem(level);
}

void ChallengeItem::SetItem(int level) {
  ChallengeModel* model = Model();
  if (model == nullptr)
    return;
  switch (model->state) {
    case ChallengeState::New:
    case ChallengeState::Completed:
    case ChallengeState::Failed:
      SetUIAsEnable();
      return;
    case ChallengeState::ReachLevel:
    case ChallengeState::OnSale:
      // With levelReach 5, level number 4 leaves the state alone and level number 5 puts the
      // challenge on sale. Bought challenges take the cases above, so they never return to sale
      // here.
      if (level >= model->levelReach)
        model->state = ChallengeState::OnSale;
      SetUIAsDisable(level);
      return;
  }
}

void ChallengeItem::SetOrder(int order) {
  orderNum = order;
  SetText(orderText, std::to_string(order));
}

ChallengeModel* ChallengeItem::Model() const {
  ChallengeManager* manager = manager_.get();
  return manager != nullptr ? manager->Challenge(index_) : nullptr;
}

// Resets whatever an earlier look left behind, the button and its action included. A look that
// sets no action afterwards therefore has no button to press.
void ChallengeItem::DisableContainers() {
  for (const engine::Ref<engine::GameObject>* container :
       {&enableContainer, &infoContainer, &rewardContainer, &bestInfoContainer, &newContainer,
        &replayContainer, &disableContainer, &reachLevelContainer, &newChallengeContainer}) {
    SetShown(*container, false);
  }
  SetText(playText, "");
  if (engine::Button* button = buttonAction.get())
    button->gameObject().SetActive(false);
  SetAction(Action::None);
}

// The model is checked before anything is hidden, so an entry without a challenge keeps its
// current look.
const ChallengeModel* ChallengeItem::BeginLook(engine::Color color,
                                               const engine::Ref<engine::GameObject>& shown) {
  const ChallengeModel* model = Model();
  if (model == nullptr)
    return nullptr;
  DisableContainers();
  if (engine::Image* image = background.get())
    image->color = color;
  SetShown(shown, true);
  return model;
}

void ChallengeItem::SetUIAsDisable(int level) {
  const ChallengeModel* model = BeginLook(bgGray, disableContainer);
  if (model == nullptr)
    return;
  // For levelReach 5, level 3 shows "5" and returns with no action, so the button stays hidden;
  // level 5 goes on to show the price and offer the purchase.
  if (level < model->levelReach) {
    SetShown(reachLevelContainer, true);
    SetText(reachLevelText, std::to_string(model->levelReach));
    return;
  }
  SetShown(newChallengeContainer, true);
  SetText(newChallengeText, std::to_string(model->priceCount));
  SetAction(Action::Buy);
}

// The state also sets the price of a start: the first play of a New challenge costs no heart, a
// replay after Failed or Completed costs one.
void ChallengeItem::SetUIAsEnable() {
  const ChallengeModel* model = BeginLook(bgBlue, enableContainer);
  if (model == nullptr)
    return;
  const std::string reward = std::to_string(model->rewardCount);
  switch (model->state) {
    case ChallengeState::Failed:
      SetText(iconMain, iconFailed);
      SetShown(infoContainer, true);
      SetText(infoText, "FAILED");
      SetShown(rewardContainer, true);
      SetText(rewardText, reward);
      SetShown(replayContainer, true);
      SetAction(Action::Play, 1);
      return;
    case ChallengeState::Completed:
      SetText(iconMain, iconCompleted);
      SetShown(infoContainer, true);
      SetText(infoText, "BEST");
      SetShown(bestInfoContainer, true);
      SetText(bestInfoText, "Best Info Text");
      SetShown(replayContainer, true);
      SetAction(Action::Play, 1);
      return;
    case ChallengeState::New:
      SetText(iconMain, iconNew);
      SetShown(rewardContainer, true);
      SetText(rewardText, reward);
      SetText(playText, kPlayText);
      SetShown(newContainer, true);
      SetAction(Action::Play, 0);
      return;
    // Challenges not yet bought get no action here; SetItem sends them to SetUIAsDisable instead.
    case ChallengeState::ReachLevel:
    case ChallengeState::OnSale:
      return;
  }
}

// None only records the action and leaves the guard as it is. A real action shows the button
// again, which DisableContainers had hidden, and reopens the guard for one new press.
void ChallengeItem::SetAction(Action action, int heartCost) {
  action_ = action;
  heartCost_ = heartCost;
  if (action == Action::None)
    return;
  if (engine::Button* button = buttonAction.get())
    button->gameObject().SetActive(true);
  guard_.Open();
}

std::string ChallengeItem::LayoutName() const {
  return "challenge_" + std::to_string(orderNum);
}

void ChallengeItem::LogLayout() const {
  LogLayoutButtons({{LayoutName(), buttonAction}});
}

// canClick is false while a purchase or start is waiting; the guard also stays shut after that,
// until SetAction opens it for a new look.
void ChallengeItem::OnActionClicked() {
  if (!canClick || !guard_.open())
    return;
  if (action_ == Action::Buy) {
    StartRoutine(BuyTheChallenge());
  } else if (action_ == Action::Play) {
    StartRoutine(PlayTheChallenge(heartCost_));
  }
}

// The pulse lasts 0.2 s and both routines wait 0.21 s, so it has run its time before the entry
// changes or the start is announced.
void ChallengeItem::Pulse(engine::Ease ease) {
  if (UIAnimationManager* animation = UIAnimationManager::Instance())
    animation->AnimationScale(transform(), kPulseScale, kPulseSeconds, ease);
}

// The checks come before Accept, so a press without enough coins changes nothing and the button
// can be pressed again later.
engine::Routine ChallengeItem::BuyTheChallenge() {
  CoinManager* coins = CoinManager::Instance();
  const ChallengeModel* model = Model();
  if (coins == nullptr || model == nullptr || coins->GetCoinCount() < model->priceCount)
    co_return;
  guard_.Accept();
  canClick = false;
  Pulse(engine::Ease::OutBack);
  coins->CoinSpend(model->priceCount, "");
  co_await engine::WaitForSeconds(kActionSeconds);
  canClick = true;
  // Looked up again after the wait, because the manager or its list may have changed meanwhile and
  // the earlier pointer cannot be relied on.
  if (ChallengeModel* bought = Model()) {
    bought->state = ChallengeState::New;
    SaveProgress();
  }
  // Shows the New look, whose SetAction reopens the guard, so the same button now starts the first
  // play.
  SetUIAsEnable();
  LogLayout();
}

engine::Routine ChallengeItem::PlayTheChallenge(int heartCost) {
  HeartManager* hearts = HeartManager::Instance();
  // A missing heart manager counts as 0 hearts: a first play with cost 0 still passes, a replay
  // with cost 1 is refused. The refusal comes before Accept, so the player can press again after
  // getting a heart.
  if ((hearts != nullptr ? hearts->GetHeartCount() : 0) < heartCost) {
    if (AdsManager::Exists() && AdsManager::Instance()->RewardedAdsEnabled()) {
      if (PopupManager* popups = PopupManager::Instance())
        popups->Show(std::string(Name(PopupId::heart_get)));
    }
    co_return;
  }
  guard_.Accept();
  canClick = false;
  Pulse(engine::Ease::InBack);
  if (hearts != nullptr) {
    hearts->AddHeart(-heartCost);
    hearts->SetHeartCounter(-heartCost);
  }
  co_await engine::WaitForSeconds(kActionSeconds);
  canClick = true;
  // Listeners get the zero-based index, so entry 3 sends 2. The guard is not reopened here; that
  // waits for the next look with an action.
  EventManager::TriggerEvent(GameConstants::MENU_SYSTEM_EVENTS::CHALLENGE_PLAY_CLICKED,
                             EventParam({.paramInt = orderNum - 1}));
}

}  // namespace loftwing::game
