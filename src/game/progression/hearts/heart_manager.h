#pragma once
// The lives a challenge costs: up to totalHeartCount of them, refilled one per period of the
// "heart" timer while fewer are held. The count is the game manager's stored heart count, taken
// back at start; the label shows a second count that callers move when they choose, so a cost can
// be taken at once and shown later. The time to the next heart shows in a panel that slides in
// while the timer runs.

#include <string>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/framework/events/event_param.h"
#include "game/framework/events/event_subscription.h"
#include "game/framework/singletons/singleton_component.h"

namespace loftwing::engine {
class Text;
}

namespace loftwing::game {

class ElapsedTimeManager;
class ElapsedTimeModel;

class HeartManager : public SingletonComponent<HeartManager> {
 public:
  static constexpr const char* kTag = "HeartManager";
  static constexpr float kPanelShownY = -55.0f;
  static constexpr float kPanelSlideSeconds = 0.2f;

  void Awake() override;
  void Start() override;
  void Update() override;

  int GetHeartCount() const { return heartCounter; }
  int GetTotalHeartCount() const { return totalHeartCount; }
  // Never refuses: callers check the count first. Spending while the hearts were full starts the
  // timer towards the next heart.
  void AddHeart(int amount);
  // Moves the shown count.
  void SetHeartCounter(int amount);
  void SetHeartText(int count);
  void SetTimeRemaining(const std::string& text);
  void ShowTimeRemaining();
  void HideTimeRemaining();
  // The stored count has been handed over: refills may be granted from now on.
  void SetGameManager();

  // Set on the scene object.
  std::string elapsedTimeType = "heart";
  int totalHeartCount = 5;
  engine::Ref<engine::Text> textHeart;
  engine::Ref<engine::Text> textTimeRemaining;

  int heartCounter = 0;
  int fakeHeartCounter = 0;
  bool settedWithGameManager = false;

 private:
  // Takes the count the game manager kept from the last run, within 0..totalHeartCount.
  void RestoreFromGameManager();
  void OnElapsedTimeCompleted(const EventParam& param);
  engine::Routine ElapsedTimeCompletedEnum();
  ElapsedTimeModel* TimeModel() const;
  void ShowRemaining(const ElapsedTimeModel& model);
  void SlideTimePanel(float y, bool shown);

  engine::Ref<ElapsedTimeManager> elapsedTimeManager_;
  EventSubscriptions subscriptions_;
};

}  // namespace loftwing::game
