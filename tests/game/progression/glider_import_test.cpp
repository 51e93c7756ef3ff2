/*
 * Runs the glider part importer on files in the test's data folder and checks the table it writes,
 * the counts it returns and the errors it reports. ValidData gives an input that passes, and the
 * failure cases each change one thing in a copy of it. WriteInput stores the text,
 * ImportGliderParts reads input() and writes output(), and OutputText reads the result back. The
 * first test instead imports the shipped data and compares the result with the shipped table.
 */
#include "glider_import.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/data/text_file.h"
#include "support/headless_test.h"

namespace loftwing::testing {
namespace {

using nlohmann::json;

json Upgrade(float mass) {
  // The unknown key "notes" must be accepted and left out of the table. Some numbers are written
  // as integers on purpose, since the table stores them with a decimal point.
  return {{"mass", mass},
          {"drag", 0.01},
          {"liftCoefficient", 1.5},
          {"maxLiftForce", 40.0},
          {"stallAngle", 22},
          {"launchForce", 30.0},
          {"pseudoGravityMultiplier", 1.5},
          {"notes", "ignored"}};
}

json Stage(int partIndex, const char* name, int upgrades = 5) {
  // Each inner pair begins with a string, so the JSON library builds an object here, not an array
  // of pairs.
  json stage = {{"partIndex", partIndex}, {"gliderPartName", name}, {"upgrades", json::array()}};
  for (int k = 0; k < upgrades; ++k)
    stage["upgrades"].push_back(Upgrade(1.0f + 0.25f * static_cast<float>(k)));
  return stage;
}

// Two levels of glider data that pass every check.
json ValidData() {
  return json::array({
      {{"levelIndex", 1},
       {"maxSpeed", 40},
       {"parts", {Stage(1, "Body"), Stage(2, "LeftWing"), Stage(3, "RightWing")}}},
      {{"levelIndex", 2}, {"maxSpeed", 41.5}, {"parts", {Stage(1, "Body"), Stage(2, "TopWing")}}},
  });
}

class GliderImportTest : public HeadlessTest {
 protected:
  std::filesystem::path input() const { return dataFolder() / "GliderPartData.json"; }
  std::filesystem::path output() const { return dataFolder() / "GliderParts" / "GliderTable.json"; }
  // The temporary stream closes at the end of the statement, so the importer finds the whole text
  // on disk.
  void WriteInput(const std::string& text) const { std::ofstream(input()) << text; }
  std::string OutputText() const {
    auto text = engine::ReadTextFile(output());
    return text ? text.value() : "<none>";
  }
};

TEST_F(GliderImportTest, TheShippedTableIsTheImportOfTheShippedData) {
  const auto imported = tools::ImportGliderParts(LOFTWING_GLIDER_PART_DATA, output());
  ASSERT_TRUE(imported) << imported.error();
  EXPECT_GE(imported.value().levels, 20);
  // The comparison is on the raw text, so a change in number format, key order or spacing counts
  // as a difference too.
  const auto shipped = engine::ReadTextFile(std::filesystem::path(LOFTWING_ASSETS_DIR) /
                                            "GliderParts" / "GliderTable.json");
  ASSERT_TRUE(shipped);
  // When this fails, run glider_import after editing the glider part data.
  EXPECT_EQ(OutputText(), shipped.value());
}

TEST_F(GliderImportTest, AnImportReplacesThePreviousTableWithTheNewLevels) {
  std::filesystem::create_directories(output().parent_path());
  // This text is not JSON, so the parse below succeeds only if the import replaced it.
  std::ofstream(output()) << "previous table";
  WriteInput(ValidData().dump());
  const auto imported = tools::ImportGliderParts(input(), output());
  ASSERT_TRUE(imported) << imported.error();
  EXPECT_EQ(imported.value().levels, 2);
  // Level 1 has three stages and level 2 has two, each with five upgrades: 5 x 5 = 25.
  EXPECT_EQ(imported.value().upgrades, 25);
  // The ordered variant keeps the keys as the file has them. Plain json would sort them by name,
  // and the dump below could not check their order.
  const auto table = nlohmann::ordered_json::parse(OutputText());
  ASSERT_EQ(table["levelGliderDatas"].size(), 2u);
  const auto& wing = table["levelGliderDatas"][0]["parts"][1];
  EXPECT_EQ(wing["gliderPartName"], "LeftWing");
  // Step 1 has mass 1 + 0.25 = 1.25. The integers 40 and 22 went in without a decimal point for
  // some fields and come out as 40.0 and 22.0, and "notes" is gone.
  EXPECT_EQ(wing["upgrades"][1].dump(),
            R"({"mass":1.25,"drag":0.01,"liftCoefficient":1.5,"maxLiftForce":40.0,)"
            R"("stallAngle":22.0,"launchForce":30.0,"pseudoGravityMultiplier":1.5})");
}

TEST_F(GliderImportTest, ABadInputIsReportedAndThePreviousTableIsKept) {
  struct Case {
    std::string name;
    std::optional<std::string> input;  // no file when empty
    std::string error;                 // the whole message, or its start when it ends in "..."
  };
  // Each variant starts from a fresh copy of the valid data with one change, so no other check can
  // be the one that refuses it.
  json lowerCase = ValidData();
  lowerCase[0]["parts"][1]["gliderPartName"] = "leftwing";
  json noDrag = ValidData();
  noDrag[1]["parts"][0]["upgrades"][3].erase("drag");
  json textMass = ValidData();
  textMass[0]["parts"][0]["upgrades"][0]["mass"] = "1.0";
  json shortStage = ValidData();
  shortStage[1]["parts"][1] = Stage(2, "TopWing", 4);
  json noFirstStage = ValidData();
  // An array of one (a braced list of one element is a copy of it under clang).
  noFirstStage[1]["parts"] = json::array({Stage(2, "TopWing")});
  json twice = ValidData();
  twice[1]["levelIndex"] = 1;
  json noMass = ValidData();
  noMass[0]["parts"][2]["upgrades"][4]["mass"] = 0;
  json tooSteep = ValidData();
  tooSteep[1]["parts"][1]["upgrades"][0]["stallAngle"] = 91;
  json farLevel = ValidData();
  // This is 2^32 + 1, which would wrap to a valid 1 if it were cut to 32 bits before the range
  // check. The message must show the full number.
  farLevel[1]["levelIndex"] = 4294967297;

  // A bad single value is reported with its path, whose indexes count from 0. Rules that span
  // several items, such as stage numbering or repeated levels, are reported by level number, so
  // "[1]" and "level 2" name the same entry.
  const Case cases[] = {
      {"missing file", std::nullopt, "JSON file not found at: " + input().generic_string()},
      {"broken JSON", "[{\"levelIndex\": 1,",
       "Failed to parse JSON:\nGliderPartData.json: [json.exception.parse_error..."},
      {"empty array", "[]", "JSON content is empty or invalid."},
      {"null", "null", "JSON content is empty or invalid."},
      {"lower-case part name", lowerCase.dump(),
       "Failed to parse JSON:\nGliderPartData.json: [0].parts[1].gliderPartName: expected one of "
       "\"Body\", \"LeftWing\", \"RightWing\"..."},
      {"missing number", noDrag.dump(),
       "Failed to parse JSON:\nGliderPartData.json: [1].parts[0].upgrades[3].drag: missing, "
       "expected a number in [0, 10]"},
      {"number as text", textMass.dump(),
       "Failed to parse JSON:\nGliderPartData.json: [0].parts[0].upgrades[0].mass: expected a "
       "number in [0.01, 1000], got string"},
      {"not an array", "{\"levelIndex\": 1}",
       "Failed to parse JSON:\nGliderPartData.json: expected an array of 1 to 1000 items, got "
       "object"},
      {"four upgrades", shortStage.dump(),
       "Invalid glider part data:\nlevel 2: stage 2 has 4 upgrades; every stage needs 5"},
      {"no first stage", noFirstStage.dump(),
       "Invalid glider part data:\nlevel 2: stages must be numbered 1 to 1 without gaps"},
      {"level twice", twice.dump(), "Invalid glider part data:\nlevel 1 is listed twice"},
      {"no mass", noMass.dump(),
       "Failed to parse JSON:\nGliderPartData.json: [0].parts[2].upgrades[4].mass: expected a "
       "number in [0.01, 1000], got 0"},
      {"stall angle", tooSteep.dump(),
       "Failed to parse JSON:\nGliderPartData.json: [1].parts[1].upgrades[0].stallAngle: expected "
       "a number in [0, 90], got 91"},
      {"level number", farLevel.dump(),
       "Failed to parse JSON:\nGliderPartData.json: [1].levelIndex: expected an integer in [1, "
       "1000], got 4294967297"},
  };
  std::filesystem::create_directories(output().parent_path());
  std::ofstream(output()) << "previous table";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the previous case's input, so a case without text really has no file.
    std::filesystem::remove(input());
    if (c.input)
      WriteInput(*c.input);
    const auto imported = tools::ImportGliderParts(input(), output());
    ASSERT_FALSE(imported);
    if (c.error.ends_with("...")) {
      // The open-ended messages are compared without their three dots. substr accepts a message
      // shorter than that, so a short one fails the comparison instead of throwing.
      EXPECT_EQ(imported.error().substr(0, c.error.size() - 3),
                c.error.substr(0, c.error.size() - 3));
    } else {
      EXPECT_EQ(imported.error(), c.error);
    }
    // Checked after every case, so a refused import that emptied or partly rewrote the table is
    // caught at once.
    EXPECT_EQ(OutputText(), "previous table");
  }
}

}  // namespace
}  // namespace loftwing::testing
