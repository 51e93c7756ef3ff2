#pragma once
// Numbers as text, the same on every device whatever its language: written in the C locale's
// shortest form that reads back to the same value ("0.1", "1e+20"), read with either "." or "," as
// the decimal mark, so text stored by an older build under another culture still loads.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace loftwing::engine {

std::string FormatDouble(double value);
std::string FormatFloat(float value);
// Exactly `decimals` digits after the point, rounded: FormatFixed(0.1, 3) is "0.100".
std::string FormatFixed(double value, int decimals);

// The whole text (surrounding spaces allowed) as a number, or empty. At most one decimal mark,
// "." or ","; no thousands separators.
std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<std::int64_t> ParseInteger(std::string_view text);

}  // namespace loftwing::engine
