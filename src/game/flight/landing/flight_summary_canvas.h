#pragma once
// The short animated summary after a crash: the distance flown counts up during the flight; once
// the flag has swung into place the income multiplier dips in and slides onto the distance, both
// give way to the coin reward, and the level is declared failed so the level-end popups can pay
// out. The whole chain belongs to the canvas: it dies with its level screen, and a play-on puts it
// back to waiting for the next launch.

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/fwd.h"
#include "game/framework/events/event_param.h"
#include "game/framework/events/event_subscription.h"

namespace loftwing::engine {
class CanvasGroup;
class Text;
}  // namespace loftwing::engine

namespace loftwing::game {

class GameStatsManager;
class GliderController;
class PowerupManager;

class FlightSummaryCanvas : public engine::Component {
 public:
  static constexpr float kIncomeDelay = 1.0f;
  static constexpr float kIncomeFade = 0.3f;
  static constexpr float kIncomeDip = 50.0f;
  static constexpr float kIncomeDipTime = 0.2f;
  static constexpr float kIncomeSlideTime = 0.4f;
  static constexpr float kIncomeSlideScale = 0.5f;
  static constexpr float kRewardShowTime = 0.5f;

  // "1.5x": one decimal; from a thousand on in the game's short form ("1.23Kx").
  static std::string IncomeText(double multiplier);
  // Multiplier times distance, to the nearest coin (halves to even), saturating at the largest
  // amount instead of overflowing.
  static std::int64_t RewardFor(double multiplier, int distance);

  void Awake() override;
  void Update() override;

  // The Income upgrade's coins per metre on the level being played (1 without the upgrade).
  double GetIncomeMultiplier() const;
  std::int64_t CalculateRewardAmount() const;
  void ShowCanvasGroup(engine::CanvasGroup& group);
  void HideCanvasGroup(engine::CanvasGroup& group);
  void HideAll();

  // Set with the scene.
  engine::Ref<engine::CanvasGroup> distanceGroup;
  engine::Ref<engine::CanvasGroup> incomeGroup;
  engine::Ref<engine::CanvasGroup> rewardGroup;
  engine::Ref<engine::Text> distanceText;
  engine::Ref<engine::Text> incomeText;
  engine::Ref<engine::Text> rewardText;
  float fadeTime = 0.5f;

  engine::Ref<GliderController> gliderController;
  bool launched = false;
  engine::Ref<PowerupManager> powerupManager;
  engine::Ref<GameStatsManager> gameStatsManager;

 private:
  void OnGliderLaunched(const EventParam& param);
  void OnFlagAnimationEnded(const EventParam& param);
  void OnLevelPlayOn(const EventParam& param);
  void ShowReward();
  void DeclareFailed();
  void StopSummary();

  EventSubscriptions subscriptions_;
  engine::Ref<engine::Tween> summary_;
  glm::vec2 incomeHome_{0.0f};
};

}  // namespace loftwing::game
