#pragma once
// The wall-clock stamps of the real-time timers, as stored in the save file: ISO-8601 in UTC with
// whole seconds ("2025-03-14T09:26:53Z"), the same text on every device whatever its language or
// region. Stamps of older saves, written in the month-first date and time form of the device's
// culture ("3/14/2025 9:26:53 AM", "03/14/2025 09:26:53"), are still read.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace loftwing::game {

using WallTime = std::chrono::system_clock::time_point;

std::string FormatUtcStamp(WallTime time);
// The instant, to the second; empty when the text is neither form or names no real date.
std::optional<WallTime> ParseUtcStamp(std::string_view text);

}  // namespace loftwing::game
