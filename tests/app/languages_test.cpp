// Every label of the game's screens in every language, read from the screens as the player reaches
// them: each text has an English entry with Spanish and Turkish beside it, its letters are in its
// font, and it fits its box (shrunk as far as labels shrink). Texts added later are checked too.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/game_scene.h"
#include "app/maps_scene.h"
#include "app/mechanics_scene.h"
#include "app/meta_scene.h"
#include "app/services_scene.h"
#include "app/ui_gallery_scene.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/data/preferences.h"
#include "engine/platform/backend.h"
#include "engine/render/painter_base.h"
#include "engine/render/recording_painter.h"
#include "engine/render/render_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_cache.h"
#include "engine/ui/text.h"
#include "game/framework/text/string_tables.h"
#include "game/framework/text/text_registry.h"
#include "game_session.h"

namespace loftwing::testing {
namespace {

using game::Language;

// Whether a text has words to translate: two letters in a row outside its rich-text tags (a
// single one is a unit or a number's abbreviation: "1.2K", "3 m", "1.5x").
bool HasWords(std::string_view text) {
  // Anything but a letter resets the run, tags included: "1.2K" stops at one letter, and "a<b>b"
  // does not join its two across the tag. Bytes are judged singly, and the cast keeps those above
  // 127 valid for isalpha.
  bool inTag = false;
  int letters = 0;
  for (char c : text) {
    if (c == '<' || c == '>')
      inTag = c == '<';
    const bool letter = !inTag && std::isalpha(static_cast<unsigned char>(c)) != 0;
    letters = letter ? letters + 1 : 0;
    if (letters == 2)
      return true;
  }
  return false;
}

// Walks up to the root and puts each parent's name in front, as in "root/panel/label". Check uses
// the result both in its messages and to recognise a label it has already seen.
std::string PathOf(const engine::GameObject& object) {
  std::string path = object.name();
  for (const engine::Transform* up = object.transform().parent(); up != nullptr; up = up->parent())
    path = up->gameObject().name() + "/" + path;
  return path;
}

// Collects problems over many screens instead of stopping at the first; a test that checks labels
// has to end with Report, or what was found goes unnoticed. The string tables are the fixture's
// own, so switching their language for a check is separate from the language the game shows.
class LanguagesTest : public GameSessionTest {
 protected:
  void SetUp() override {
    tables.Load(runtime().resources());
    // A log line naming StringTables by this point stops the test before its body runs.
    ASSERT_FALSE(log().Contains("StringTables")) << "the shipped tables are whole";
  }

  // Checks every label of the loaded scenes, shown or not, in each language.
  void CheckLabels(const std::string& where) {
    // Finding fonts, looking for missing glyphs and measuring the fit go through PainterBase, so a
    // painter of another kind ends the check here.
    auto* painter =
        dynamic_cast<engine::PainterBase*>(&runtime().GetSystem<engine::RenderSystem>()->painter());
    ASSERT_NE(painter, nullptr);
    runtime().scenes().ForEachLoadedScene([&](const engine::Scene& scene) {
      for (const auto& object : scene.objects()) {
        for (engine::Text* label : object->GetComponents<engine::Text>())
          Check(where, *label, *painter);
      }
    });
  }

