#pragma once
// The two analytics services the facade sends to: named events with typed parameters, and level
// progression (start, complete, fail). A phone build serves them with its analytics SDKs; the
// desktop with the local sink.

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace loftwing::game {

// An event parameter: an integer (sent as 64 bits), a double, or a text.
using AnalyticsParameterValue = std::variant<std::int64_t, double, std::string>;
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsParameterValue>>;

class EventAnalyticsSdk {
 public:
  virtual ~EventAnalyticsSdk() = default;
  virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
  virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
};

enum class ProgressionStatus { Start, Complete, Fail };

class ProgressionAnalyticsSdk {
 public:
  virtual ~ProgressionAnalyticsSdk() = default;
  virtual void Initialize() = 0;
  virtual void AddProgressionEvent(ProgressionStatus status, const std::string& progression) = 0;
};

}  // namespace loftwing::game
