/*
 * Tests the layer that keeps data on disk: JSON parsing with a depth limit, preferences, bounded
 * reads, setting broken files aside, resource lookup, atomic writes and the choice of data folder.
 * The fixture tests work with real files in the fixture's data folder, often writing one behind
 * the engine's back and then checking what the engine makes of it. Failures are expected as
 * Results carrying a reason or as announced log errors, with the earlier data still intact.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "engine/data/data_folder.h"
#include "engine/data/json_read.h"
#include "engine/data/preferences.h"
#include "engine/data/text_file.h"
#include "support/headless_test.h"

namespace loftwing::testing {
namespace {

void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  // Opening the stream empties an existing file, and the temporary stream is closed at the end of
  // the statement, so the text is on hand for the next read.
  std::ofstream(path, std::ios::binary) << text;
}

std::string ReadFile(const std::filesystem::path& path) {
  // Any failed read gives "<missing>", not just an absent file, which lets callers compare
  // contents without checking for errors first.
  engine::Result<std::string> text = engine::ReadTextFile(path);
  return text ? text.value() : "<missing>";
}

using DataServicesTest = HeadlessTest;

TEST(ParseJsonTest, RefusesDeepNestingAndBadSyntaxWithAReason) {
  // Builds arrays inside arrays: a depth of 3 gives "[[[]]]".
  const auto nested = [](std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
  };
  // The limit itself is still accepted; one level more is refused.
  EXPECT_TRUE(engine::ParseJson(nested(engine::kMaxJsonDepth)).ok());
  const auto deep = engine::ParseJson(nested(engine::kMaxJsonDepth + 1));
  ASSERT_FALSE(deep.ok());
  EXPECT_NE(deep.error().find("nested deeper than 64"), std::string::npos);
  // At this depth, code that recursed once per level could run out of stack, so an ordinary
  // failure is what has to come back.
  EXPECT_FALSE(engine::ParseJson(nested(200000)).ok());

  // The array is closed with a brace instead of a bracket.
  const auto broken = engine::ParseJson<nlohmann::ordered_json>(R"({"a": [1, 2})");
  ASSERT_FALSE(broken.ok());
  EXPECT_NE(broken.error().find("parse error"), std::string::npos);

  // "b" stands before "a" so that a parser which sorted its keys would fail the comparison.
  const auto ordered = engine::ParseJson<nlohmann::ordered_json>(R"({"b": 1, "a": {"c": [true]}})");
  ASSERT_TRUE(ordered.ok());
  EXPECT_EQ(ordered.value().dump(), R"({"b":1,"a":{"c":[true]}})");
}

TEST(ParseJsonTest, WideObjectsKeepTheirOrderAndARepeatedKeyItsFirstPlaceAndLastValue) {
  std::string wide = "{";
  std::string expected = "{";
  // Keys run downwards from k39 to k0, so sorting would show. The input keeps a comma after its
  // last member because one more follows, while the expected text is closed there.
  for (int i = 0; i < 40; ++i) {
    const std::string member = "\"k" + std::to_string(39 - i) + "\":" + std::to_string(i);
    wide += member + ",";
    expected += member + (i < 39 ? "," : "}");
  }
  // Small and wide objects settle repeated keys alike.
  wide += "\"k39\":{\"x\":1,\"y\":2,\"x\":3}}";
  // Swaps the seven characters of "k39":0 for the later object. The key stays in front with its
  // last value, and inside that object x likewise stays ahead of y and ends up as 3.
  expected.replace(expected.find("\"k39\":0"), 7, "\"k39\":{\"x\":3,\"y\":2}");
  EXPECT_EQ(engine::ParseJson<nlohmann::ordered_json>(wide).value().dump(), expected);
  // For the sorting type, the library's own parser sets the expected result, repeated keys
  // included.
  EXPECT_EQ(engine::ParseJson<nlohmann::json>(wide).value(), nlohmann::json::parse(wide));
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
  // The float must be stored in its own shortest form. Widened to double it would read
  // 0.10000000149011612; the comma in the search rules out such extra digits.
  EXPECT_NE(ReadFile(dataFolder() / "preferences.json").find("0.1,"), std::string::npos);
}

// The names of the kept copies of `name` in `folder`, sorted.
std::vector<std::string> KeptCopies(const std::filesystem::path& folder, const std::string& name) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string file = entry.path().filename().string();
    // Matches by beginning and ending alone, so a file such as "save.json.notes.bad" is listed
    // too.
    if (file.starts_with(name + ".") && file.ends_with(".bad"))
      names.push_back(file);
  }
  // Directory iteration has no set order, so sorting is what makes the list comparable.
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(DataServicesTest, BrokenPreferencesAreKeptAsideAndStartEmpty) {
  const std::filesystem::path file = dataFolder() / "preferences.json";
  // Well-formed JSON of 400010 bytes that is unusable purely for its depth; the other case is an
  // object cut off after a comma.
  const std::string deep =
      "{\"kept\": " + std::string(200000, '[') + std::string(200000, ']') + "}";
  for (const std::string& broken : {std::string("{\"kept\": 1,"), deep}) {
    runtime().preferences().SetInt("kept", 1);
    // Gets the good value stored first. The file is replaced after that, so the second relaunch
    // has to start from the broken text.
    Relaunch();
    WriteFile(file, broken);
    log().ExpectError("preferences.json is unusable");
    Relaunch();
    EXPECT_FALSE(runtime().preferences().HasKey("kept"));
  }
  // Each broken file has its own copy.
  std::vector<std::size_t> keptSizes;
  for (const std::string& kept : KeptCopies(dataFolder(), "preferences.json"))
    keptSizes.push_back(ReadFile(dataFolder() / kept).size());
  // Order by name need not be order of writing: a second copy within one second ends in "-2.bad",
  // and a hyphen sorts before a dot. Sorted sizes avoid depending on that.
  std::sort(keptSizes.begin(), keptSizes.end());
  // The cut-off text has 11 characters, so both sizes together show that each copy kept its
  // content unchanged.
  EXPECT_EQ(keptSizes, (std::vector<std::size_t>{11, deep.size()}));
}

TEST(BoundedReadTest, OnlyARegularFileWithinTheLimitIsRead) {
  // The process id keeps test runs at the same time out of each other's folder; anything left
  // under that name is cleared first.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("bounded_read_" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  WriteFile(folder / "small.json", "{}");
  WriteFile(folder / "large.json", std::string(2000, ' '));
  ASSERT_EQ(::mkfifo((folder / "pipe.json").c_str(), 0600), 0);
  // A link, so the check has to look at what it points to: the target is a device, not a regular
  // file.
  std::filesystem::create_symlink("/dev/zero", folder / "zero.json");
  std::filesystem::create_directory(folder / "folder.json");

  EXPECT_EQ(engine::ReadTextFile(folder / "small.json", 1000).value(), "{}");
  // A file of exactly the limit is still read; below, the same file fails against a limit of 1000.
  EXPECT_EQ(engine::ReadTextFile(folder / "large.json", 2000).value().size(), 2000u);
  struct Refused {
    const char* name;
    const char* reason;
  };
  // A pipe with no writer would block a plain read forever; /dev/zero would fill the memory.
  for (const Refused& refused :
       {Refused{"large.json", "is larger than 1000 bytes"},
        Refused{"pipe.json", "is not a regular file"},
        Refused{"zero.json", "is not a regular file"},
        Refused{"folder.json", "is not a regular file"}, Refused{"missing.json", "cannot open"}}) {
    const auto text = engine::ReadTextFile(folder / refused.name, 1000);
    ASSERT_FALSE(text) << refused.name;
    EXPECT_NE(text.error().find(refused.reason), std::string::npos) << text.error();
  }
  std::filesystem::remove_all(folder);
}

TEST_F(DataServicesTest, KeptCopiesAreStampedAndOnlyTheNewestStay) {
  const std::filesystem::path file = dataFolder() / "save.json";
  // Has the right beginning and ending but no time stamp, so the pruning must not count or remove
  // it.
  WriteFile(dataFolder() / "save.json.notes.bad", "not a kept copy");
  // 2025-03-14 09:26:53 UTC, then three more in the same second and one a day later.
  const auto first = std::chrono::system_clock::time_point(std::chrono::seconds(1741944413));
  const std::chrono::system_clock::time_point times[] = {first, first, first, first,
                                                         first + std::chrono::hours(24)};
  std::vector<std::string> names;
  for (int i = 0; i < 5; ++i) {
    WriteFile(file, "broken " + std::to_string(i));
    // The time is passed in, which makes the names predictable and lets several copies fall within
    // one second.
    const auto kept = engine::KeepAside(file, times[i]);
    ASSERT_TRUE(kept) << kept.error();
    names.push_back(kept.value().filename().string());
    // The broken file is moved, not copied, which leaves its name free for a new one.
    EXPECT_FALSE(std::filesystem::exists(file));
  }
  EXPECT_EQ(names[0], "save.json.20250314-092653.bad");
  // Copies in the same second are told apart by a number starting at 2. With three kept out of
  // five, the unnumbered copy and this one are the two that go.
  EXPECT_EQ(names[1], "save.json.20250314-092653-2.bad");
  EXPECT_EQ(names[4], "save.json.20250315-092653.bad");
  // The newest three remain (a name freed by the pruning is taken again), and other files stay.
  EXPECT_EQ(KeptCopies(dataFolder(), "save.json"),
            (std::vector<std::string>{"save.json.20250314-092653-3.bad",
                                      "save.json.20250314-092653-4.bad",
                                      "save.json.20250315-092653.bad", "save.json.notes.bad"}));
  EXPECT_EQ(ReadFile(dataFolder() / "save.json.20250315-092653.bad"), "broken 4");
}

TEST_F(DataServicesTest, ResourcesResolveByPathWithoutExtensionInsideTheAssetsOnly) {
  const std::filesystem::path root = dataFolder() / "assets";
  WriteFile(root / "LevelData" / "LevelList.json", "[1]");
  // Lies beside the asset root, one level up, so both attempts to reach it below name a file that
  // exists.
  WriteFile(dataFolder() / "secret.txt", "no");
  const engine::Resources resources(root);
  EXPECT_EQ(resources.LoadText("LevelData/LevelList").value(), "[1]");
  EXPECT_EQ(resources.LoadText("LevelData/LevelList.json").value(), "[1]");
  EXPECT_FALSE(resources.LoadText("LevelData/Missing"));
  // With its extension added, this would lead to the existing file; it must be refused for leaving
  // the root.
  EXPECT_FALSE(resources.LoadText("../secret"));
  // Joining a root with an absolute path by the slash operator yields just the absolute path, so
  // this form needs its own refusal.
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
  // After a successful write nothing is left under the temporary name, and the leftover from the
  // crash is gone as well.
  EXPECT_FALSE(std::filesystem::exists(dataFolder() / "save.json.tmp"));

  // A write that cannot even create its temporary fails and keeps the previous file.
  std::filesystem::create_directories(dataFolder() / "save.json.tmp");
  // A folder now holds the temporary's name, so it cannot be opened for writing. The target may
  // not be touched before the temporary is complete, which is why "new" survives.
  const engine::Status failed = engine::WriteTextFileAtomic(file, "lost");
  EXPECT_FALSE(failed);
  EXPECT_EQ(ReadFile(file), "new");
}

TEST(DataFolderTest, OverrideThenXdgThenHome) {
  const char* savedXdg = std::getenv("XDG_DATA_HOME");
  // Copied at once, because the pointer from getenv may not outlive the environment changes below.
  const std::string xdg = savedXdg != nullptr ? savedXdg : "";
  // An explicit folder is used as it is, with no application name added; the two fallbacks append
  // "loftwing".
  EXPECT_EQ(engine::ResolveDataFolder(std::filesystem::path("/tmp/x")), "/tmp/x");
  setenv("XDG_DATA_HOME", "/data", 1);
  EXPECT_EQ(engine::ResolveDataFolder(std::nullopt), "/data/loftwing");
  unsetenv("XDG_DATA_HOME");
  setenv("HOME", "/home/pilot", 1);
  // Reached with no override and the XDG variable removed, not just emptied.
  EXPECT_EQ(engine::ResolveDataFolder(std::nullopt), "/home/pilot/.local/share/loftwing");
  if (savedXdg != nullptr)
    setenv("XDG_DATA_HOME", xdg.c_str(), 1);
}

}  // namespace
}  // namespace loftwing::testing
