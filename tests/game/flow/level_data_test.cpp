/*
 * Checks the level files in two ways: bad text has to be refused with an exact message, and the
 * shipped courses have to be flat around the finish line. The parsers return either a value or an
 * error text that starts with the name given for the source, followed by the path of the key, what
 * was expected and what was found. The second part reads the real assets, going from the level
 * list to each database and on to its course.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/data/resources.h"
#include "game/flow/level_data_json.h"
#include "game/world/course/course_desc.h"

namespace loftwing::testing {
namespace {

TEST(LevelDataTest, BadLevelFilesAreRefusedWithTheKeyAndTheRange) {
  // The very large counts guard against narrowing before the range check: 4294967297 is 2^32 + 1
  // and would become 1, a valid count, if cut to 32 bits.
  const struct {
    const char* text;
    const char* error;
  } lists[] = {
      {R"({"levelCount": -5})", "levelCount: expected an integer in [1, 1000], got -5"},
      {R"({"levelCount": 9223372036854775807})",
       "levelCount: expected an integer in [1, 1000], got 9223372036854775807"},
      {R"({"levelCount": 4294967297})",
       "levelCount: expected an integer in [1, 1000], got 4294967297"},
      {R"({"levelCount": 0})", "levelCount: expected an integer in [1, 1000], got 0"},
      {R"({"levelCount": "20"})", "levelCount: expected an integer in [1, 1000], got string"},
      {R"({"levelCount": 2, "levelNames": ["Level1", 2]})",
       "levelNames[1]: expected a string, got number"},
  };
  for (const auto& c : lists) {
    auto list = game::ParseLevelList(c.text, "LevelData/LevelList");
    // Stops here if the text was accepted, because there would be no error to read on the next
    // line.
    ASSERT_FALSE(list) << c.text;
    EXPECT_EQ(list.error(), std::string("LevelData/LevelList: ") + c.error);
  }
  // The upper limit itself is allowed.
  EXPECT_EQ(game::ParseLevelList(R"({"levelCount": 1000})", "list").value().levelCount, 1000);

  // Wraps the given members in a database with one screen and its template, so the member under
  // test is the one thing that can be refused.
  const auto screen = [](const std::string& members) {
    return R"({"level": {"levelScreens": [{"template": "LevelScreen", )" + members + "}]}}";
  };
  // The text is a std::string here, since screen() builds it at run time and a plain pointer into
  // its result would not last.
  const struct {
    std::string text;
    const char* error;
  } databases[] = {
      {screen(R"("levelData": {"difficulty": 1})"),
       R"(level.levelScreens[0].levelData.difficulty: expected one of "Normal", "Hard", got number)"},
      {screen(R"("levelData": {"RewardCoin": -1})"),
       "level.levelScreens[0].levelData.RewardCoin: expected an integer in [0, 1000000], got -1"},
      {screen(R"("course": {"width": 1000000})"),
       "level.levelScreens[0].course.width: expected a number in [10, 120], got 1000000"},
      {screen(R"("course": {"theme": 1})"),
       R"(level.levelScreens[0].course.theme: expected one of "meadow", "hills", "autumn", )"
       R"("rocky", got number)"},
      {screen(R"("course": {"launchField": {"centerZ": -1000000}})"),
       "level.levelScreens[0].course.launchField.centerZ: expected a number in [-100, 1000], got "
       "-1000000"},
      {R"({"level": {"levelType": "Secret", "levelScreens": [{"template": "LevelScreen"}]}})",
       R"(level.levelType: expected one of "Normal", "Boss", "Tutorial", got "Secret")"},
      {R"({"level": {"levelScreens": []}})",
       "level.levelScreens: expected an array of 1 to 16 items, got 0"},
      {R"({"level": {"levelScreens": [{}]}})",
       "level.levelScreens[0].template: missing, expected a string"},
      {R"({"level": 3})", "level: expected an object, got number"},
  };
  for (const auto& c : databases) {
    auto level = game::ParseLevelDatabase(c.text, "LevelData/LevelDatabase_3");
    ASSERT_FALSE(level) << c.text;
    EXPECT_EQ(level.error(), std::string("LevelData/LevelDatabase_3: ") + c.error);
  }
}

// The finish gate stands on level ground: a bump under it once made the last metres a climb.
TEST(ShippedLevelsTest, TheGroundIsFlatAroundEveryFinishLine) {
  const engine::Resources resources(LOFTWING_ASSETS_DIR);
  auto list = game::ParseLevelList(resources.LoadText("LevelData/LevelList").value(), "list");
  ASSERT_TRUE(list) << list.error();
  // Level files are numbered from 1 up to and including the count in the list.
  for (int number = 1; number <= list.value().levelCount; ++number) {
    SCOPED_TRACE("level " + std::to_string(number));
    const std::string path = "LevelData/LevelDatabase_" + std::to_string(number);
    auto level = game::ParseLevelDatabase(resources.LoadText(path).value(), path);
    ASSERT_TRUE(level) << level.error();
    // Checks the first screen of each level, which is sure to exist, as a database with an empty
    // screen list is refused.
    auto course = game::ParseCourse(level.value().levelScreens[0].parameters, path);
    ASSERT_TRUE(course) << course.error();
    const game::CourseDesc& desc = course.value();
    // Samples five metres before and after the line every half metre, and the width from the left
    // edge every two metres. A course 40 m wide is read at x = -20, -18 and so on up to 20.
    for (float z = desc.finishLineZ - 5.0f; z <= desc.finishLineZ + 5.0f; z += 0.5f) {
      for (float x = -desc.width * 0.5f; x <= desc.width * 0.5f; x += 2.0f)
        ASSERT_NEAR(desc.GroundHeight(x, z), 0.0f, 0.03f) << "x " << x << ", z " << z;
    }
  }
}

}  // namespace
}  // namespace loftwing::testing
