/*
 * Turns calls from the game into named events and level progression steps, both written through
 * one sink created in Awake. Named events pass through Send, which lets them out only after
 * MarkReady, while progression steps go to their service directly. Level ends take two steps: a
 * record is left in LevelEventData, then a completed, failed or revive call takes it and fills the
 * event from it. Quitting performs the second step itself if a level-end popup is still open.
 */
#include "game/services/analytics_manager.h"

#include "engine/core/runtime.h"
#include "engine/data/number_format.h"
#include "game/framework/events/game_constants.h"
#include "game/framework/log/logger.h"
#include "game/framework/popups/popup_manager.h"
#include "game/services/analytics/local_analytics_sink.h"
#include "game/services/remote_config/services_bootstrap.h"

namespace loftwing::game {
namespace {

constexpr float kLevelStartDelay = 1.0f;

std::string Aqua(const std::string& text) {
  return "<color=aqua>" + text + "</color>";
}

// Used for the log text only; the event carries the typed value. The last line relies on text
// being the one alternative left, so a type added to the variant needs its own branch here or
// std::get throws.
std::string ValueText(const AnalyticsParameterValue& value) {
  if (const auto* integer = std::get_if<std::int64_t>(&value))
    return std::to_string(*integer);
  if (const auto* real = std::get_if<double>(&value))
    return engine::FormatDouble(*real);
  return std::get<std::string>(value);
}

bool PopupIsOpen(const PopupManager& popups, PopupId id) {
  const Popup* wanted = popups.GetPopupById(Name(id));
  // Must come before the loop: an empty reference among the open popups also yields null and would
  // match a popup that was not found.
  if (wanted == nullptr)
    return false;
  for (const engine::Ref<Popup>& open : popups.activePopups()) {
    if (open.get() == wanted)
      return true;
  }
  return false;
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// LocalAnalyticsSink, and unique_ptr needs the full type to delete it.
AnalyticsManager::AnalyticsManager() = default;
AnalyticsManager::~AnalyticsManager() = default;

std::string AnalyticsManager::LevelName(int levelNumber) {
  return "Level " + std::to_string(levelNumber);
}

void AnalyticsManager::Awake() {
  AnalyticsBase<AnalyticsManager>::Awake();
  engine::Runtime* owner = &runtime();
  // The sink calls this clock for each line it writes, so the runtime has to outlive the sink.
  localSink_ = std::make_unique<LocalAnalyticsSink>(
      runtime().dataFolder(), [owner] { return owner->time().realtimeSinceStartup(); });
  // Both pointers refer to the object localSink_ owns and are null until this point.
  events_ = localSink_.get();
  progression_ = localSink_.get();
  progression_->Initialize();
}

void AnalyticsManager::OnEnable() {
  servicesReady_.Start([this] { MarkReady(); });
}

void AnalyticsManager::OnDisable() {
  servicesReady_.Stop();
}

void AnalyticsManager::OnApplicationQuit() {
  // Quitting with a level-end popup open still reports how the level ended. This runs before any
  // scene unloads, while the popup manager and its popups are still there.
  const PopupManager* popups = PopupManager::Exists() ? PopupManager::Instance() : nullptr;
  // Checking the record first keeps a quit after the event was already sent from logging the
  // missing-record error.
  if (popups == nullptr || !LevelEventData)
    return;
  if (PopupIsOpen(*popups, PopupId::level_completed)) {
    SendLevelCompletedEvent();
  } else if (PopupIsOpen(*popups, PopupId::level_failed)) {
    SendLevelFailedEvent();
  }
}

void AnalyticsManager::MarkReady() {
  // Enabling the component again starts a new wait, so this can be reached a second time.
  if (isAnalyticsReady_)
    return;
  isAnalyticsReady_ = true;
  // The sink discards named events until collection is switched on.
  events_->SetAnalyticsCollectionEnabled(true);
  Logger::Log(kTag, "Analytics is ready and collecting data");
}

void AnalyticsManager::Send(const std::string& name, const Parameters& parameters) {
  if (isAnalyticsReady_)
    events_->LogEvent(name, parameters);
}

void AnalyticsManager::SendEvent(const std::string& name, int currLevel) {
  Logger::Log(kTag, Aqua("Send " + name + " Event:\n Level: " + std::to_string(currLevel)));
  Send(name, {});
}

void AnalyticsManager::SendEvent(const std::string& name, int currLevel,
                                 const std::string& parameterName, const ParameterValue& value) {
  Logger::Log(kTag, Aqua("Send " + name + " Event:\n Level: " + std::to_string(currLevel)) + "\n" +
                        Aqua(" ParameterName: " + parameterName + "\n Value: " + ValueText(value)));
  Send(name, {{parameterName, value}});
}

void AnalyticsManager::SendEvent(const std::string& name, const Parameters& parameters) {
  Logger::Log(kTag, Aqua("Send " + name + " Event "));
  Send(name, parameters);
}

void AnalyticsManager::SendLevelStartEvent(int levelId) {
  // Each call starts its own wait and cancels no earlier one, so two quick calls lead to two start
  // reports.
  StartRoutine(SendLevelStartAfterDelay(levelId));
}

engine::Routine AnalyticsManager::SendLevelStartAfterDelay(int levelId) {
  co_await engine::WaitForSeconds(kLevelStartDelay);
  Logger::Log(kTag, Aqua("Send LevelStart Event: " + std::to_string(levelId)));
  // Readiness is judged after the wait: if the services become ready 0.4 s after the call, this
  // event still goes out at 1 s.
  Send("level_started",
       {{"level_name", LevelName(levelId)}, {"level_number", std::int64_t{levelId}}});
  progression_->AddProgressionEvent(ProgressionStatus::Start, LevelName(levelId));
}

// The first taker wins. If a failed level is revived and the revive event takes the record, a
// failed event for that same end finds nothing to send.
std::optional<ProgressionEventData> AnalyticsManager::TakeLevelEventData() {
  std::optional<ProgressionEventData> taken = std::move(LevelEventData);
  // Moving from an optional leaves it engaged with a moved-from value, so without the reset the
  // next taker would get a hollow record instead of none.
  LevelEventData.reset();
  if (!taken)
    Logger::LogError(kTag, "There is no level event data!!!");
  return taken;
}

void AnalyticsManager::SendLevelCompletedEvent() {
  const std::optional<ProgressionEventData> data = TakeLevelEventData();
  if (!data)
    return;
  const int n = data->LevelNumber;
  Logger::Log(kTag, Aqua("Send LevelEnd Event: " + std::to_string(n)));
  // The explicit std::int64_t picks the variant's integer alternative, since an int could convert
  // to double as well. A time that was never measured is sent as -1.
  Send("level_completed", {{"level_name", LevelName(n)},
                           {"level_number", std::int64_t{n}},
                           {"total_time", std::int64_t{data->TotalTime}},
                           {"move_count", std::int64_t{data->MoveCount}},
                           {"total_coin", data->TotalCoin}});
  progression_->AddProgressionEvent(ProgressionStatus::Complete, LevelName(n));
}

void AnalyticsManager::SendLevelFailedEvent() {
  const std::optional<ProgressionEventData> data = TakeLevelEventData();
  if (!data)
    return;
  const int n = data->LevelNumber;
  Logger::Log(kTag, Aqua("Send LevelFail Event: " + std::to_string(n)));
  Send("level_failed", {{"level_name", LevelName(n)},
                        {"level_number", std::int64_t{n}},
                        {"total_time", std::int64_t{data->TotalTime}},
                        {"total_coin", data->TotalCoin},
                        {"fail_reason", data->FailReason}});
  progression_->AddProgressionEvent(ProgressionStatus::Fail, LevelName(n));
}

void AnalyticsManager::SendLevelReviveEvent(const std::string& reviveType) {
  const std::optional<ProgressionEventData> data = TakeLevelEventData();
  if (!data)
    return;
  const int n = data->LevelNumber;
  Logger::Log(
      kTag, Aqua("Send Revive Event: Level" + std::to_string(n) + " : ReviveType: " + reviveType));
  // The type comes from the argument, not from the record's ReviveType. No progression step
  // follows, as ProgressionStatus has no value for a revive.
  Send("level_revived",
       {{"level_name", LevelName(n)}, {"level_number", std::int64_t{n}}, {"type", reviveType}});
}

void AnalyticsManager::SendGametimeSpendEvent(int levelNumber, int timeSpendMinutes) {
  // Both units are sent: 5 minutes goes out as 5 and as 300 seconds.
  const int seconds = timeSpendMinutes * 60;
  Logger::Log(kTag, Aqua("Send Gametime Spend Event: " + std::to_string(levelNumber) + " : " +
                         std::to_string(timeSpendMinutes) + " : " + std::to_string(seconds)));
  Send("game_time_spend", {{"level_name", LevelName(levelNumber)},
                           {"level_number", std::int64_t{levelNumber}},
                           {"time_spend_minutes", std::int64_t{timeSpendMinutes}},
                           {"time_spend_number", std::int64_t{seconds}}});
}

void AnalyticsManager::SendPowerupBoughtEvent(int levelNumber, const std::string& powerupName,
                                              std::int64_t coinAmount) {
  // Neither powerup sender writes a log line, so one called before the services are ready leaves
  // no trace.
  Send("game_powerup_bought", {{"level_name", LevelName(levelNumber)},
                               {"level_number", std::int64_t{levelNumber}},
                               {"name", powerupName},
                               {"coin_amount", coinAmount}});
}

void AnalyticsManager::SendPowerupUsedEvent(int levelNumber, const std::string& powerupName) {
  Send("game_powerup_used", {{"level_name", LevelName(levelNumber)},
                             {"level_number", std::int64_t{levelNumber}},
                             {"name", powerupName}});
}

}  // namespace loftwing::game
