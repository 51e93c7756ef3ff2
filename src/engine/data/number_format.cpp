#include "engine/data/number_format.h"

#include <array>
#include <charconv>
#include <system_error>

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
  if (marks > 1 || result.empty())
    return std::nullopt;
  return result;
}

template <class Number>
std::optional<Number> ParseWhole(const std::string& text) {
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end)
    return std::nullopt;
  return value;
}

template <class Number>
std::string Shortest(Number value) {
  std::array<char, 64> text{};
  const auto printed = std::to_chars(text.data(), text.data() + text.size(), value);
  return std::string(text.data(), printed.ptr);
}

}  // namespace

std::string FormatDouble(double value) {
  return Shortest(value);
}

std::string FormatFloat(float value) {
  return Shortest(value);
}

std::string FormatFixed(double value, int decimals) {
  std::array<char, 400> text{};
  const auto printed = std::to_chars(text.data(), text.data() + text.size(), value,
                                     std::chars_format::fixed, decimals);
  if (printed.ec != std::errc())
    return Shortest(value);
  return std::string(text.data(), printed.ptr);
}

std::optional<double> ParseDouble(std::string_view text) {
  const std::optional<std::string> normal = WithPointMark(text);
  return normal ? ParseWhole<double>(*normal) : std::nullopt;
}

std::optional<float> ParseFloat(std::string_view text) {
  const std::optional<std::string> normal = WithPointMark(text);
  return normal ? ParseWhole<float>(*normal) : std::nullopt;
}

std::optional<std::int64_t> ParseInteger(std::string_view text) {
  return ParseWhole<std::int64_t>(WithoutPlusSign(Trimmed(text)));
}

}  // namespace loftwing::engine
