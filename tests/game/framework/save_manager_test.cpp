/*
 * Tests the save store from start-up to the file on disk. Sections register with the SaveManager
 * in Awake and take either their part of save.json or their start values; pausing or quitting
 * collects them and writes the file, unless saveOnQuit is off. The fixture starts a small game
 * scene with chosen sections, and Relaunch ends it so that the next start reads what was written.
 * Unusable files must be moved aside, failed writes must leave the old file alone, and data no
 * section claims must survive. The last two tests read single values through SaveObject without a
 * scene.
 */
#include "game/framework/save/save_manager.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <set>

#include "engine/core/game_object.h"
#include "engine/data/text_file.h"
#include "support/headless_test.h"

namespace loftwing::testing {
namespace {

using game::Json;
using game::SaveManager;

// A persisted manager in miniature: its section is whatever `values` holds, and it takes
// `startValues` when the file has nothing for it.
class Section : public engine::Component, public game::ISaveable {
 public:
  Section(std::string id, Json startValues) : values(std::move(startValues)), id_(std::move(id)) {}

  // Registers with the store, which returns a section only when the file has one for this id. Just
  // the keys of the start values are then read, so with coin_count 120 as the start value and 7 in
  // the file, the result is 7.
  void Awake() override {
    if (auto section = game::RegisterAndLoad(*this, "Section")) {
      loaded = true;
      for (auto& [key, value] : values.items())
        value = section->Get(key);
    }
  }
  // The store calls Save() on its registered objects, so this one must leave before it is gone;
  // the values it has at that moment are still written later.
  void OnDestroy() override { game::UnregisterFromStore(*this); }
  std::string SaveId() const override { return id_; }
  game::SaveMap Save() override {
    game::SaveMap map;
    for (const auto& [key, value] : values.items()) {
      // Json holds floating-point numbers as double, so they are narrowed to float again before
      // they go into the map; other kinds are passed on as they are.
      if (value.is_number_float()) {
        map.Set(key, value.get<float>());
      } else {
        map.Set(key, value);
      }
    }
    return map;
  }

  // The keys also decide what is loaded: one that is not among the start values is never read from
  // the file.
  Json values;
  bool loaded = false;

 private:
  std::string id_;
};

class SaveManagerTest : public HeadlessTest {
 protected:
  // Starts a game scene with the store and the given sections, in this registration order.
  void StartGame(const std::vector<std::pair<std::string, Json>>& sections,
                 bool saveOnQuit = true) {
    runtime().scenes().Register("Game", [sections, saveOnQuit](engine::Scene& scene) {
      // The store comes before the sections, since they register with it as they wake. Their order
      // matters, because it shapes the order of the written file.
      scene.CreateObject("SaveManager").AddComponent<SaveManager>().saveOnQuit = saveOnQuit;
      for (const auto& [id, start] : sections) {
        scene.CreateObject(id).AddComponent<Section>(id, start);
      }
    });
    runtime().scenes().LoadScene("Game");
    RunFrames(1);
  }

  Section& section(const std::string& id) {
    // With two sections of the same id this gives the first one found. An unknown id throws, which
    // fails the test, since there is no object to refer to.
    for (Section* found : runtime().scenes().FindObjectsOfType<Section>()) {
      if (found->SaveId() == id)
        return *found;
    }
    throw std::runtime_error("no section " + id);
  }

  std::filesystem::path saveFile() const { return dataFolder() / "save.json"; }
  // A file that cannot be read gives a fixed text that is no JSON, so a comparison fails visibly
  // instead of throwing.
  std::string fileText() const {
    auto text = engine::ReadTextFile(saveFile());
    return text ? text.value() : "<none>";
  }
  // The temporary stream is closed at the end of the statement, so the text is on disk before the
  // game starts.
  void writeFile(const std::string& text) const { std::ofstream(saveFile()) << text; }
  // The copies of unusable files kept beside the save file.
  std::vector<std::filesystem::path> KeptCopies() const {
    std::vector<std::filesystem::path> copies;
    // The iterator gives entries in no particular order, so callers must not take the first copy
    // for the oldest.
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder())) {
      const std::string name = entry.path().filename().string();
      // The dot at the end of the prefix leaves out save.json itself, and the suffix leaves out
      // save.json.tmp.
      if (name.starts_with("save.json.") && name.ends_with(".bad"))
        copies.push_back(entry.path());
    }
    return copies;
  }

