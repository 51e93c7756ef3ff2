/*
 * Plays the end-of-flight display as one timed sequence and finishes it by sending LEVEL_FAILED. A
 * launch event supplies the glider and shows the distance, which is then rewritten each frame; the
 * end of the flag animation builds the sequence, whose callbacks bring in the reward and declare
 * the failure. The show and hide helpers first kill the tween running on a group, because fades
 * started at different moments share the same groups. A play-on has to stop the sequence before it
 * resets the groups, or the sequence would go on moving them.
 */
#include "game/flight/landing/flight_summary_canvas.h"

#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/flight/glider/glider_controller.h"
#include "game/flight/hud/glider_distance_ui.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_stats_manager.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/game_constants.h"
#include "game/progression/coin_amount.h"
#include "game/progression/powerup_manager.h"

namespace loftwing::game {
namespace {

constexpr float kRewardPopFrom = 0.6f;

engine::RectTransform& RectOf(engine::CanvasGroup& group) {
  return *engine::RectTransform::Of(group.gameObject());
}

}  // namespace

std::string FlightSummaryCanvas::IncomeText(double multiplier) {
  if (multiplier >= 1000.0)
    return GameManager::AbbreviateNumber(static_cast<float>(multiplier)) + "x";
  char text[32];
  std::snprintf(text, sizeof text, "%.1fx", multiplier);
  return text;
}

// For example, 1.5 over 123 m is 184.5, which becomes 184 coins, the even neighbour.
std::int64_t FlightSummaryCanvas::RewardFor(double multiplier, int distance) {
  return ToCoinAmount(multiplier * static_cast<double>(distance));
}

void FlightSummaryCanvas::Awake() {
  using Gameplay = GameConstants::GAMEPLAY_EVENTS;
  subscriptions_.ListenWhileEnabled(*this, Gameplay::GLIDER_LAUNCHED,
                                    &FlightSummaryCanvas::OnGliderLaunched);
  subscriptions_.ListenWhileEnabled(*this, Gameplay::FLAG_ANIMATION_ENDED,
                                    &FlightSummaryCanvas::OnFlagAnimationEnded);
  subscriptions_.ListenWhileEnabled(*this, GameConstants::LEVEL_EVENTS::LEVEL_PLAY_ON,
                                    &FlightSummaryCanvas::OnLevelPlayOn);
  powerupManager = PowerupManager::Instance();
  gameStatsManager = GameStatsManager::Instance();
  // Must come before HideAll, which moves the income group to incomeHome_: until this is stored it
  // holds zero, and the group would lose its place from the scene.
  if (engine::CanvasGroup* income = incomeGroup.get())
    incomeHome_ = RectOf(*income).anchoredPosition();
  HideAll();
}

void FlightSummaryCanvas::Update() {
  if (!launched)
    return;
  // Once the glider is gone the label keeps the last distance written.
  const GliderController* glider = gliderController.get();
  engine::Text* label = distanceText.get();
  if (glider != nullptr && label != nullptr)
    label->text = GliderDistanceUI::DistanceText(glider->GetDistanceTraveled());
}

double FlightSummaryCanvas::GetIncomeMultiplier() const {
  return PowerupManager::CurrentIncomeMultiplier(powerupManager.get());
}

std::int64_t FlightSummaryCanvas::CalculateRewardAmount() const {
  // Read at the time of the call, so the flight's distance must be recorded by then; without game
  // stats it counts as 0.
  const GameStatsManager* stats = gameStatsManager.get();
  return RewardFor(GetIncomeMultiplier(), stats != nullptr ? stats->LastFlightDistance() : 0);
}

void FlightSummaryCanvas::ShowCanvasGroup(engine::CanvasGroup& group) {
  // A hide still fading would switch the group off when it completes, so it is killed before the
  // group is shown.
  engine::TweenManager::Of(runtime()).Kill(group);
  group.alpha = 0.0f;
  group.gameObject().SetActive(true);
  engine::tweens::Fade(group, 1.0f, fadeTime);
}

void FlightSummaryCanvas::HideCanvasGroup(engine::CanvasGroup& group) {
  engine::TweenManager::Of(runtime()).Kill(group);
  // The fade starts from the alpha the group has now and switches it off only at the end. The
  // callback holds a Ref because the group may be destroyed before then.
  engine::Ref<engine::CanvasGroup> hiding(group);
  engine::tweens::Fade(group, 0.0f, fadeTime).OnComplete([hiding] {
    if (engine::CanvasGroup* hidden = hiding.get())
      hidden->gameObject().SetActive(false);
  });
}

void FlightSummaryCanvas::HideAll() {
  for (const engine::Ref<engine::CanvasGroup>& ref : {distanceGroup, incomeGroup, rewardGroup}) {
    if (engine::CanvasGroup* group = ref.get()) {
      engine::TweenManager::Of(runtime()).Kill(*group);
      group->alpha = 0.0f;
      group->gameObject().SetActive(false);
    }
  }
  // The income slid onto the distance last time; it starts from its own place again.
  if (engine::CanvasGroup* income = incomeGroup.get()) {
    RectOf(*income).SetAnchoredPosition(incomeHome_);
    income->transform().SetLocalScale(glm::vec3(1.0f));
  }
}

void FlightSummaryCanvas::OnGliderLaunched(const EventParam& param) {
  gliderController = param.paramGliderController;
  launched = true;
  if (engine::CanvasGroup* group = distanceGroup.get())
    ShowCanvasGroup(*group);
}

// With the constants as set, the income appears after 1.0 s, is fully visible at 1.3 s, ends its
// dip at 1.5 s and its slide at 1.9 s, when the reward comes in; the level is declared failed at
// 2.4 s. If the income or distance group is missing, nothing is scheduled.
void FlightSummaryCanvas::OnFlagAnimationEnded(const EventParam&) {
  engine::CanvasGroup* income = incomeGroup.get();
  engine::CanvasGroup* distance = distanceGroup.get();
  if (income == nullptr || distance == nullptr)
    return;
  // A second event replaces a sequence still running; two side by side would each declare the
  // level failed.
  StopSummary();
  if (engine::Text* label = incomeText.get())
    label->text = IncomeText(GetIncomeMultiplier());
  engine::RectTransform& incomeRect = RectOf(*income);
  // Both points are fixed while the sequence is being built, not when its steps run. An income at
  // y 200 dips to 150 and then slides to where the distance stands now.
  const glm::vec2 dipPoint = incomeRect.anchoredPosition() - glm::vec2(0.0f, kIncomeDip);
  const glm::vec2 targetPoint = RectOf(*distance).anchoredPosition();

  engine::TweenManager& tweens = engine::TweenManager::Of(runtime());
  engine::Ref<engine::CanvasGroup> incomeRef(income);
  engine::Ref<FlightSummaryCanvas> self(this);
  engine::Sequence& summary = tweens.NewSequence();
  summary.SetTarget(gameObject());
  summary.SetTimeMode(engine::TimeMode::Real);
  summary.AppendInterval(kIncomeDelay);
  // Switched on only after the delay, and at alpha 0, so the group does not flash up before its
  // fade.
  summary.AppendCallback([incomeRef] {
    if (engine::CanvasGroup* group = incomeRef.get()) {
      group->alpha = 0.0f;
      group->gameObject().SetActive(true);
      group->transform().SetLocalScale(glm::vec3(1.0f));
    }
  });
  summary.Append(engine::tweens::Fade(*income, 1.0f, kIncomeFade));
  summary.Append(engine::tweens::AnchorPos(incomeRect, dipPoint, kIncomeDipTime)
                     .SetEase(engine::Ease::InSine));
  summary.Append(engine::tweens::AnchorPos(incomeRect, targetPoint, kIncomeSlideTime)
                     .SetEase(engine::Ease::OutSine));
  // Joined rather than appended: the shrink to half size runs along with the slide and takes the
  // same time.
  summary.Join(engine::tweens::Scale(incomeRect, kIncomeSlideScale, kIncomeSlideTime)
                   .SetEase(engine::Ease::OutSine));
  summary.AppendCallback([self] {
    if (FlightSummaryCanvas* canvas = self.get())
      canvas->ShowReward();
  });
  summary.AppendInterval(kRewardShowTime);
  summary.AppendCallback([self] {
    if (FlightSummaryCanvas* canvas = self.get())
      canvas->DeclareFailed();
  });
  summary_ = &summary;
}

void FlightSummaryCanvas::ShowReward() {
  for (const engine::Ref<engine::CanvasGroup>& ref : {distanceGroup, incomeGroup}) {
    if (engine::CanvasGroup* group = ref.get())
      HideCanvasGroup(*group);
  }
  if (engine::Text* label = rewardText.get())
    label->text = GameManager::AbbreviateNumber(static_cast<float>(CalculateRewardAmount()));
  engine::CanvasGroup* reward = rewardGroup.get();
  if (reward == nullptr)
    return;
  ShowCanvasGroup(*reward);
  reward->transform().SetLocalScale(glm::vec3(kRewardPopFrom));
  // This tween is not part of the sequence, so it sets real time for itself. Its 0.4 s fit within
  // the 0.5 s before the level is declared failed.
  engine::tweens::Scale(reward->transform(), 1.0f, kIncomeSlideTime)
      .SetEase(engine::Ease::OutBack)
      .SetTimeMode(engine::TimeMode::Real);
}

void FlightSummaryCanvas::DeclareFailed() {
  // Ends any fades ShowReward left running and clears the display before the event goes out.
  HideAll();
  // The sender is named so that the game controller can tell a result of the level on stage.
  EventManager::TriggerEvent(GameConstants::LEVEL_EVENTS::LEVEL_FAILED,
                             EventParam({.paramObj = &gameObject()}));
}

// Stops the steps still to come but does not put the groups back; HideAll does that.
void FlightSummaryCanvas::StopSummary() {
  if (engine::Tween* summary = summary_.get())
    summary->Kill();
  summary_.reset();
}

void FlightSummaryCanvas::OnLevelPlayOn(const EventParam&) {
  StopSummary();
  HideAll();
  // Update leaves the distance text alone until the next launch brings a glider.
  launched = false;
  gliderController.reset();
}

}  // namespace loftwing::game
