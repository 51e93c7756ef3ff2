#pragma once
// The languages the game is played in, how a locale name or a browser's language picks one, and the
// number style of each: English writes 1,234.5, Spanish and Turkish 1.234,5.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace loftwing::engine {
class Preferences;
}

namespace loftwing::game {

enum class Language { English, Spanish, Turkish };

inline constexpr std::array<Language, 3> kLanguages{Language::English, Language::Spanish,
                                                    Language::Turkish};
// The preference that keeps the player's choice, as a language code.
inline constexpr const char* kLanguageKey = "language";

// "en", "es", "tr": the string tables' file names and the --lang values.
std::string_view LanguageCode(Language language);
// "English", "Spanish", "Turkish": the names LanguageHelper takes.
std::string_view LanguageName(Language language);
// The language of a code or locale name: "es", "es_ES.UTF-8", "tr-TR", "EN"; none for others
// ("C", "POSIX", "fr_FR", "").
std::optional<Language> LanguageOfLocale(std::string_view locale);
// What the system asks for: the browser's language on the web, else LC_ALL, LC_MESSAGES and LANG
// in that order (the first one set decides); none when that is not one of ours.
std::optional<Language> SystemLanguage();
// The stored choice, else the system's, else English. A stored value that is not a language code is
// logged and ignored.
Language StartLanguage(const engine::Preferences& preferences);

// Writes the numbers in `text` in the language's style: the decimal point of "1.5" and the
// thousands separator of "1,234" swap for Spanish and Turkish. Runs with more than one point or
// comma ("1.0.3", a version) are not numbers and stay as they are.
std::string CultureNumbers(std::string_view text, Language language);

}  // namespace loftwing::game