  // The keys are not in alphabetical order, and the expected file lists them exactly like this, so
  // their order has to survive all the way to the file.
  static Json gameStart() {
    return Json{
        {"num_stars", 3}, {"num_heart", 2}, {"leaderboard_order_num", 250}, {"user_rated", false}};
  }
};

TEST_F(SaveManagerTest, FirstRunTakesStartValuesAndThePauseWritesTheEnvelope) {
  StartGame({{"game_manager", gameStart()}, {"coin_manager", Json{{"coin_count", 120}}}});
  EXPECT_FALSE(section("game_manager").loaded);
  EXPECT_TRUE(log().Contains("[Section] Cannot find save file. Setting initial values..."));
  EXPECT_TRUE(log().Contains("[SaveManager] Save file path: " + saveFile().string()));
  // Taking the start values writes nothing; the file first appears with the pause.
  EXPECT_FALSE(std::filesystem::exists(saveFile()));

  runtime().SetPaused(true);
  // The whole text is compared, so the version key must come first, the sections must follow in
  // registration order and no spaces may be added.
  EXPECT_EQ(fileText(),
            "{\"format_version\":1,\"game_manager\":{\"num_stars\":3,\"num_heart\":2,\"leaderboard_"
            "order_num\":250,"
            "\"user_rated\":false},\"coin_manager\":{\"coin_count\":120}}");
}

TEST_F(SaveManagerTest, SavedValuesComeBackAfterARelaunchWithFloatsAsWritten) {
  StartGame({{"flight_balance_manager", Json{{"lift", 0.1f}, {"drag", 1.0f}, {"name", "x"}}}});
  // These differ from the start values used in both runs, so after the relaunch they can only have
  // come from the file.
  section("flight_balance_manager").values = {{"lift", 0.25f}, {"drag", 2.0f}, {"name", "é"}};
  Relaunch();  // quitting writes through the store's destroy step
  // 2.0 keeps its fraction, so it reads back as a floating-point number, and the accented letter
  // is written as it is rather than as an escape.
  EXPECT_EQ(fileText(),
            "{\"format_version\":1,\"flight_balance_manager\":{\"lift\":0.25,\"drag\":2.0,"
            "\"name\":\"é\"}}");

  StartGame({{"flight_balance_manager", Json{{"lift", 0.1f}, {"drag", 1.0f}, {"name", "x"}}}});
  Section& loaded = section("flight_balance_manager");
  EXPECT_TRUE(loaded.loaded);
  EXPECT_TRUE(log().Contains("[Section] Saved object received"));
  EXPECT_FLOAT_EQ(loaded.values["lift"].get<float>(), 0.25f);
  EXPECT_EQ(loaded.values["name"], "é");
  // Saving once more after the load shows that 0.25 does not drift on its way through the file.
  runtime().SetPaused(true);
  EXPECT_NE(fileText().find("\"lift\":0.25,"), std::string::npos);
}

TEST_F(SaveManagerTest, MissingOrNullSectionsTakeStartValuesAndTheOthersLoad) {
  // One section has data, one is null and game_manager is absent; the last two must be treated
  // alike without spoiling the first.
  writeFile("{\"coin_manager\":{\"coin_count\":7},\"level_manager\":null}");
  StartGame({{"coin_manager", Json{{"coin_count", 120}}},
             {"level_manager", Json{{"level_index_total", 1}}},
             {"game_manager", gameStart()}});
  EXPECT_TRUE(section("coin_manager").loaded);
  EXPECT_EQ(section("coin_manager").values["coin_count"], 7);
  EXPECT_FALSE(section("level_manager").loaded);
  EXPECT_FALSE(section("game_manager").loaded);
}

