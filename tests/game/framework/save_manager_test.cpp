#include "game/framework/save/save_manager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/game_object.h"
#include "engine/platform/text_file.h"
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

  void Awake() override {
    if (auto section = game::RegisterAndLoad(*this, "Section")) {
      loaded = true;
      for (auto& [key, value] : values.items())
        value = section->Get(key);
    }
  }
  std::string SaveId() const override { return id_; }
  game::SaveMap Save() override {
    game::SaveMap map;
    for (const auto& [key, value] : values.items()) {
      if (value.is_number_float()) {
        map.Set(key, value.get<float>());
      } else {
        map.Set(key, value);
      }
    }
    return map;
  }

  Json values;
  bool loaded = false;

 private:
  std::string id_;
};

class SaveManagerTest : public HeadlessTest {
 protected:
  // Starts a game scene with the store and the given sections, in this registration order.
  void StartGame(std::vector<std::pair<std::string, Json>> sections, bool saveOnQuit = true) {
    runtime().scenes().Register("Game", [sections, saveOnQuit](engine::Scene& scene) {
      scene.CreateObject("SaveManager").AddComponent<SaveManager>().saveOnQuit = saveOnQuit;
      for (const auto& [id, start] : sections) {
        scene.CreateObject(id).AddComponent<Section>(id, start);
      }
    });
    runtime().scenes().LoadScene("Game");
    RunFrames(1);
  }

  Section& section(const std::string& id) {
    for (Section* found : runtime().scenes().FindObjectsOfType<Section>()) {
      if (found->SaveId() == id)
        return *found;
    }
    throw std::runtime_error("no section " + id);
  }

  std::filesystem::path saveFile() const { return dataFolder() / "save.json"; }
  std::string fileText() const {
    auto text = engine::ReadTextFile(saveFile());
    return text ? text.value() : "<none>";
  }
  void writeFile(const std::string& text) const { std::ofstream(saveFile()) << text; }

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
  EXPECT_FALSE(std::filesystem::exists(saveFile()));

  runtime().SetPaused(true);
  EXPECT_EQ(fileText(),
            "{\"game_manager\":{\"num_stars\":3,\"num_heart\":2,\"leaderboard_order_num\":250,"
            "\"user_rated\":false},\"coin_manager\":{\"coin_count\":120}}");
}

TEST_F(SaveManagerTest, SavedValuesComeBackAfterARelaunchWithFloatsAsWritten) {
  StartGame({{"flight_balance_manager", Json{{"lift", 0.1f}, {"drag", 1.0f}, {"name", "x"}}}});
  section("flight_balance_manager").values = {{"lift", 0.25f}, {"drag", 2.0f}, {"name", "é"}};
  Relaunch();  // quitting writes through the store's destroy step
  EXPECT_EQ(fileText(), "{\"flight_balance_manager\":{\"lift\":0.25,\"drag\":2.0,\"name\":\"é\"}}");

  StartGame({{"flight_balance_manager", Json{{"lift", 0.1f}, {"drag", 1.0f}, {"name", "x"}}}});
  Section& loaded = section("flight_balance_manager");
  EXPECT_TRUE(loaded.loaded);
  EXPECT_TRUE(log().Contains("[Section] Saved object received"));
  EXPECT_FLOAT_EQ(loaded.values["lift"].get<float>(), 0.25f);
  EXPECT_EQ(loaded.values["name"], "é");
  runtime().SetPaused(true);
  EXPECT_NE(fileText().find("\"lift\":0.25,"), std::string::npos);
}

TEST_F(SaveManagerTest, MissingOrNullSectionsTakeStartValuesAndTheOthersLoad) {
  writeFile("{\"coin_manager\":{\"coin_count\":7},\"level_manager\":null}");
  StartGame({{"coin_manager", Json{{"coin_count", 120}}},
             {"level_manager", Json{{"level_index_total", 1}}},
             {"game_manager", gameStart()}});
  EXPECT_TRUE(section("coin_manager").loaded);
  EXPECT_EQ(section("coin_manager").values["coin_count"], 7);
  EXPECT_FALSE(section("level_manager").loaded);
  EXPECT_FALSE(section("game_manager").loaded);
}