  void Check(const std::string& where, engine::Text& label, engine::PainterBase& painter) {
    // A text with digits but no words, such as "3 m", goes on to the glyph and fit checks; one
    // with neither, or an empty one, has nothing to check.
    if (!HasWords(label.text) && label.text.find_first_of("0123456789") == std::string::npos)
      return;
    const std::string path = PathOf(label.gameObject());
    // The key is path and text together: a label met again on a later screen is skipped, but
    // checked anew once its text has changed. `where` therefore names the first screen it was seen
    // on.
    if (!checked.insert(path + "\n" + label.text).second)
      return;
    const std::string at = where + " " + path + " \"" + label.text + "\"";
    // Without an English entry there is no translation to measure, so the label is reported once
    // and left, not once for each language.
    if (label.localize && HasWords(label.text) && tables.KeyOf(label.text).empty()) {
      problems.push_back(at + ": no English entry in the string tables");
      return;
    }
    for (Language language : game::kLanguages) {
      tables.SetLanguage(language);
      const engine::GraphicPaint paint{painter, 1.0f, sprites, 1.0f, &tables};
      const std::string lang(game::LanguageCode(language));
      for (const engine::RichTextRun& run : label.Runs(&tables)) {
        // Bold runs in the body font are drawn with a font of their own, which may lack glyphs the
        // regular one has; other fonts are looked up under the label's own name.
        const bool boldBody = run.bold && label.font == engine::fonts::kBody;
        const engine::FontId font =
            painter.FindFont(boldBody ? engine::fonts::kBodyBold : std::string_view(label.font));
        if (const std::optional<char32_t> missing = painter.FirstMissingGlyph(font, run.text))
          problems.push_back(at + " in " + lang + ": no glyph U+" + Hex(*missing) + " in " +
                             label.font + " for \"" + run.text + "\"");
      }
      // The paint carries the tables, so the fit is measured on the text in the language set
      // above, not on the label's source text.
      if (label.FitFor(paint).overflows) {
        const glm::vec2 size = label.rectTransform()->rect().size;
        problems.push_back(at + " in " + lang + ": \"" + tables.Localize(label.text) +
                           "\" overflows its " + std::to_string(int(size.x)) + "x" +
                           std::to_string(int(size.y)) + " box");
      }
    }
    // Leaves the tables in English, the language each check starts from. The early returns above
    // come before the first switch.
    tables.SetLanguage(Language::English);
  }

  // Pads to at least four digits, the usual way to write a code point: 0xF1 becomes "00F1". A
  // 32-bit value has at most eight hex digits, so the buffer is large enough.
  static std::string Hex(char32_t codepoint) {
    char out[16];
    std::snprintf(out, sizeof out, "%04X", static_cast<unsigned>(codepoint));
    return out;
  }

  void Report() {
    std::string all;
    for (const std::string& problem : problems)
      all += problem + "\n";
    EXPECT_TRUE(problems.empty()) << problems.size() << " labels:\n" << all;
  }