TEST_F(SaveManagerTest, AnUnusableFileIsMovedAsideUnreadAndCountsAsNoFile) {
  // One closing brace is left out, so the text is broken by itself and other cases can add to it.
  // The case named unnumbered drops the opening brace with substr(1) and puts a version key in
  // front, which gives valid JSON whose version is a string instead of a number.
  const std::string progress = "{\"coin_manager\":{\"coin_count\":99}";
  struct Case {
    const char* what;
    // A function and not a text, because the last two cases put a pipe and a symbolic link in the
    // file's place.
    std::function<void(const std::filesystem::path&)> make;
    const char* reason;
  };
  const auto text = [](const std::string& contents) {
    // The contents are captured by value, since the returned function outlives this call.
    return [contents](const std::filesystem::path& file) { std::ofstream(file) << contents; };
  };
  const Case cases[] = {
      {"broken", text(progress), "parse error"},
      // Valid JSON, but walking a tree this deep would overflow the stack.
      {"deep",
       text(progress + ",\"x\":" + std::string(200000, '[') + std::string(200000, ']') + "}"),
       "nested deeper than 64 levels"},
      {"huge", text(progress + "},\"x\":\"" + std::string(SaveManager::kMaxFileBytes, 'x') + "\"}"),
       "is larger than"},
      {"wrong-typed", text("[" + progress + "}]"), "not a JSON object"},
      {"unnumbered", text(R"({"format_version":"1",)" + progress.substr(1) + "}"),
       R"(format_version "1" is not a whole number from 1)"},
      // A named pipe would block the read forever, /dev/zero would fill the memory.
      {"pipe", [](const std::filesystem::path& file) { ::mkfifo(file.c_str(), 0600); },
       "is not a regular file"},
      {"device",
       [](const std::filesystem::path& file) {
         std::filesystem::create_symlink("/dev/zero", file);
       },
       "is not a regular file"},
  };
  log().ExpectError("save.json is unusable (");
  // Over the seven cases the expected number of copies runs 1, 2, 3 and then stays at 3.
  std::size_t kept = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Relaunch();
    // The ending run may save as it quits, so the file is removed only after the relaunch. The
    // path must be free as well, because mkfifo and create_symlink fail on an existing file.
    std::filesystem::remove(saveFile());
    c.make(saveFile());
    // The count below must cover this start only, not the lines of earlier cases.
    log().Clear();
    StartGame({{"coin_manager", Json{{"coin_count", 120}}}, {"game_manager", gameStart()}});
    EXPECT_FALSE(section("coin_manager").loaded);
    EXPECT_EQ(log().Count("is unusable"), 1u);  // one line, not one per section
    EXPECT_TRUE(log().Contains(c.reason));
    EXPECT_TRUE(log().Contains("the old file is kept as save.json."));
    // Every broken file keeps its own copy, up to the newest three.
    EXPECT_EQ(KeptCopies().size(), std::min<std::size_t>(++kept, 3));
    runtime().SetPaused(true);
    // rfind with position 0 can match only at the start, so this is a test for a prefix; the
    // game_manager section follows it and is not compared.
    EXPECT_EQ(fileText().rfind("{\"format_version\":1,\"coin_manager\":{\"coin_count\":120}", 0),
              0u);
  }
}

