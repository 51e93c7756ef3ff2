/*
 * Checks the services that read and write the app's data: JSON parsing, preferences, asset lookup,
 * atomic file writes and the choice of data folder. The fixture tests work on real files under the
 * runtime's data folder, and Relaunch stands between saving and loading so that values must come
 * back from disk. Failures are expected as results or logged errors, with the earlier file or the
 * broken text still there to read.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/platform/data_folder.h"
#include "engine/platform/json_read.h"
#include "engine/platform/text_file.h"
#include "support/headless_test.h"

namespace loftwing::testing {
namespace {

// Creates the parent folders first, since an ofstream does not. Binary mode writes the bytes
// unchanged.
void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// Turns a failed read into a marker text, so a comparison fails with a readable message.
std::string ReadFile(const std::filesystem::path& path) {
  engine::Result<std::string> text = engine::ReadTextFile(path);
  return text ? text.value() : "<missing>";
}

using DataServicesTest = HeadlessTest;

TEST(ParseJsonTest, RefusesDeepNestingAndBadSyntaxWithAReason) {
  const auto nested = [](std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
  };
  // The limit is inclusive: kMaxJsonDepth levels parse and one more is refused.
  EXPECT_TRUE(engine::ParseJson(nested(engine::kMaxJsonDepth)).ok());
  const auto deep = engine::ParseJson(nested(engine::kMaxJsonDepth + 1));
  ASSERT_FALSE(deep.ok());
  EXPECT_NE(deep.error().find("nested deeper than 64"), std::string::npos);
  // Such a depth could exhaust the stack in a recursive walk, so it too must come back as an
  // error.
  EXPECT_FALSE(engine::ParseJson(nested(200000)).ok());

  const auto broken = engine::ParseJson<nlohmann::ordered_json>(R"({"a": [1, 2})");
  ASSERT_FALSE(broken.ok());
  EXPECT_NE(broken.error().find("parse error"), std::string::npos);

  // ordered_json keeps keys in the order they were read, where the default json type would sort
  // "a" before "b".
  const auto ordered = engine::ParseJson<nlohmann::ordered_json>(R"({"b": 1, "a": {"c": [true]}})");
  ASSERT_TRUE(ordered.ok());
  EXPECT_EQ(ordered.value().dump(), R"({"b":1,"a":{"c":[true]}})");
}

TEST_F(DataServicesTest, PreferencesPersistAcrossRelaunch) {
  runtime().preferences().SetInt("hasShownFirstAutoAd", 1);
  runtime().preferences().SetFloat("UserTotalRevenue", 0.1f);
  runtime().preferences().SetString("name", "pilot");
  Relaunch();
  EXPECT_EQ(runtime().preferences().GetInt("hasShownFirstAutoAd"), 1);
  EXPECT_FLOAT_EQ(runtime().preferences().GetFloat("UserTotalRevenue"), 0.1f);
  EXPECT_EQ(runtime().preferences().GetString("name"), "pilot");
  EXPECT_EQ(runtime().preferences().GetInt("absent", 7), 7);
  // The float must be saved in its short form. Widened to a double, 0.1f would print as
  // 0.10000000149011612, and the comma in the search rules such extra digits out.
  EXPECT_NE(ReadFile(dataFolder() / "preferences.json").find("0.1,"), std::string::npos);
}

TEST_F(DataServicesTest, BrokenPreferencesAreKeptAsideAndStartEmpty) {
  runtime().preferences().SetInt("kept", 1);
  // Relaunching here leaves the running store with no change of its own to save over the broken
  // file written next.
  Relaunch();
  const std::filesystem::path file = dataFolder() / "preferences.json";
  WriteFile(file, "{\"kept\": 1,");
  // The error has to be announced before the relaunch, because that is when the file is read.
  log().ExpectError("preferences.json");
  Relaunch();
  EXPECT_FALSE(runtime().preferences().HasKey("kept"));
  EXPECT_EQ(ReadFile(dataFolder() / "preferences.json.bad"), "{\"kept\": 1,");
}

TEST_F(DataServicesTest, ResourcesResolveByPathWithoutExtensionInsideTheAssetsOnly) {
  const std::filesystem::path root = dataFolder() / "assets";
  WriteFile(root / "LevelData" / "LevelList.json", "[1]");
  WriteFile(dataFolder() / "secret.txt", "no");
  const engine::Resources resources(root);
  EXPECT_EQ(resources.LoadText("LevelData/LevelList").value(), "[1]");
  EXPECT_EQ(resources.LoadText("LevelData/LevelList.json").value(), "[1]");
  EXPECT_FALSE(resources.LoadText("LevelData/Missing"));
  EXPECT_FALSE(resources.LoadText("../secret"));
  // This file exists, so the refusal comes from its place outside the root. Joining paths alone
  // would not stop it, as an absolute right-hand path replaces the left one.
  EXPECT_FALSE(resources.LoadText((dataFolder() / "secret.txt").string()));
}

TEST_F(DataServicesTest, AtomicWriteLeavesTheOldFileWholeWhenItCannotFinish) {
  const std::filesystem::path file = dataFolder() / "save.json";
  ASSERT_TRUE(engine::WriteTextFileAtomic(file, "old"));
  // A crash mid-write leaves a partial temporary; the real file is untouched and the next write
  // goes through.
  WriteFile(dataFolder() / "save.json.tmp", "partial");
  EXPECT_EQ(ReadFile(file), "old");
  ASSERT_TRUE(engine::WriteTextFileAtomic(file, "new"));
  EXPECT_EQ(ReadFile(file), "new");
  // The leftover temporary was overwritten and then became the real file, so nothing remains under
  // its name.
  EXPECT_FALSE(std::filesystem::exists(dataFolder() / "save.json.tmp"));

  // A write that cannot even create its temporary fails and keeps the previous file.
  std::filesystem::create_directories(dataFolder() / "save.json.tmp");
  // A folder now holds the temporary's name and cannot be opened as a file, which forces the
  // failure without touching permissions.
  const engine::Status failed = engine::WriteTextFileAtomic(file, "lost");
  EXPECT_FALSE(failed);
  EXPECT_EQ(ReadFile(file), "new");
}

TEST(DataFolderTest, OverrideThenXdgThenHome) {
  const char* savedXdg = std::getenv("XDG_DATA_HOME");
  // The value is copied because setenv and unsetenv may invalidate what getenv returned.
  // Afterwards the pointer only tells whether the variable was set.
  const std::string xdg = savedXdg != nullptr ? savedXdg : "";
  // An explicit folder is used as it stands, whatever the environment says and with no app name
  // added.
  EXPECT_EQ(engine::ResolveDataFolder(std::filesystem::path("/tmp/x")), "/tmp/x");
  setenv("XDG_DATA_HOME", "/data", 1);
  EXPECT_EQ(engine::ResolveDataFolder(std::nullopt), "/data/loftwing");
  unsetenv("XDG_DATA_HOME");
  setenv("HOME", "/home/pilot", 1);
  EXPECT_EQ(engine::ResolveDataFolder(std::nullopt), "/home/pilot/.local/share/loftwing");
  // If the variable was unset at the start, the unsetenv above has already left it that way.
  if (savedXdg != nullptr)
    setenv("XDG_DATA_HOME", xdg.c_str(), 1);
}

}  // namespace
}  // namespace loftwing::testing
