/*
 * Holds the engine's number printing and parsing to the results of std::to_chars and
 * std::from_chars. Printing is compared as text, parsing by whether the input is accepted and by
 * the value read. Both start with chosen edge cases and go on to 20000 random bit patterns; the
 * generators have fixed seeds, so a failing value turns up again on the next run.
 */
#include "engine/data/c_number_text.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

// The C-library path serves builds whose standard library lacks floating-point <charconv>; here it
// is held to what <charconv> gives.
namespace loftwing::testing {
namespace {

template <class Number>
std::string Charconv(Number value) {
  // Without a precision, to_chars writes the shortest text that reads back as the same value,
  // which fits easily in 64 characters. It adds no terminator, so the string is built from the
  // returned end.
  std::array<char, 64> text{};
  const auto printed = std::to_chars(text.data(), text.data() + text.size(), value);
  return std::string(text.data(), printed.ptr);
}

TEST(CNumberTextTest, WritesWhatToCharsWrites) {
  // The shorter of plain and exponent form wins: 100.0 gives "100", but 1e20 gives "1e+20". The
  // sum 0.1 + 0.2 needs 17 digits, and -0.0 must keep its sign.
  const double doubles[] = {0.0,
                            -0.0,
                            0.1,
                            0.1 + 0.2,
                            1.0 / 3.0,
                            100.0,
                            123456789.0,
                            1e20,
                            1e21,
                            1e-7,
                            0.001,
                            -2.5e-300,
                            std::numeric_limits<double>::max(),
                            std::numeric_limits<double>::denorm_min(),
                            std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN()};
  for (double value : doubles)
    EXPECT_EQ(engine::CShortestText(value), Charconv(value)) << Charconv(value);
  const float floats[] = {0.1f, 0.2f, 1.0f / 3.0f, 16777216.0f, 3e38f, 1e-45f, -7.25f};
  for (float value : floats)
    EXPECT_EQ(engine::CShortestText(value), Charconv(value)) << Charconv(value);

  std::mt19937_64 random(7);
  for (int i = 0; i < 20000; ++i) {
    // Random bits reach very large, very small and subnormal values as well as NaN, which can be
    // checked here because texts are compared, not numbers.
    const auto asDouble = std::bit_cast<double>(random());
    const auto asFloat = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    ASSERT_EQ(engine::CShortestText(asDouble), Charconv(asDouble));
    ASSERT_EQ(engine::CShortestText(asFloat), Charconv(asFloat));
  }
  // 0.125 is exact in binary and lies halfway between 0.12 and 0.13; the tie goes to the even
  // digit.
  EXPECT_EQ(engine::CFixedText(0.125, 2), "0.12");
  EXPECT_EQ(engine::CFixedText(2.0 / 3.0, 3), "0.667");
  // Fixed form never switches to an exponent, so large values need room for all their digits.
  EXPECT_EQ(engine::CFixedText(-1e20, 1), "-100000000000000000000.0");
}

TEST(CNumberTextTest, ReadsWhatFromCharsReads) {
  // Several entries are ones strtod would take but from_chars does not read whole: "+1", " 1" and
  // "0x10", where it stops after the 0. 4e-320 is subnormal, a case in which strtod may report a
  // range error although the value is usable.
  const char* texts[] = {"0",    "-0",  "1.5", "-2.25e3", ".5",  "5.",    "1e-400", "1e400", "inf",
                         "-INF", "nan", "+1",  " 1",      "1 ",  "0x10",  "1e",     "1e+",   ".",
                         "-",    "",    "e5",  "1.2.3",   "1,5", "12abc", "1E+2",   "4e-320"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    const std::string whole(text);
    double expected = 0.0;
    const auto [end, error] = std::from_chars(whole.data(), whole.data() + whole.size(), expected);
    // from_chars may succeed on a leading part: "12abc" gives 12 and stops at the a. That counts
    // as refused here, since the whole text has to be a number.
    const bool accepted = error == std::errc() && end == whole.data() + whole.size();
    const std::optional<double> read = engine::CParseDouble(text);
    ASSERT_EQ(read.has_value(), accepted);
    // NaN is unequal to itself, so for it just the acceptance is checked.
    if (accepted && !std::isnan(expected)) {
      EXPECT_EQ(*read, expected);
    }
  }
  std::mt19937 random(11);
  for (int i = 0; i < 20000; ++i) {
    const auto value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    // Infinities and NaN are left out; for the rest, the shortest text must lead back to exactly
    // the same float.
    if (std::isfinite(value)) {
      ASSERT_EQ(engine::CParseFloat(Charconv(value)), value);
    }
  }
}

}  // namespace
}  // namespace loftwing::testing