TEST_F(SaveManagerTest, AFileFromANewerGameIsKeptAsideWholeAndOlderFilesLoad) {
  const std::string newer = R"({"format_version":2,"coin_manager":{"coin_count":99}})";
  writeFile(newer);
  log().ExpectError(
      "[SaveManager] save.json is unusable (written by a newer version of the game (format 2, "
      "this one reads up to 1)); starting from initial values; the old file is kept as save.json.");
  StartGame({{"coin_manager", Json{{"coin_count", 120}}}});
  EXPECT_FALSE(section("coin_manager").loaded);
  // This writes a fresh file of format 1 under the old name, so the newer data now exists only in
  // the copy, which must equal it to the byte.
  runtime().SetPaused(true);
  EXPECT_EQ(fileText(), R"({"format_version":1,"coin_manager":{"coin_count":120}})");
  Relaunch();
  const std::vector<std::filesystem::path> copies = KeptCopies();
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(engine::ReadTextFile(copies[0]).value(), newer);

  // A file from before the version key, and one of this version, both load as they are.
  for (const char* file : {R"({"coin_manager":{"coin_count":7}})",
                           R"({"format_version":1,"coin_manager":{"coin_count":7}})"}) {
    SCOPED_TRACE(file);
    Relaunch();
    writeFile(file);
    StartGame({{"coin_manager", Json{{"coin_count", 120}}}});
    EXPECT_EQ(section("coin_manager").values["coin_count"], 7);
  }
}

TEST_F(SaveManagerTest, TwoBrokenFilesInARowKeepTwoCopies) {
  // Both texts lack their last two braces, and the counts 99 and 5 tell the copies apart.
  const std::string first = "{\"coin_manager\":{\"coin_count\":99";
  const std::string second = "{\"coin_manager\":{\"coin_count\":5";
  for (const std::string& broken : {first, second}) {
    Relaunch();
    writeFile(broken);
    log().ExpectError("save.json is unusable");
    StartGame({{"coin_manager", Json{{"coin_count", 120}}}});
  }
  const std::vector<std::filesystem::path> copies = KeptCopies();
  ASSERT_EQ(copies.size(), 2u);
  // A set, because the copies are listed in no fixed order; it also shows that the second did not
  // overwrite the first.
  std::set<std::string> texts;
  for (const auto& copy : copies)
    texts.insert(engine::ReadTextFile(copy).value());
  EXPECT_EQ(texts, (std::set<std::string>{first, second}));
}

TEST_F(SaveManagerTest, SaveablesSharingAnIdMergeIntoOneSection) {
  writeFile("{\"coin_manager\":{\"coin_count\":1}}");
  // The first and third sections share an id and both hold the key shared, so the merge has a
  // conflict to settle.
  StartGame({{"elapsedTime_manager", Json{{"heart", 10}, {"shared", 1}}},
             {"coin_manager", Json{{"coin_count", 5}}},
             {"elapsedTime_manager", Json{{"total_play_time", 3.5f}, {"shared", 2}}}});
  runtime().SetPaused(true);
  // The later registration wins the conflict with 2, but the key keeps the place the first one
  // gave it, ahead of total_play_time. coin_count is 1 from the file, not the start value 5.
  EXPECT_EQ(fileText(),
            "{\"format_version\":1,\"elapsedTime_manager\":{\"heart\":10,\"shared\":2,\"total_play_"
            "time\":3.5},"
            "\"coin_manager\":{\"coin_count\":1}}");

  // Each key set loads back, and files holding just one of the two still load.
  Relaunch();
  StartGame({{"elapsedTime_manager", Json{{"heart", 0}}},
             {"elapsedTime_manager", Json{{"total_play_time", 0.0f}}}});
  auto sections = runtime().scenes().FindObjectsOfType<Section>();
  ASSERT_EQ(sections.size(), 2u);
  // Reading by index relies on the search returning the sections in the order they were created.
  EXPECT_EQ(sections[0]->values["heart"], 10);
  EXPECT_FLOAT_EQ(sections[1]->values["total_play_time"].get<float>(), 3.5f);
}

TEST_F(SaveManagerTest, WithSaveOnQuitOffNothingIsWritten) {
  writeFile("{}");
  StartGame({{"coin_manager", Json{{"coin_count", 120}}}}, false);
  // Pausing and quitting are both tried, as each would otherwise write; the empty object written
  // above must remain untouched.
  runtime().SetPaused(true);
  Relaunch();
  EXPECT_EQ(fileText(), "{}");
}

