/*
 * Ties the wheel's slices and its timer to the menu button. Awake reads the slices, Start picks
 * the button's first state, Update rewrites the count-down while the timer runs, and the timer's
 * completed event makes the button ready. FreeUsed resets the timer and goes back to the
 * count-down. When the slices cannot be read the list stays empty, which makes Usable() false:
 * Start then hides the button and completed events are ignored.
 */
#include "game/progression/spinner/spinner_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "game/framework/events/game_constants.h"
#include "game/framework/log/logger.h"
#include "game/framework/ui_animation/layout_lines.h"
#include "game/progression/spinner/spinner_button.h"
#include "game/progression/spinner/spinner_prizes_json.h"
#include "game/progression/timers/elapsed_time_manager.h"

namespace loftwing::game {

void SpinnerManager::Awake() {
  SingletonComponent<SpinnerManager>::Awake();
  subscriptions_.ListenWhileEnabled(*this, GameConstants::GameEvents::ELAPSED_TIME_COMPLETED,
                                    &SpinnerManager::OnElapsedTimeCompleted);
  LoadPrizes();
}

// `prizeModels` is replaced only after the whole file has parsed; each early return leaves it
// untouched.
void SpinnerManager::LoadPrizes() {
  if (prizesPath.empty())
    return;
  engine::Result<std::string> text = runtime().resources().LoadText(prizesPath);
  if (!text) {
    Logger::LogError(kTag, "The wheel is off: " + text.error());
    return;
  }
  engine::Result<std::vector<SpinnerPrizeModel>> slices =
      ParseSpinnerPrizes(text.value(), prizesPath, wheelLabels);
  if (!slices) {
    Logger::LogError(kTag, "The wheel is off: " + slices.error());
    return;
  }
  prizeModels = std::move(slices).value();
}

void SpinnerManager::Start() {
  // Until this is set GetTimeModel() returns nullptr, so Usable() and FreeSpinReady() are both
  // false before Start.
  elapsedTimeManager_ = ElapsedTimeManager::Instance();
  SpinnerButton* button = mainMenuButton.get();
  if (button == nullptr) {
    engine::Log::Error("Assign MainMenu Spinner button!");
    return;
  }
  if (!Usable()) {
    button->gameObject().SetActive(false);
    return;
  }
  if (FreeSpinReady()) {
    button->SetAsReady();
  } else {
    button->ResetReady();
    // Usable() has just shown that the timer record exists, so the pointer is not null here.
    // ResetReady clears the text, so the count-down has to be written after it.
    ShowRemaining(*GetTimeModel());
  }
  LogLayoutButtons({{"spinnerButton", button->spinnerButton}});
}

void SpinnerManager::Update() {
  const ElapsedTimeModel* model = GetTimeModel();
  // A completed timer is skipped, or the count-down would overwrite the ready text on the next
  // frame.
  if (model != nullptr && !model->timeCompleted && mainMenuButton)
    ShowRemaining(*model);
}

ElapsedTimeModel* SpinnerManager::GetTimeModel() const {
  ElapsedTimeManager* timers = elapsedTimeManager_.get();
  return timers != nullptr ? timers->GetModel(elapsedTimeType) : nullptr;
}

bool SpinnerManager::FreeSpinReady() const {
  const ElapsedTimeModel* model = GetTimeModel();
  return model != nullptr && model->timeCompleted;
}

void SpinnerManager::FreeUsed() {
  // Reset first, so that the remaining time shown below is read from the timer after its reset.
  if (ElapsedTimeManager* timers = elapsedTimeManager_.get())
    timers->ResetTime(elapsedTimeType);
  if (SpinnerButton* button = mainMenuButton.get()) {
    button->ResetReady();
    if (const ElapsedTimeModel* model = GetTimeModel())
      ShowRemaining(*model);
  }
}

void SpinnerManager::ShowRemaining(const ElapsedTimeModel& model) {
  if (SpinnerButton* button = mainMenuButton.get())
    button->SetTimeRemaining(ElapsedTimeManager::SecondToHours(model.remainingTime) + ":" +
                             ElapsedTimeManager::SecondToMinute(model.remainingTime) + ":" +
                             ElapsedTimeManager::SecondToSecond(model.remainingTime));
}

void SpinnerManager::OnElapsedTimeCompleted(const EventParam& param) {
  // The event names its timer in paramStr; the completion of another timer must not make this
  // button ready.
  if (param.paramStr.value_or("") != elapsedTimeType || !Usable())
    return;
  if (SpinnerButton* button = mainMenuButton.get())
    button->SetAsReady();
}

}  // namespace loftwing::game
