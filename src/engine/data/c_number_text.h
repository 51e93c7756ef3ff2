#pragma once
// Floating-point number text through the C library (printf and strtod, in the C locale the game
// never leaves), giving what std::to_chars and std::from_chars give: for standard libraries
// without floating-point <charconv>, such as the browser build's libc++ 13.

#include <optional>
#include <string>
#include <string_view>

namespace loftwing::engine {

// The shortest text that reads back to the same value, in the shorter of plain and scientific
// notation ("0.1", "100", "1e+20"), as std::to_chars(first, last, value) writes it.
std::string CShortestText(double value);
std::string CShortestText(float value);
// Exactly `decimals` digits after the point, rounded to nearest.
std::string CFixedText(double value, int decimals);

// The whole text as std::from_chars reads it in its general format ("-1.5", "2e-3", "inf",
// "nan"; no leading "+", spaces or hexadecimal), or empty, also when out of range.
std::optional<double> CParseDouble(std::string_view text);
std::optional<float> CParseFloat(std::string_view text);

}  // namespace loftwing::engine