  game::StringTables tables;
  engine::SpriteCache sprites;
  std::set<std::string> checked;
  std::vector<std::string> problems;
};

TEST_F(LanguagesTest, EveryEnglishTextHasSpanishAndTurkishWithTheSamePlaceholders) {
  const game::StringTable& english = tables.table(Language::English);
  ASSERT_FALSE(english.empty());
  for (Language language : {Language::Spanish, Language::Turkish}) {
    const game::StringTable& table = tables.table(language);
    for (const auto& [key, text] : english) {
      const auto found = table.find(key);
      // Has to be fatal, because the next line reads through `found`.
      ASSERT_NE(found, table.end()) << key << " has no " << game::LanguageCode(language) << " text";
      EXPECT_EQ(game::Placeholders(text).size(), game::Placeholders(found->second).size()) << key;
    }
    // All English keys were found above, so equal sizes mean that the translation has no extra
    // keys either.
    EXPECT_EQ(table.size(), english.size());
  }
}

TEST_F(LanguagesTest, TheSplashTheGalleryAndTheOtherScenesInEveryLanguage) {
  for (const char* scene : {app::kUiGallerySceneName, app::kServicesSceneName,
                            app::kMechanicsSceneName, app::kMapsSceneName}) {
    auto backend = BootHeadless(runtime(), scene);
    ASSERT_TRUE(backend);
    RunFrames(60);
    CheckLabels(std::string("splash before ") + scene);
    RunFrames(360);
    CheckLabels(scene);
    // Each round boots with a backend of its own, so this one is released before the relaunch.
    // `checked` lives on across rounds, which spares the splash labels a second check.
    backend.reset();
    Relaunch();
  }
  Report();
}

TEST_F(LanguagesTest, TheHomeScreenAndALevelInEveryLanguage) {
  StartAtHome();
  RunFrames(60);
  CheckLabels("home");
  ASSERT_TRUE(TapButton("btnPlay"));
  ASSERT_TRUE(RunUntilLayout(0));
  CheckLabels("level");
  TapToFlyAndLaunch();
  // TapToFlyAndLaunch has only queued the input; these frames play the tap, the 30-frame pause and
  // the 20-frame drag, and then some of the flight.
  RunFrames(120);
  CheckLabels("flight");
  Report();
}

TEST_F(LanguagesTest, TheLevelEndScreensInEveryLanguage) {
  // Set before StartGame, which passes the scene settings on when it boots.
  gameScene.screensTour = true;
  // The tour opens the completed popup without a level having ended.
  log().ExpectError("There is no level event data");
  StartGame();
  // Each screen is checked as the tour reaches it.
  std::size_t seen = 0;
  bool ended = false;
  for (int frame = 0; frame < 3000 && !ended; ++frame) {
    RunFrames(1);
    const std::vector<LogLine>& lines = log().lines();
    // `seen` outlives the frame loop, so each log line is handled once, and tour lines logged
    // while StartGame was still running are picked up on the first pass.
    for (; seen < lines.size(); ++seen) {
      const std::string& line = lines[seen].message;
      if (line.starts_with("tour ")) {
        CheckLabels(line);
        ended = ended || line.starts_with("tour end_game");
      }
    }
  }
  EXPECT_TRUE(ended) << "the tour never reached its end";
  Report();
}

TEST_F(LanguagesTest, TheMetaPagesInEveryLanguage) {
  auto backend = BootHeadless(runtime(), app::kMetaSceneName);
  ASSERT_TRUE(backend);
  RunFrames(420);
  CheckLabels("meta");
  for (const char* tab : {"tabChallenges", "tabLeaderboard", "tabWheel"}) {
    // StartAtHome is not used here, so gameStartLine_ stays 0 and the search covers the whole log
    // until the first tap. A tab whose line does not come within the default 10 seconds is passed
    // over.
    if (TapButton(tab)) {
      RunFrames(60);
      CheckLabels(tab);
    }
  }
  Report();
}

TEST_F(LanguagesTest, TheLanguageChosenInTheSettingsShowsAtOnceAndAfterARestart) {
  // Asks the painter what was drawn instead of reading the labels, so it sees the translated text.
  // With a painter that records nothing the answer is false.
  auto shows = [&](const char* text) {
    const auto* painter = dynamic_cast<engine::RecordingPainter*>(
        &runtime().GetSystem<engine::RenderSystem>()->painter());
    return painter != nullptr && painter->FindText(text) != nullptr;
  };
  StartAtHome();
  ASSERT_TRUE(TapButton("actionMenu_settings"));
  EXPECT_TRUE(shows("SETTINGS"));
  EXPECT_TRUE(shows("English"));
  // Each tap on this button moves one language on: English to Spanish here, Spanish to Turkish
  // after the restart. Buttons are found by the names in their layout lines, so the lookup works
  // in any language.
  ASSERT_TRUE(TapButton("languageSetting"));
  RunFrames(2);
  EXPECT_TRUE(shows("AJUSTES"));
  EXPECT_TRUE(shows("Español"));
  EXPECT_TRUE(shows("Idioma"));
  // The stored code is what carries the choice over the Relaunch below.
  EXPECT_EQ(runtime().preferences().GetString(game::kLanguageKey), "es");

  Relaunch();
  StartAtHome();
  EXPECT_EQ(game::TextRegistry::Instance()->language(), Language::Spanish);
  EXPECT_TRUE(shows("JUGAR")) << "the home screen's play button";
  ASSERT_TRUE(TapButton("actionMenu_settings"));
  ASSERT_TRUE(TapButton("languageSetting"));
  RunFrames(2);
  EXPECT_TRUE(shows("AYARLAR")) << "on to Turkish";
  EXPECT_TRUE(shows("Türkçe"));
  EXPECT_EQ(runtime().preferences().GetString(game::kLanguageKey), "tr");
}

}  // namespace
}  // namespace loftwing::testing
