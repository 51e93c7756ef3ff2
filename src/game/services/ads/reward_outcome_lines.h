#pragma once
// The log lines of a rewarded advert that ended without its reward, as every offer of one writes
// them.

#include "engine/core/log.h"

namespace loftwing::game::reward_outcome {

inline constexpr const char* kClosedLine =
    "[AdRewardTester] CLOSED: Player closed the ad without earning the reward.";
inline constexpr const char* kFailedLine =
    "[AdRewardTester] FAILED: Ad failed to show. Check logs for more details.";

inline void LogClosed() {
  engine::Log::Info(kClosedLine);
}
// An error line: the advert was offered and could not be shown.
inline void LogFailed() {
  engine::Log::Error(kFailedLine);
}

}  // namespace loftwing::game::reward_outcome