TEST_F(SaveManagerTest, AFailedWriteLeavesThePreviousFileWholeAndTellsTheHandler) {
  StartGame({{"coin_manager", Json{{"coin_count", 120}}}});
  std::vector<bool> outcomes;
  const auto record = [&outcomes](const engine::Status& written) {
    outcomes.push_back(written.ok());
  };
  SaveManager::Instance()->Save(record);
  const std::string before = fileText();
  // Makes the second save differ from the first, so an unchanged file proves that nothing of it
  // got through.
  section("coin_manager").values["coin_count"] = 5;
  // As if the temporary could not be written (disk full, crash before the rename).
  std::filesystem::create_directories(dataFolder() / "save.json.tmp");
  log().ExpectError("Could not write the save file");
  SaveManager::Instance()->Save(record);
  EXPECT_EQ(fileText(), before);
  // No frame runs between the saves and this check, so the handler must have been called before
  // Save returned, on failure as well as on success.
  EXPECT_EQ(outcomes, (std::vector<bool>{true, false}));
}

TEST_F(SaveManagerTest, AManagerDestroyedBeforeTheWriteKeepsItsLatestValues) {
  writeFile("{\"coin_manager\":{\"coin_count\":42}}");
  StartGame({{"coin_manager", Json{{"coin_count", 120}}}, {"game_manager", gameStart()}});
  // Three different numbers tell the sources apart: 120 is the start value, 42 was in the file,
  // and 43 exists only in the section that is about to go.
  section("coin_manager").values["coin_count"] = 43;
  runtime().Destroy(section("coin_manager").gameObject());
  // The frame lets the destruction happen, so by the time of the pause the section can no longer
  // be asked for its values.
  RunFrames(1);
  runtime().SetPaused(true);
  EXPECT_NE(fileText().find("\"coin_manager\":{\"coin_count\":43}"), std::string::npos);
}

TEST_F(SaveManagerTest, SectionsAndKeysThisRunDidNotClaimAreKeptInTheirPlace) {
  // A run without the level and powerup managers (a test scene), and with only one of the two
  // saveables of the shared section.
  const std::string levels = R"("level_manager":{"level_index_total":7,"playableLevelIndex_0":3})";
  const std::string powerups = R"("powerup_manager":{"Launch":{"title":"Launch","level":4}})";
  writeFile("{" + levels + R"(,"coin_manager":{"coin_count":9},)" + powerups +
            R"(,"elapsedTime_manager":{"heart":10,"total_play_time":3.5}})");
  StartGame({{"elapsedTime_manager", Json{{"total_play_time", 0.0f}}},
             {"coin_manager", Json{{"coin_count", 120}}}});
  section("coin_manager").values["coin_count"] = 10;
  section("elapsedTime_manager").values["total_play_time"] = 4.5f;
  runtime().SetPaused(true);
  // The claimed sections come in registration order. The unclaimed ones keep their neighbours from
  // the file: level_manager stays first and powerup_manager stays right behind coin_manager.
  // Inside the shared section, the unclaimed heart is kept after the claimed key.
  EXPECT_EQ(fileText(), R"({"format_version":1,)" + levels +
                            R"(,"elapsedTime_manager":{"total_play_time":4.5,"heart":10},)"
                            R"("coin_manager":{"coin_count":10},)" +
                            powerups + "}");
}

using SaveObjectTest = HeadlessTest;

