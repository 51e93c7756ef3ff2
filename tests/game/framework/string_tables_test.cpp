// The string tables: what a broken table loses falls back to English with one log line, texts the
// game writes in English read in the chosen language, values and numbers included, and the
// language comes from the stored choice, then the system.

#include "game/framework/text/string_tables.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/data/preferences.h"
#include "game/framework/text/language.h"
#include "support/headless_test.h"

namespace loftwing::testing {
namespace {

using game::Language;

// The English texts double as patterns: a shown text such as "LEVEL 3 COMPLETED!" is matched
// against them to find its key and the value for {0}.
constexpr const char* kEnglish = R"({
  "play": "PLAY",
  "level": "LEVEL {0} COMPLETED!",
  "path": "Path drawn: {0} points",
  "speed": "{0} km/h",
  "more": "{0} more: {1}",
  "wings": "wings"
})";
// "more" takes its placeholders in the opposite order to English, so values must be placed by
// index and not by position.
constexpr const char* kSpanish = R"({
  "play": "JUGAR",
  "level": "¡NIVEL {0} COMPLETADO!",
  "path": "Camino dibujado: {0} puntos",
  "speed": "{0} km/h",
  "more": "{1}: faltan {0}",
  "wings": "alas"
})";

class StringTablesTest : public HeadlessTest {
 protected:
  // English goes in first because it supplies the fallback texts and the placeholders a
  // translation is compared with. When the language is English itself, the given table is the only
  // one read.
  void Read(Language language, const char* json) {
    if (language != Language::English)
      tables.Read(Language::English, kEnglish);
    tables.Read(language, json);
    tables.SetLanguage(language);
  }
  game::StringTables tables;
};

TEST_F(StringTablesTest, WhatABrokenTableLacksFallsBackToEnglishWithOneLine) {
  struct Case {
    const char* what;
    const char* json;
    // A part of the expected line only; one line may report several faults of the same table.
    const char* logged;
    const char* play;   // what "PLAY" reads as
    const char* level;  // and "LEVEL 3 COMPLETED!"
  };
  // A fault costs only the entry it touches, so "play" still reads JUGAR beside a bad "level".
  // Only malformed JSON loses the whole table. A text counts as bad when its placeholders differ
  // from the English ones, whether one is added or lost.
  const Case cases[] = {
      {"malformed", R"({"play": "JUGAR",)", "not a JSON object of texts", "PLAY",
       "LEVEL 3 COMPLETED!"},
      {"a key missing", R"({"play": "JUGAR", "path": "Camino: {0}", "speed": "{0} km/h"})",
       "3 keys missing (level, more, wings)", "JUGAR", "LEVEL 3 COMPLETED!"},
      {"a placeholder too many",
       R"({"play": "JUGAR", "level": "NIVEL {0} {1}", "path": "{0}", "speed": "{0} km/h"})",
       "\"level\" has {0} {1} instead of {0}", "JUGAR", "LEVEL 3 COMPLETED!"},
      {"a placeholder lost",
       R"({"play": "JUGAR", "level": "¡NIVEL COMPLETADO!", "path": "{0}", "speed": "{0}"})",
       "\"level\" has none instead of {0}", "JUGAR", "LEVEL 3 COMPLETED!"},
      {"not a text and an empty one",
       R"({"play": 3, "level": "", "path": "{0}", "speed": "{0} km/h", "extra": "x"})",
       "\"play\" is not a text", "PLAY", "LEVEL 3 COMPLETED!"},
  };
  // The same tables object serves each case, so a new read must drop the texts of the one before:
  // the last case expects PLAY although the previous table had JUGAR.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The log keeps the lines of earlier cases, so counting starts at its present end.
    const std::size_t before = log().lines().size();
    log().ExpectError(c.logged);
    Read(Language::Spanish, c.json);
    std::size_t lines = 0;
    for (std::size_t i = before; i < log().lines().size(); ++i)
      lines += log().lines()[i].message.find("strings/es.json") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1u) << "one line for the whole table";
    EXPECT_EQ(tables.Localize("PLAY"), c.play);
    EXPECT_EQ(tables.Localize("LEVEL 3 COMPLETED!"), c.level);
    // No case offers a usable Spanish "level", so the lookup by key gives the English pattern with
    // its placeholder unfilled.
    EXPECT_EQ(*tables.Find("level"), "LEVEL {0} COMPLETED!");
  }
}

