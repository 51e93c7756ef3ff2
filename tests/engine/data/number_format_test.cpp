/*
 * Checks number conversion in both directions: formatting gives the fewest digits that parse back
 * to the same value, and parsing yields one whole number or nullopt.
 */
#include "engine/data/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace loftwing::testing {
namespace {

TEST(NumberFormatTest, WritesTheShortestTextThatReadsBackTheSameValue) {
  EXPECT_EQ(engine::FormatDouble(0.1), "0.1");
  EXPECT_EQ(engine::FormatDouble(0.1 + 0.2), "0.30000000000000004");
  EXPECT_EQ(engine::FormatDouble(12.0), "12");
  // As a double, 0.2f would need 0.20000000298023224, so the shortest text has to be sought at
  // float precision.
  EXPECT_EQ(engine::FormatFloat(0.2f), "0.2");
  EXPECT_EQ(engine::FormatFixed(0.1, 3), "0.100");
  EXPECT_EQ(engine::FormatFixed(0.30000001192092896, 3), "0.300");
  for (double value : {0.1, 1.0 / 3.0, 123456.789, 1e-9, 2.5e20})
    EXPECT_EQ(engine::ParseDouble(engine::FormatDouble(value)), value);
}

TEST(NumberFormatTest, ReadsEitherDecimalMarkAndRefusesWhatIsNotOneNumber) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  // A lone comma reads as the decimal point, but two marks are refused, so "1.234,5" is not taken
  // as 1234.5.
  const Case cases[] = {
      {"0.35", 0.35},          {"0,35", 0.35},        {" 12 ", 12.0},
      {"+1.5", 1.5},           {"-2,5", -2.5},        {"1.234,5", std::nullopt},
      {"1,2,3", std::nullopt}, {"", std::nullopt},    {"abc", std::nullopt},
      {"1.5x", std::nullopt},  {"+-1", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(engine::ParseDouble(c.text), c.value);
  }
  EXPECT_EQ(engine::ParseFloat("0,1"), 0.1f);
  EXPECT_EQ(engine::ParseInteger("42"), 42);
  EXPECT_EQ(engine::ParseInteger(" -7 "), -7);
  EXPECT_EQ(engine::ParseInteger("4.2"), std::nullopt);
  // Twenty digits exceed the 64-bit range, and overflow gives nullopt, not a clamped value.
  EXPECT_EQ(engine::ParseInteger("99999999999999999999"), std::nullopt);
}

}  // namespace
}  // namespace loftwing::testing
