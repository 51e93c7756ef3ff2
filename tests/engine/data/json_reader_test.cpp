#include "engine/data/json_reader.h"

#include <gtest/gtest.h>

#include <functional>

namespace loftwing::engine {
namespace {

enum class Theme { Meadow, Rocky };
// The order here is also the order in which an error message lists the accepted names.
constexpr std::array<JsonName<Theme>, 2> kThemes{
    {{"meadow", Theme::Meadow}, {"rocky", Theme::Rocky}}};

struct Course {
  int count = 0;
  float width = 0.0f;
  Theme theme = Theme::Meadow;
  std::vector<float> heights;
  std::string name;
};

Course ReadCourse(JsonReader& root) {
  Course course;
  const JsonReader level = root.RequiredObject("level");
  course.count = level.RequiredInt("count", 1, 1000);
  // An absent optional object still gives a usable reader, whose members fall back to their
  // defaults; that is how a level with just a count gets a width of 60.
  const JsonReader shape = level.OptionalObject("shape");
  course.width = shape.OptionalFloat("width", 10.0f, 400.0f, 60.0f);
  course.theme = shape.OptionalEnum("theme", kThemes, Theme::Meadow);
  for (const JsonReader& point : shape.OptionalArray("terrain", 3)) {
    // Exactly two items are wanted, of which the second is the height.
    const std::vector<JsonReader> pair = point.Items(2, 2);
    // After a failure the list can be empty, so the index needs this guard. The 0 is a filler that
    // no caller sees, since the document is refused anyway.
    course.heights.push_back(pair.empty() ? 0.0f : pair[1].AsFloat(-50, 50));
  }
  course.name = level.OptionalString("name", "none");
  return course;
}

Result<Course> Read(const std::string& text) {
  return ReadJson(text, "LevelData/Test", ReadCourse);
}

TEST(JsonReaderTest, ReadsWhatIsThereAndFallsBackOnWhatIsNot) {
  // The count is written as 3.0 on purpose: a number with a decimal point passes as an integer
  // when its fraction is zero.
  const Result<Course> full = Read(
      R"({"level": {"count": 3.0, "name": "hills", "shape": {"width": 12.5, "theme": "rocky",
          "terrain": [[0, 1.5], [10, -2]]}}})");
  ASSERT_TRUE(full) << full.error();
  EXPECT_EQ(full.value().count, 3);
  EXPECT_FLOAT_EQ(full.value().width, 12.5f);
  EXPECT_EQ(full.value().theme, Theme::Rocky);
  EXPECT_EQ(full.value().heights, (std::vector<float>{1.5f, -2.0f}));
  EXPECT_EQ(full.value().name, "hills");

  // 1000 is the upper bound itself, so this also shows that the range includes its end.
  const Result<Course> sparse = Read(R"({"level": {"count": 1000}})");
  ASSERT_TRUE(sparse) << sparse.error();
  EXPECT_FLOAT_EQ(sparse.value().width, 60.0f);
  EXPECT_EQ(sparse.value().name, "none");
}