TEST_F(StringTablesTest, EnglishTextsReadInTheChosenLanguageWithTheirValues) {
  Read(Language::Spanish, kSpanish);
  struct Case {
    const char* source;
    const char* shown;
  };
  // For "2 more: wings" the pattern "{0} more: {1}" yields 2 and wings; wings is itself a table
  // text and becomes alas, and "{1}: faltan {0}" gives "alas: faltan 2". With chutes, which no
  // table holds, the whole text stays in English.
  const Case cases[] = {
      {"PLAY", "JUGAR"},
      {"LEVEL 12 COMPLETED!", "¡NIVEL 12 COMPLETADO!"},
      {"Path drawn: 1,204 points", "Camino dibujado: 1.204 puntos"},
      {"97.5 km/h", "97,5 km/h"},
      // Icons before the words stay where they are.
      {"\xEF\x82\x91  PLAY", "\xEF\x82\x91  JUGAR"},
      // Numbers alone take the language's style; a version is not a number.
      {"1.2K", "1,2K"},
      {"v0.1.0", "v0.1.0"},
      {"Somebody", "Somebody"},
      // A value is a number or a text of the table: other words are not one of its texts.
      {"LEVEL ONE COMPLETED!", "LEVEL ONE COMPLETED!"},
      {"2 more: wings", "alas: faltan 2"},
      {"2 more: chutes", "2 more: chutes"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(tables.Localize(c.source), c.shown) << c.source;
  // Keys are found from the English text even while Spanish is chosen; an empty string means that
  // no pattern matched.
  EXPECT_EQ(tables.KeyOf("Path drawn: 3 points"), "path");
  EXPECT_EQ(tables.KeyOf("Somebody"), "");

  tables.Read(Language::Turkish, R"({"play": "OYNA", "level": "{0}. SEVİYE TAMAM!",
      "path": "{0} nokta", "speed": "{0} km/sa", "more": "{0} tane daha: {1}", "wings": "kanat"})");
  // Taken after the Turkish table is read, so the growth checked below comes from SetLanguage
  // alone.
  const std::uint64_t revision = tables.revision();
  tables.SetLanguage(Language::Turkish);
  EXPECT_GT(tables.revision(), revision) << "labels show the new language";
  EXPECT_EQ(tables.Localize("LEVEL 4 COMPLETED!"), "4. SEVİYE TAMAM!");
  tables.SetLanguage(Language::English);
  EXPECT_EQ(tables.Localize("1.2K"), "1.2K");
}

TEST_F(StringTablesTest, TheLanguageIsTheStoredChoiceElseTheSystemsElseEnglish) {
  struct Locale {
    const char* name;
    std::optional<Language> language;
  };
  // Case, the separator after the language and an encoding suffix make no difference. A language
  // without a table, the C locale and an empty name give no language, leaving the choice to the
  // caller.
  const Locale locales[] = {{"es_ES.UTF-8", Language::Spanish},
                            {"tr-TR", Language::Turkish},
                            {"EN", Language::English},
                            {"es", Language::Spanish},
                            {"fr_FR.UTF-8", std::nullopt},
                            {"C", std::nullopt},
                            {"", std::nullopt}};
  for (const Locale& locale : locales)
    EXPECT_EQ(game::LanguageOfLocale(locale.name), locale.language) << locale.name;

  ::setenv("LC_ALL", "", 1);
  ::setenv("LC_MESSAGES", "tr_TR.UTF-8", 1);
  ::setenv("LANG", "es_ES.UTF-8", 1);
  engine::Preferences& preferences = runtime().preferences();
  // LC_ALL is set but empty, which counts as not set, so the search goes on to LC_MESSAGES.
  EXPECT_EQ(game::StartLanguage(preferences), Language::Turkish) << "LC_MESSAGES before LANG";
  preferences.SetString(game::kLanguageKey, "es");
  EXPECT_EQ(game::StartLanguage(preferences), Language::Spanish) << "the choice before the system";
  preferences.SetString(game::kLanguageKey, "klingon");
  // An unknown stored choice is logged and then passed over, which brings the system's language
  // back.
  EXPECT_EQ(game::StartLanguage(preferences), Language::Turkish);
  EXPECT_TRUE(log().Contains("The stored language \"klingon\" is not one of en, es, tr"));
  ::setenv("LC_MESSAGES", "C", 1);
  // LC_MESSAGES is set to C and decides the matter: LANG still says Spanish but is not consulted,
  // so the result is English.
  EXPECT_EQ(game::StartLanguage(preferences), Language::English);
  ::unsetenv("LC_MESSAGES");
  ::unsetenv("LANG");
  ::unsetenv("LC_ALL");
}

}  // namespace
}  // namespace loftwing::testing
