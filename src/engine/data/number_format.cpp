/*
 * Converts numbers to text and back through one of two back ends chosen at compile time:
 * std::to_chars and std::from_chars where they handle floating point, else the C library helpers.
 * Formatting goes straight to the back end. Parsing a decimal first trims it, drops a leading plus
 * sign and settles the decimal mark, then needs the whole text to be a number. Integers skip the
 * mark step and use std::from_chars in both builds.
 */
#include "engine/data/number_format.h"

#include <array>
#include <charconv>
#include <system_error>

#include "engine/data/c_number_text.h"

namespace loftwing::engine {
namespace {

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos)
    return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// from_chars takes no leading "+", which other writers may put there; a sign after it is refused.
std::string WithoutPlusSign(std::string_view text) {
  // "+5" becomes "5", but "+-5" keeps its plus so that the parser refuses it instead of reading
  // -5.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+')
    text.remove_prefix(1);
  return std::string(text);
}

// The text with a "," decimal mark turned into "."; empty when it has two marks.
std::optional<std::string> WithPointMark(std::string_view text) {
  std::string result = WithoutPlusSign(Trimmed(text));
  int marks = 0;
  for (char& c : result) {
    if (c == ',')
      c = '.';
    if (c == '.')
      ++marks;
  }
  // "1,5" reads as 1.5 and "1,234.5" is refused for its two marks, but a lone comma is always a
  // decimal mark, so "1,234" reads as 1.234.
  if (marks > 1 || result.empty())
    return std::nullopt;
  return result;
}

template <class Number>
std::optional<Number> ParseWhole(const std::string& text) {
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Stopping before the end is a failure, so "12abc" gives nothing rather than 12; empty and
  // out-of-range text fail through the error code.
  if (error != std::errc() || stop != end)
    return std::nullopt;
  return value;
}

#if defined(__cpp_lib_to_chars)
template <class Number>
std::string Shortest(Number value) {
  std::array<char, 64> text{};
  const auto printed = std::to_chars(text.data(), text.data() + text.size(), value);
  return std::string(text.data(), printed.ptr);
}

std::string Fixed(double value, int decimals) {
  // The largest doubles have 309 digits before the point, so with a sign and the point 89 decimals
  // still fit. When the text does not fit, the shortest form is returned instead.
  std::array<char, 400> text{};
  const auto printed = std::to_chars(text.data(), text.data() + text.size(), value,
                                     std::chars_format::fixed, decimals);
  if (printed.ec != std::errc())
    return Shortest(value);
  return std::string(text.data(), printed.ptr);
}

std::optional<double> ParseDecimal(const std::string& text) {
  return ParseWhole<double>(text);
}

std::optional<float> ParseDecimalFloat(const std::string& text) {
  return ParseWhole<float>(text);
}
#else
// The standard library has <charconv> for integers only (the browser build's libc++ 13).
template <class Number>
std::string Shortest(Number value) {
  return CShortestText(value);
}

std::string Fixed(double value, int decimals) {
  return CFixedText(value, decimals);
}

std::optional<double> ParseDecimal(const std::string& text) {
  return CParseDouble(text);
}

std::optional<float> ParseDecimalFloat(const std::string& text) {
  return CParseFloat(text);
}
#endif

}  // namespace

std::string FormatDouble(double value) {
  return Shortest(value);
}

std::string FormatFloat(float value) {
  return Shortest(value);
}

std::string FormatFixed(double value, int decimals) {
  return Fixed(value, decimals);
}

std::optional<double> ParseDouble(std::string_view text) {
  const std::optional<std::string> normal = WithPointMark(text);
  return normal ? ParseDecimal(*normal) : std::nullopt;
}

std::optional<float> ParseFloat(std::string_view text) {
  const std::optional<std::string> normal = WithPointMark(text);
  return normal ? ParseDecimalFloat(*normal) : std::nullopt;
}

// A decimal mark stops the integer parse early, so "1.5" and "1,5" are both refused.
std::optional<std::int64_t> ParseInteger(std::string_view text) {
  return ParseWhole<std::int64_t>(WithoutPlusSign(Trimmed(text)));
}

}  // namespace loftwing::engine
