#pragma once
// The game's analytics facade: every level start, end and revive goes through these calls. Until
// the analytics services are wired in, the calls are accepted and dropped, so callers are already
// written against the facade they will keep.

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "game/framework/singletons/analytics_base.h"

namespace loftwing::game {

class AnalyticsManager : public AnalyticsBase<AnalyticsManager> {
 public:
  using ParameterValue = std::variant<std::int64_t, double, std::string>;
  using Parameters = std::vector<std::pair<std::string, ParameterValue>>;

  void SendEvent(const std::string& /*name*/, int /*currLevel*/) {}
  void SendEvent(const std::string& /*name*/, int /*currLevel*/,
                 const std::string& /*parameterName*/, const ParameterValue& /*value*/) {}
  void SendEvent(const std::string& /*name*/, const Parameters& /*parameters*/) {}
  void SendLevelStartEvent(int /*levelId*/) {}
  void SendLevelCompletedEvent() {}
  void SendLevelFailedEvent() {}
  void SendLevelReviveEvent(const std::string& /*reviveType*/) {}
  void SendGametimeSpendEvent(int /*levelNumber*/, int /*timeSpendMinutes*/) {}
  void SendPowerupBoughtEvent(int /*levelNumber*/, const std::string& /*powerupName*/,
                              std::int64_t /*coinAmount*/) {}
  void SendPowerupUsedEvent(int /*levelNumber*/, const std::string& /*powerupName*/) {}
};

}  // namespace loftwing::game