TEST_F(SaveManagerTest, BrokenFileIsKeptAsideAndCountsAsNoFile) {
  const std::string broken = "{\"coin_manager\":{\"coin_count\":99";
  writeFile(broken);
  log().ExpectError("save.json could not be parsed");
  StartGame({{"coin_manager", Json{{"coin_count", 120}}}, {"game_manager", gameStart()}});
  EXPECT_FALSE(section("coin_manager").loaded);
  EXPECT_EQ(log().Count("could not be parsed"), 1u);  // one line, not one per section
  EXPECT_EQ(engine::ReadTextFile(dataFolder() / "save.json.bad").value(), broken);
  runtime().SetPaused(true);
  EXPECT_EQ(fileText().rfind("{\"coin_manager\":{\"coin_count\":120}", 0), 0u);
}

TEST_F(SaveManagerTest, SaveablesSharingAnIdMergeIntoOneSection) {
  writeFile("{\"coin_manager\":{\"coin_count\":1}}");
  StartGame({{"elapsedTime_manager", Json{{"heart", 10}, {"shared", 1}}},
             {"coin_manager", Json{{"coin_count", 5}}},
             {"elapsedTime_manager", Json{{"total_play_time", 3.5f}, {"shared", 2}}}});
  runtime().SetPaused(true);
  EXPECT_EQ(fileText(),
            "{\"elapsedTime_manager\":{\"heart\":10,\"shared\":2,\"total_play_time\":3.5},"
            "\"coin_manager\":{\"coin_count\":1}}");

  // Each key set loads back, and files holding just one of the two still load.
  Relaunch();
  StartGame({{"elapsedTime_manager", Json{{"heart", 0}}},
             {"elapsedTime_manager", Json{{"total_play_time", 0.0f}}}});
  auto sections = runtime().scenes().FindObjectsOfType<Section>();
  ASSERT_EQ(sections.size(), 2u);
  EXPECT_EQ(sections[0]->values["heart"], 10);
  EXPECT_FLOAT_EQ(sections[1]->values["total_play_time"].get<float>(), 3.5f);
}

TEST_F(SaveManagerTest, WithSaveOnQuitOffNothingIsWritten) {
  writeFile("{}");
  StartGame({{"coin_manager", Json{{"coin_count", 120}}}}, false);
  runtime().SetPaused(true);
  Relaunch();
  EXPECT_EQ(fileText(), "{}");
}

TEST_F(SaveManagerTest, AFailedWriteLeavesThePreviousFileWhole) {
  StartGame({{"coin_manager", Json{{"coin_count", 120}}}});
  runtime().SetPaused(true);
  const std::string before = fileText();
  section("coin_manager").values["coin_count"] = 5;
  // As if the temporary could not be written (disk full, crash before the rename).
  std::filesystem::create_directories(dataFolder() / "save.json.tmp");
  log().ExpectError("Could not write the save file");
  runtime().SetPaused(true);
  EXPECT_EQ(fileText(), before);
}

TEST_F(SaveManagerTest, AManagerDestroyedBeforeTheWriteKeepsItsSection) {
  writeFile("{\"coin_manager\":{\"coin_count\":42}}");
  StartGame({{"coin_manager", Json{{"coin_count", 120}}}, {"game_manager", gameStart()}});
  runtime().Destroy(section("coin_manager").gameObject());
  RunFrames(1);
  runtime().SetPaused(true);
  EXPECT_NE(fileText().find("\"coin_manager\":{\"coin_count\":42}"), std::string::npos);
}

}  // namespace
}  // namespace loftwing::testing
