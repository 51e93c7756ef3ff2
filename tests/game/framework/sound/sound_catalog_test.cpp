/*
 * Loads the sound catalog, first the shipped one and then hand-written ones with faults. An entry
 * that cannot be used is logged and left out while its neighbours load; a catalog that cannot be
 * parsed or read gives an empty list. Expected errors are declared before the load that logs them.
 */
#include "game/framework/sound/sound_catalog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "engine/audio/audio_clip.h"
#include "support/headless_test.h"

namespace loftwing::testing {
namespace {

using game::LoadSoundCatalog;
using game::SoundType;
using SoundCatalogTest = HeadlessTest;

TEST_F(SoundCatalogTest, ShippedCatalogHoldsEverySoundTheGamePlays) {
  std::map<std::string, game::SoundInfo> byId;
  // With emplace the first entry of a repeated id is the one kept and checked.
  for (const game::SoundInfo& info : LoadSoundCatalog(runtime()))
    byId.emplace(info.id, info);
  for (const char* id : {"level_completed", "coin-level-end", "coins-awarded", "coin", "explosion",
                         "ingame-bgmusic", "button-click"}) {
    SCOPED_TRACE(id);
    // Has to stop the test here: indexing the map with an unknown id would insert an empty entry
    // instead of failing.
    ASSERT_TRUE(byId.contains(id));
    ASSERT_NE(byId[id].audioClip, nullptr);
    EXPECT_GT(byId[id].audioClip->length(), 0.0f);
  }
  EXPECT_EQ(byId["ingame-bgmusic"].type, SoundType::Music);
  EXPECT_TRUE(byId["ingame-bgmusic"].playAndLoopOnStart);
  EXPECT_EQ(byId["coin"].type, SoundType::SoundEffect);
}

TEST_F(SoundCatalogTest, BadEntriesAreLeftOutAndABrokenCatalogGivesNone) {
  const std::filesystem::path assets = dataFolder() / "assets";
  std::filesystem::create_directories(assets / "sounds");
  // A real clip, so that entries naming sounds/coin can fail only through the field under test.
  std::filesystem::copy_file(std::filesystem::path(LOFTWING_ASSETS_DIR) / "sounds" / "coin.wav",
                             assets / "sounds" / "coin.wav");
  // One good entry and five faulty ones. In the last, 39 letters put the two-byte characters at
  // offsets 39 and 41, so a cut after 40 or 42 bytes splits one of them.
  std::ofstream(assets / "sounds" / "good.json") << R"({"sounds": [
      {"id": "coin", "clip": "sounds/coin", "clipVolume": 0.5},
      {"id": "missing", "clip": "sounds/missing"},
      {"id": "odd", "clip": "sounds/coin", "type": "Voice"},
      {"clip": "sounds/coin"},
      {"id": "loud", "clip": "sounds/coin", "clipVolume": 3},
      {"id": "long", "clip": "sounds/coin", "type": ")"
                                                 << std::string(39, 'x') << "\xC3\xA9\xC3\xA9"
                                                 << R"("}]})";
  // The array is never closed, so the whole file fails to parse and no entry can be rescued.
  std::ofstream(assets / "sounds" / "broken.json") << R"({"sounds": [)";
  SetAssetsFolder(assets);
  Relaunch();

  // An unknown clip is reported by the sound's id; the faults below are reported by position,
  // counted from 0, because an entry may lack an id.
  log().ExpectError("[SoundCatalog] sound \"missing\": no sound resource \"sounds/missing\"");
  log().ExpectError(
      "[SoundCatalog] sounds/good: sounds[2].type: expected one of \"SoundEffect\", \"Music\", got "
      "\"Voice\"; the sound is left out");
  log().ExpectError(
      "[SoundCatalog] sounds/good: sounds[3].id: missing, expected a string; the sound is left "
      "out");
  log().ExpectError(
      "[SoundCatalog] sounds/good: sounds[4].clipVolume: expected a number in [0, 1], got 3");
  // Found by fuzzing: quoting a long type cut inside a two-byte character threw.
  log().ExpectError("[SoundCatalog] sounds/good: sounds[5].type: expected one of");
  const std::vector<game::SoundInfo> catalog = LoadSoundCatalog(runtime(), "sounds/good");
  // Only the first of the six entries is left.
  ASSERT_EQ(catalog.size(), 1u);
  EXPECT_EQ(catalog[0].id, "coin");
  EXPECT_FLOAT_EQ(catalog[0].clipVolume, 0.5f);
  // The entry names no type, so this is the default.
  EXPECT_EQ(catalog[0].type, SoundType::SoundEffect);

  log().ExpectError(
      "[SoundCatalog] The sound catalog is malformed (sounds/broken: [json.exception");
  EXPECT_TRUE(LoadSoundCatalog(runtime(), "sounds/broken").empty());
  // An absent file gets its own message, distinct from a malformed one, but the same empty result.
  log().ExpectError("[SoundCatalog] Cannot read the sound catalog");
  EXPECT_TRUE(LoadSoundCatalog(runtime(), "sounds/none").empty());
}

}  // namespace
}  // namespace loftwing::testing
