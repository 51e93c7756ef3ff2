#pragma once
// The game's one analytics facade: every sender in the game goes through it. Events reach the event
// analytics service once the services bootstrap reports ready (earlier ones are logged and
// dropped); level progression reaches the progression service in any case. On the desktop both
// services are the local sink, "analytics.jsonl" in the data folder.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/routine.h"
#include "game/framework/singletons/analytics_base.h"
#include "game/services/analytics/analytics_sdk.h"
#include "game/services/analytics/progression_event_data.h"
#include "game/services/remote_config/services_bootstrap.h"

namespace loftwing::game {

class LocalAnalyticsSink;

class AnalyticsManager : public AnalyticsBase<AnalyticsManager> {
 public:
  using ParameterValue = AnalyticsParameterValue;
  using Parameters = AnalyticsParameters;
  static constexpr const char* kTag = "AnalyticsManager";

  AnalyticsManager();
  ~AnalyticsManager() override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationQuit() override;

  // `currLevel` only goes into the log line.
  void SendEvent(const std::string& name, int currLevel);
  void SendEvent(const std::string& name, int currLevel, const std::string& parameterName,
                 const ParameterValue& value);
  void SendEvent(const std::string& name, const Parameters& parameters);
  // One second later: "level_started" and the progression start of "Level <levelId>".
  void SendLevelStartEvent(int levelId);
  // These three consume the pending LevelEventData; without one they log an error and send nothing.
  void SendLevelCompletedEvent();
  void SendLevelFailedEvent();
  void SendLevelReviveEvent(const std::string& reviveType);
  void SendGametimeSpendEvent(int levelNumber, int timeSpendMinutes);
  void SendPowerupBoughtEvent(int levelNumber, const std::string& powerupName,
                              std::int64_t coinAmount);
  void SendPowerupUsedEvent(int levelNumber, const std::string& powerupName);

  bool IsAnalyticsReady() const { return isAnalyticsReady_; }
  // "Level 12" for 12.
  static std::string LevelName(int levelNumber);

  // The pending record of the latest level end, until an event consumes it.
  std::optional<ProgressionEventData> LevelEventData;

 private:
  void MarkReady();
  void Send(const std::string& name, const Parameters& parameters);
  // The pending record, taken; empty with the error line when there is none.
  std::optional<ProgressionEventData> TakeLevelEventData();
  engine::Routine SendLevelStartAfterDelay(int levelId);

  std::unique_ptr<LocalAnalyticsSink> localSink_;
  EventAnalyticsSdk* events_ = nullptr;
  ProgressionAnalyticsSdk* progression_ = nullptr;
  bool isAnalyticsReady_ = false;
  ServicesReadyWait servicesReady_;
};

}  // namespace loftwing::game