TEST_F(SaveObjectTest, AccessorsReadOnlyTheirOwnTypeElseTheFallback) {
  // Several values sit on a limit. 1e39 fits a double but not a float, whose largest value is
  // about 3.4e38. The long one is 2^53 + 1, which a double cannot hold exactly, so it must be read
  // as an integer all the way.
  const game::SaveObject saved(Json::parse(R"({"int": 12, "whole": 2.0, "half": 2.5,
      "huge": 1e30, "long": 9007199254740993, "text": "12abc", "nan": "nan", "flag": true,
      "float": 0.25, "past_float": 1e39, "null": null})"));
  // One row gives the result of all four accessors for a key. A whole number may be read as int or
  // float, even when written as 2.0, but text is never converted: 12abc does not become 12, and
  // the text nan does not become a float.
  struct Case {
    const char* key;
    std::int32_t asInt;
    float asFloat;
    bool asBool;
    std::string asString;
  };
  // Fallbacks: -1, -1.0, false and "-".
  const Case cases[] = {
      {"int", 12, 12.0f, false, "-"},        {"whole", 2, 2.0f, false, "-"},
      {"half", -1, 2.5f, false, "-"},        {"huge", -1, 1e30f, false, "-"},
      {"text", -1, -1.0f, false, "12abc"},   {"nan", -1, -1.0f, false, "nan"},
      {"flag", -1, -1.0f, true, "-"},        {"float", -1, 0.25f, false, "-"},
      {"past_float", -1, -1.0f, false, "-"}, {"null", -1, -1.0f, false, "-"},
      {"missing", -1, -1.0f, false, "-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(saved.GetInt(c.key, -1), c.asInt);
    EXPECT_EQ(saved.GetFloat(c.key, -1.0f), c.asFloat);
    EXPECT_EQ(saved.GetBool(c.key, false), c.asBool);
    EXPECT_EQ(saved.GetString(c.key, "-"), c.asString);
  }
  EXPECT_EQ(saved.GetLong("long", -1), 9007199254740993);
  // Too large for 32 bits, so the fallback comes back instead of a truncated number.
  EXPECT_EQ(saved.GetInt("long", -1), -1);
  EXPECT_EQ(saved.GetInt("missing"), 0);
}

TEST_F(SaveObjectTest, BoundedReadsWarnOnceNamingTheKeyAndGiveTheStartValue) {
  // The second argument is the section's name, which the warnings put in front of the key.
  const game::SaveObject saved(Json::parse(R"({"count": 1e30, "index": -3, "level": 2.0,
      "force": 1e39, "mass": 3.5, "name": "x"})"),
                               "some_manager");
  // The fallback replaces a value out of range; it is not clamped to the nearer bound. An index of
  // -3 gives the start value 0, and a force of 1e39 gives 50, not 100.
  EXPECT_EQ(saved.GetInt("count", 20, {0, 20}), 20);
  EXPECT_EQ(saved.GetInt("index", 0, {0, 19}), 0);
  // 2.0 counts as whole and lies within 1 to 100, so it is accepted without a warning.
  EXPECT_EQ(saved.GetInt("level", 1, {1, 100}), 2);
  EXPECT_EQ(saved.GetFloat("force", 50.0f, {0.0f, 100.0f}), 50.0f);
  EXPECT_EQ(saved.GetFloat("mass", 2.5f, {0.0f, 20.0f}), 3.5f);
  EXPECT_EQ(saved.GetInt("name", 7, {0, 9}), 7);
  EXPECT_EQ(saved.GetInt("missing", 7, {0, 9}), 0);  // a missing key reads as 0 when it may
  // Zero is outside 1 to 9, so the missing key gives the start value 7 and, unlike the read before
  // it, a warning.
  EXPECT_EQ(saved.GetInt("missing", 7, {1, 9}), 7);
  // The five are count, index, force, name and the second read of missing; level, mass and the
  // first read of missing stay silent.
  EXPECT_EQ(log().Count("[SaveManager] Ignoring some_manager."), 5u);
  EXPECT_TRUE(
      log().Contains("Ignoring some_manager.count = 1e+30: expected a whole number from 0 "
                     "to 20; using 20"));
  EXPECT_TRUE(log().Contains("Ignoring some_manager.index = -3"));
  EXPECT_TRUE(
      log().Contains("Ignoring some_manager.force = 1e+39: expected a number from 0.0 to "
                     "100.0; using 50.0"));
  EXPECT_TRUE(log().Contains("Ignoring some_manager.missing = nothing"));
}

}  // namespace
}  // namespace loftwing::testing
