/*
 * Converts floating-point numbers to and from text with the C library. For the shortest text,
 * Shortest tries growing digit counts until one reads back equal, Split takes that text apart, and
 * the shorter of plain and scientific notation wins. Parsing checks the grammar first, because
 * strtod and strtof accept more than is wanted here, and then sorts out range errors. Both
 * directions need a C locale whose decimal point is '.'.
 */
#include "engine/data/c_number_text.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <type_traits>

namespace loftwing::engine {
namespace {

// A finite value as printf's "%.*e" writes it, in parts: -1.25e+06 is negative, "125", 6.
struct Scientific {
  bool negative = false;
  // Holds no point and no trailing zeros, but at least one digit; exponent is the power of ten of
  // the first.
  std::string digits;
  int exponent = 0;
};

Scientific Split(const char* text) {
  Scientific parts;
  const char* at = text;
  if (*at == '-') {
    parts.negative = true;
    ++at;
  }
  for (; *at != '\0' && *at != 'e'; ++at) {
    if (*at != '.')
      parts.digits.push_back(*at);
  }
  parts.exponent = *at == 'e' ? std::atoi(at + 1) : 0;
  // Stops at one digit, so zero stays "0".
  while (parts.digits.size() > 1 && parts.digits.back() == '0')
    parts.digits.pop_back();
  return parts;
}

std::string FixedDigits(double value, int decimals) {
  const int size = std::snprintf(nullptr, 0, "%.*f", decimals, value);
  // The extra character is room for the terminator snprintf writes, and is dropped again below.
  std::string text(static_cast<std::size_t>(size) + 1, '\0');
  std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
  text.pop_back();
  return text;
}

// A whole number is written with all its digits, not padded with zeros: as short, and exact.
std::string PlainNotation(const Scientific& parts, double value) {
  const int count = static_cast<int>(parts.digits.size());
  // True when no digit falls behind the point. For 2^60 the shortest digits would pad to
  // 1152921504606847000, while this writes 1152921504606846976.
  if (parts.exponent >= count - 1)
    return FixedDigits(value, 0);
  std::string text = parts.negative ? "-" : "";
  // With digits "125", exponent -3 gives "0." + "00" + "125", and exponent 1 gives "12" + "." +
  // "5".
  if (parts.exponent < 0) {
    text += "0.";
    text.append(static_cast<std::size_t>(-parts.exponent - 1), '0');
    text += parts.digits;
  } else {
    text += parts.digits.substr(0, static_cast<std::size_t>(parts.exponent) + 1);
    text += '.';
    text += parts.digits.substr(static_cast<std::size_t>(parts.exponent) + 1);
  }
  return text;
}

std::string ScientificNotation(const Scientific& parts) {
  std::string text = parts.negative ? "-" : "";
  text += parts.digits.front();
  if (parts.digits.size() > 1) {
    text += '.';
    text += parts.digits.substr(1);
  }
  char exponent[16];
  // The exponent has at least two digits, as in "1e+05".
  std::snprintf(exponent, sizeof exponent, "e%c%02d", parts.exponent < 0 ? '-' : '+',
                std::abs(parts.exponent));
  return text + exponent;
}

std::string NonFinite(double value) {
  const char* name = std::isnan(value) ? "nan" : "inf";
  // Uses the sign bit because comparing a NaN with zero tells nothing, so "-nan" is possible.
  return std::signbit(value) ? std::string("-") + name : std::string(name);
}

template <class Number>
Number ReadBack(const char* text) {
  if constexpr (std::is_same_v<Number, float>) {
    // Parses straight to float; going through double would round twice and could miss the nearest
    // float.
    return std::strtof(text, nullptr);
  } else {
    return std::strtod(text, nullptr);
  }
}

// The fewest significant digits that read back to the value; the nearest such text to the value.
template <class Number>
std::string Shortest(Number value) {
  if (!std::isfinite(value))
    return NonFinite(static_cast<double>(value));
  char text[64];
  // max_digits10 digits are enough to restore any finite value, so the last round succeeds at the
  // latest.
  for (int digits = 1; digits <= std::numeric_limits<Number>::max_digits10; ++digits) {
    std::snprintf(text, sizeof text, "%.*e", digits - 1, static_cast<double>(value));
    if (ReadBack<Number>(text) == value)
      break;
  }
  const Scientific parts = Split(text);
  std::string plain = PlainNotation(parts, static_cast<double>(value));
  std::string scientific = ScientificNotation(parts);
  // A tie goes to plain: 10000 stays as it is against "1e+04", but 100000 becomes "1e+05".
  return scientific.size() < plain.size() ? scientific : plain;
}

// Lowers only `text`, so `word` must be given in lower case.
bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
  if (text.size() != word.size())
    return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != word[i])
      return false;
  }
  return true;
}

std::size_t SkipDigits(std::string_view text, std::size_t at) {
  while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])))
    ++at;
  return at;
}

// Digits with at most one point and at least one digit, then an optional exponent.
bool IsDecimal(std::string_view text) {
  // Accepts "5.", ".5" and "1e-3", but not ".", "1e" or an empty text.
  std::size_t at = SkipDigits(text, 0);
  bool anyDigit = at > 0;
  if (at < text.size() && text[at] == '.') {
    const std::size_t fraction = SkipDigits(text, at + 1);
    anyDigit = anyDigit || fraction > at + 1;
    at = fraction;
  }
  if (!anyDigit)
    return false;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
      ++at;
    const std::size_t exponent = SkipDigits(text, at);
    if (exponent == at)
      return false;
    at = exponent;
  }
  return at == text.size();
}

bool IsNumberText(std::string_view text) {
  // Only a minus may lead. A plus, leading spaces and hexadecimal are refused, though strtod would
  // take them.
  if (!text.empty() && text.front() == '-')
    text.remove_prefix(1);
  return IsDecimal(text) || EqualsIgnoringCase(text, "inf") ||
         EqualsIgnoringCase(text, "infinity") || EqualsIgnoringCase(text, "nan");
}

bool HasNonZeroDigit(std::string_view text) {
  for (char c : text) {
    // Digits of the exponent do not count: "0e5" is a true zero.
    if (c == 'e' || c == 'E')
      return false;
    if (c >= '1' && c <= '9')
      return true;
  }
  return false;
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  if (!IsNumberText(text))
    return std::nullopt;
  // A string_view need not end in a terminator, which the C functions require.
  const std::string copy(text);
  // The C functions set errno on failure but do not clear it on success.
  errno = 0;
  const Number value = ReadBack<Number>(copy.c_str());
  if (errno == ERANGE) {
    // Too large, or so small that nothing but zero is left: from_chars refuses both.
    const bool overflow = std::isinf(value) && IsDecimal(text.substr(text.front() == '-'));
    // "1e-400" is refused as a double, while "0.0" passes. A tiny nonzero result is kept even if
    // ERANGE was reported.
    const bool vanished = value == Number{0} && HasNonZeroDigit(text);
    if (overflow || vanished)
      return std::nullopt;
  }
  return value;
}

}  // namespace

std::string CShortestText(double value) {
  return Shortest(value);
}

std::string CShortestText(float value) {
  // Stays in float, so 0.1f gives "0.1"; widened to double first, it would give
  // "0.10000000149011612".
  return Shortest(value);
}

std::string CFixedText(double value, int decimals) {
  if (!std::isfinite(value))
    return NonFinite(value);
  return FixedDigits(value, decimals);
}

std::optional<double> CParseDouble(std::string_view text) {
  return Parse<double>(text);
}

std::optional<float> CParseFloat(std::string_view text) {
  return Parse<float>(text);
}

}  // namespace loftwing::engine
