/*
 * Turns the records passed to a showing into instantiated reward lines, and one button press into
 * coin flights. OnShowing rebuilds the models and lines from scratch, then opens the press guard.
 * CollectRewards consults that guard and starts the routine that launches a flight for each line
 * with a live target and an icon, waits, and hides the popup. The flights run on RewardManager, so
 * closing the popup does not cut them short.
 */
#include "game/progression/rewards/reward_popup.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/flow/level_manager.h"
#include "game/framework/ui_animation/layout_lines.h"
#include "game/progression/rewards/reward_item.h"
#include "game/progression/rewards/reward_manager.h"

namespace loftwing::game {

void RewardPopup::OnShowing(const PopupData& inData) {
  for (const engine::Ref<RewardItem>& item : items) {
    if (RewardItem* line = item.get())
      runtime().Destroy(line->gameObject());
  }
  items.clear();
  // The listeners are added on the first showing alone; adding them every time would make one
  // press call CollectRewards repeatedly.
  if (firstTime_) {
    firstTime_ = false;
    levelManager_ = LevelManager::Instance();
    if (engine::Button* claim = buttonClaim.get())
      claim->onClick.AddListener([this] { CollectRewards(1); });
    if (engine::Button* ads = buttonAds.get()) {
      if (enable_Ads) {
        ads->onClick.AddListener([this] { CollectRewards(2); });
      } else {
        ads->gameObject().SetActive(false);
      }
    }
  }
  if (const LevelManager* levels = levelManager_.get())
    levelIndex = levels->currLevelIndex;
  if (engine::Text* title = titleTxt.get())
    title->text = "LEVEL " + std::to_string(levelIndex + 1) + " COMPLETED!";

  models.clear();
  for (const std::any& element : inData) {
    // The pointer form of any_cast gives null for an element of another type, so such elements are
    // skipped without an exception.
    if (const auto* model = std::any_cast<RewardModel>(&element))
      models.push_back(*model);
  }
  engine::GameObject* container = rewardItemsContainer.get();
  for (const RewardModel& model : models) {
    engine::GameObject* made = runtime().templates().Instantiate(
        rewardItemTemplate, container != nullptr ? &container->transform() : nullptr);
    RewardItem* line = made != nullptr ? made->GetComponent<RewardItem>() : nullptr;
    if (line == nullptr)
      continue;
    line->SetModel(model);
    items.emplace_back(*line);
  }
  guard_.Open();
  StartRoutine(LogLayoutWhenShown(*this, {{"buttonClaim", buttonClaim}, {"buttonAds", buttonAds}}));
}

void RewardPopup::CollectRewards(int multiplier) {
  // The state is tested first, so a press during the hide animation never reaches the guard.
  if (state() == State::Hidding || state() == State::Hidden || !guard_.Accept())
    return;
  StartRoutine(CollectRewardsAnim(multiplier));
}

engine::Routine RewardPopup::CollectRewardsAnim(int multiplier) {
  const int showing = guard_.showing();
  if (RewardManager* rewards = RewardManager::Instance()) {
    for (const engine::Ref<RewardItem>& item : items) {
      const RewardItem* line = item.get();
      if (line == nullptr || !line->model.hasTarget)
        continue;
      const engine::GameObject* target = line->model.targetTransform.get();
      const engine::Image* icon = line->GetIcon();
      if (target == nullptr || icon == nullptr)
        continue;
      // The multiplier applies per line: a count of 50 collected with the second button asks for a
      // flight of 100.
      rewards->PlayRewardCoinAnim(icon->transform().position(), target->transform().position(),
                                  CoinProduct(line->model.count, multiplier));
    }
  }
  co_await engine::WaitForSeconds(animDuration - 0.1f);
  if (showing != guard_.showing())
    co_return;  // shown again meanwhile: that showing closes itself
  Hide(true);
  engine::Log::Info("Hide Reward Popup...");
}

}  // namespace loftwing::game
