/*
 * Keeps two heart counts: heartCounter, mirrored into the game manager, and fakeHeartCounter, the
 * one on the label, which SetHeartCounter moves separately. While the timer runs, Update prints
 * its remaining time. When it completes, an event starts a routine that adds a heart to both
 * counts, then restarts the timer or, at the most, slides its panel away. That routine waits until
 * the stored count has been restored.
 */
#include "game/progression/hearts/heart_manager.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/flow/game_manager.h"
#include "game/framework/events/game_constants.h"
#include "game/framework/log/logger.h"
#include "game/progression/timers/elapsed_time_manager.h"

namespace loftwing::game {

void HeartManager::Awake() {
  SingletonComponent<HeartManager>::Awake();
  subscriptions_.ListenWhileEnabled(*this, GameConstants::GameEvents::ELAPSED_TIME_COMPLETED,
                                    &HeartManager::OnElapsedTimeCompleted);
}

void HeartManager::Start() {
  // Comes first because the choice of timer state below depends on the restored count.
  RestoreFromGameManager();
  elapsedTimeManager_ = ElapsedTimeManager::Instance();
  ElapsedTimeModel* model = TimeModel();
  if (model == nullptr)
    return;
  if (heartCounter >= totalHeartCount) {
    // With full hearts the timer rests: Update stops printing, and the next loss in AddHeart finds
    // it completed and starts it.
    model->timeCompleted = true;
    HideTimeRemaining();
  } else if (!model->timeCompleted) {
    ShowRemaining(*model);
  } else {
    // Fewer hearts than the most with a resting timer (the most was raised by an update): count
    // towards the next one, or they would never refill.
    elapsedTimeManager_->ResetTime(elapsedTimeType);
    ShowTimeRemaining();
  }
}

void HeartManager::RestoreFromGameManager() {
  if (!GameManager::Exists()) {
    Logger::LogWarning(kTag, "No game manager to take the heart count from");
    return;
  }
  GameManager& game = *GameManager::Instance();
  // std::clamp needs its low bound not above its high one, hence the inner max for a negative
  // total. With a most of 5, a stored 8 becomes 5 and a stored -2 becomes 0.
  const int stored = std::clamp(game.NumHeart, 0, std::max(totalHeartCount, 0));
  if (stored != game.NumHeart) {
    Logger::LogWarning(kTag, "The stored heart count " + std::to_string(game.NumHeart) +
                                 " lies outside 0.." + std::to_string(totalHeartCount) +
                                 "; taking " + std::to_string(stored));
    game.NumHeart = stored;
  }
  heartCounter = stored;
  fakeHeartCounter = stored;
  SetHeartText(fakeHeartCounter);
  // Last, once both counts are set, because it releases the routine waiting in
  // ElapsedTimeCompletedEnum; the early return above does not.
  SetGameManager();
}

void HeartManager::Update() {
  const ElapsedTimeModel* model = TimeModel();
  if (model != nullptr && !model->timeCompleted)
    ShowRemaining(*model);
}

ElapsedTimeModel* HeartManager::TimeModel() const {
  ElapsedTimeManager* timers = elapsedTimeManager_.get();
  return timers != nullptr ? timers->GetModel(elapsedTimeType) : nullptr;
}

void HeartManager::ShowRemaining(const ElapsedTimeModel& model) {
  SetTimeRemaining(ElapsedTimeManager::SecondToMinute(model.remainingTime) + ":" +
                   ElapsedTimeManager::SecondToSecond(model.remainingTime));
}

// Changes the real count and its stored copy but not the label, which follows through
// fakeHeartCounter.
void HeartManager::AddHeart(int amount) {
  heartCounter += amount;
  if (GameManager::Exists())
    GameManager::Instance()->NumHeart = heartCounter;
  ElapsedTimeModel* model = TimeModel();
  // Only a loss with the timer at rest starts it; a further loss while it runs keeps the time
  // already counted.
  if (amount < 0 && model != nullptr && model->timeCompleted) {
    elapsedTimeManager_->ResetTime(elapsedTimeType);
    ShowTimeRemaining();
  }
}

// The amount is a change, not a new count: with 3 shown, -1 shows 2.
void HeartManager::SetHeartCounter(int amount) {
  fakeHeartCounter += amount;
  SetHeartText(fakeHeartCounter);
}

void HeartManager::SetHeartText(int count) {
  if (engine::Text* label = textHeart.get())
    label->text = std::to_string(count);
}

void HeartManager::SetTimeRemaining(const std::string& text) {
  if (engine::Text* label = textTimeRemaining.get())
    label->text = text;
}

void HeartManager::ShowTimeRemaining() {
  SlideTimePanel(kPanelShownY, true);
}

void HeartManager::HideTimeRemaining() {
  SlideTimePanel(0.0f, false);
}

void HeartManager::SlideTimePanel(float y, bool shown) {
  engine::Text* label = textTimeRemaining.get();
  // The label's parent is what slides, so without a label, a parent or a rect transform on it
  // nothing moves.
  engine::Transform* parent = label != nullptr ? label->transform().parent() : nullptr;
  engine::RectTransform* panel =
      parent != nullptr ? engine::RectTransform::Of(parent->gameObject()) : nullptr;
  if (panel == nullptr)
    return;
  engine::tweens::AnchorPosY(*panel, y, kPanelSlideSeconds)
      .SetEase(shown ? engine::Ease::OutBack : engine::Ease::InBack);
}

void HeartManager::SetGameManager() {
  settedWithGameManager = true;
}

void HeartManager::OnElapsedTimeCompleted(const EventParam& param) {
  // The event names its timer in paramStr, and other timers' completions are ignored.
  if (param.paramStr == elapsedTimeType)
    StartRoutine(ElapsedTimeCompletedEnum());
}

engine::Routine HeartManager::ElapsedTimeCompletedEnum() {
  co_await engine::WaitUntil([this] { return settedWithGameManager; });
  // Checked after the wait, when the restored count is known: at 5 of 5, 6 exceeds 5, so no heart
  // is added and the timer is not restarted.
  if (heartCounter + 1 > totalHeartCount)
    co_return;
  AddHeart(1);
  fakeHeartCounter += 1;
  SetHeartText(fakeHeartCounter);
  if (heartCounter >= totalHeartCount) {
    HideTimeRemaining();
  } else if (elapsedTimeManager_) {
    // AddHeart restarts the timer only for losses, so after a gain the next countdown is started
    // here.
    elapsedTimeManager_->ResetTime(elapsedTimeType);
  }
}

}  // namespace loftwing::game
