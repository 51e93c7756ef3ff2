#pragma once
// The prize wheel's owner: the slices (read from the wheel's data file when the manager is
// created) and the link to the "spinner" timer, whose completion is the free spin. It keeps the
// menu button's count-down and ready state. Slices the wheel cannot use leave it unusable: the
// button hides and the game plays on without the wheel.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "game/framework/events/event_param.h"
#include "game/framework/events/event_subscription.h"
#include "game/framework/singletons/singleton_component.h"
#include "game/progression/spinner/spinner_prize_model.h"

namespace loftwing::game {

class ElapsedTimeManager;
class ElapsedTimeModel;
class SpinnerButton;

class SpinnerManager : public SingletonComponent<SpinnerManager> {
 public:
  static constexpr const char* kTag = "SpinnerManager";

  void Awake() override;
  void Start() override;
  void Update() override;

  const std::vector<SpinnerPrizeModel>& GetPrizes() const { return prizeModels; }
  // The "spinner" record of the timer registry, or nullptr.
  ElapsedTimeModel* GetTimeModel() const;
  // Whether the free spin is there now.
  bool FreeSpinReady() const;
  // Takes the free spin: the timer starts a new period and the menu button stops being ready.
  void FreeUsed();
  // Slices read and a timer to decide the free spin by.
  bool Usable() const { return !prizeModels.empty() && GetTimeModel() != nullptr; }

  // Set on the scene object.
  std::string elapsedTimeType = "spinner";
  engine::Ref<SpinnerButton> mainMenuButton;
  // The data file of the slices, and how many slice labels the wheel has.
  std::string prizesPath;
  int wheelLabels = 0;

  std::vector<SpinnerPrizeModel> prizeModels;

 private:
  void LoadPrizes();
  void ShowRemaining(const ElapsedTimeModel& model);
  void OnElapsedTimeCompleted(const EventParam& param);

  engine::Ref<ElapsedTimeManager> elapsedTimeManager_;
  EventSubscriptions subscriptions_;
};

}  // namespace loftwing::game