TEST(JsonReaderTest, TheFirstBadValueRefusesTheDocumentWithItsPathAndExpectation) {
  // The large counts guard against narrowing before the range check: 4294967297 cut to 32 bits
  // would be 1 and pass. Values out of range are quoted in the message, while those of a wrong
  // type are named by their type.
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {R"({"level": {"count": -5}})",
       "LevelData/Test: level.count: expected an integer in [1, 1000], got -5"},
      {R"({"level": {"count": 9223372036854775807}})",
       "LevelData/Test: level.count: expected an integer in [1, 1000], got 9223372036854775807"},
      {R"({"level": {"count": 18446744073709551615}})",
       "LevelData/Test: level.count: expected an integer in [1, 1000], got 18446744073709551615"},
      {R"({"level": {"count": 4294967297}})",
       "LevelData/Test: level.count: expected an integer in [1, 1000], got 4294967297"},
      {R"({"level": {"count": 2.5}})",
       "LevelData/Test: level.count: expected an integer in [1, 1000], got 2.5"},
      {R"({"level": {"count": "3"}})",
       "LevelData/Test: level.count: expected an integer in [1, 1000], got string"},
      {R"({"level": {}})",
       "LevelData/Test: level.count: missing, expected an integer in [1, 1000]"},
      {R"({"level": []})", "LevelData/Test: level: expected an object, got array"},
      {R"([1])", "LevelData/Test: expected an object, got array"},
      {R"({"level": {"count": 1, "shape": {"width": 1e6}}})",
       "LevelData/Test: level.shape.width: expected a number in [10, 400], got 1000000.0"},
      {R"({"level": {"count": 1, "shape": {"theme": 1}}})",
       "LevelData/Test: level.shape.theme: expected one of \"meadow\", \"rocky\", got number"},
      {R"({"level": {"count": 1, "shape": {"theme": "lava"}}})",
       "LevelData/Test: level.shape.theme: expected one of \"meadow\", \"rocky\", got \"lava\""},
      {R"({"level": {"count": 1, "shape": {"terrain": [[0, 1], [1, 2], [2, 3], [3, 4]]}}})",
       "LevelData/Test: level.shape.terrain: expected an array of at most 3 items, got 4"},
      {R"({"level": {"count": 1, "shape": {"terrain": [[0, 1], [1]]}}})",
       "LevelData/Test: level.shape.terrain[1]: expected an array of 2 items, got 1"},
      {R"({"level": {"count": 1, "shape": {"terrain": [[0, null]]}}})",
       "LevelData/Test: level.shape.terrain[0][1]: expected a number in [-50, 50], got null"},
      {R"({"level": {"count": 1, "name": 7}})",
       "LevelData/Test: level.name: expected a string, got number"},
      // Only the first failure is reported.
      {R"({"level": {"count": 0, "name": 7}})",
       "LevelData/Test: level.count: expected an integer in [1, 1000], got 0"},
      {R"({"level": )", "LevelData/Test: [json.exception.parse_error.101]"},
  };
  for (const auto& c : cases) {
    const Result<Course> read = Read(c.text);
    ASSERT_FALSE(read) << c.text;
    // Compares just the beginning, because after a syntax error the message goes on with the
    // library's own wording.
    EXPECT_EQ(read.error().substr(0, std::string(c.error).size()), c.error) << read.error();
  }
  const Result<Course> deep = Read(std::string(100, '[') + std::string(100, ']'));
  ASSERT_FALSE(deep);
  EXPECT_NE(deep.error().find("nested deeper than 64 levels"), std::string::npos);
}

TEST(JsonReaderTest, CrossValueRulesAndLongTextsReadAsOneLine) {
  const Result<int> crossed = ReadJson(R"({"from": 5, "to": 2})", "pair", [](JsonReader& root) {
    const int from = root.RequiredInt("from", 0, 9);
    const int to = root.RequiredInt("to", 0, 9);
    if (to < from)
      root.Member("to").Fail("must not come before \"from\"");
    // Still runs after the failure and would return -3 for this input; the recorded failure makes
    // the result a refusal all the same.
    return to - from;
  });
  ASSERT_FALSE(crossed);
  EXPECT_EQ(crossed.error(), "pair: to: must not come before \"from\"");

  const std::string longName(500, 'x');
  const Result<Theme> named =
      ReadJson(R"({"theme": ")" + longName + R"("})", "names",
               [](JsonReader& root) { return root.RequiredEnum("theme", kThemes); });
  ASSERT_FALSE(named);
  // A quoted value is shortened, so 500 characters of input cannot flood a log line.
  EXPECT_LT(named.error().size(), 140u) << named.error();
  EXPECT_TRUE(named.error().ends_with("...")) << named.error();

  // Found by fuzzing: the cut fell inside a two-byte character, and quoting half of it threw.
  const std::string accented = std::string(39, 'x') + "\xC3\xA9\xC3\xA9";
  const Result<Theme> cut =
      ReadJson(R"({"theme": ")" + accented + R"("})", "names",
               [](JsonReader& root) { return root.RequiredEnum("theme", kThemes); });
  ASSERT_FALSE(cut);
  // A cut after 40 bytes would leave the first half of the accented letter, so the quote has to
  // end before it, at 39.
  EXPECT_TRUE(cut.error().ends_with("got \"" + std::string(39, 'x') + "\"...")) << cut.error();
}

}  // namespace
}  // namespace loftwing::engine
