/*
 * Chooses the game's language and rewrites numbers in its style. StartLanguage tries the stored
 * choice, then the system's, then English; the system's answer is a locale name that
 * LanguageOfLocale reduces to a two-letter code and matches against the name table. CultureNumbers
 * works apart from that choice, on English-style text and a language given by the caller.
 */
#include "game/framework/text/language.h"

#include <cctype>
#include <cstdlib>

#include "engine/data/preferences.h"
#include "game/framework/log/logger.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace loftwing::game {
namespace {

constexpr const char* kLanguageTag = "Language";

// Rows are indexed by the enum's value, so a new language needs its row at the same position and
// an entry in kLanguages. Codes must be two lower-case letters, as LanguageOfLocale lowers only
// the locale's side.
struct Names {
  std::string_view code;
  std::string_view name;
};
// In the order of Language.
constexpr std::array<Names, kLanguages.size()> kNames{
    {{"en", "English"}, {"es", "Spanish"}, {"tr", "Turkish"}}};

bool IsDigit(char c) {
  // The cast matters for UTF-8 text: where char is signed its non-ASCII bytes are negative, which
  // std::isdigit does not accept.
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

std::optional<std::string> BrowserLanguage() {
#ifdef __EMSCRIPTEN__
  // The returned text lives in emscripten's own buffer until the next call.
  const char* language = emscripten_run_script_string(
      "(navigator.languages && navigator.languages[0]) || navigator.language || ''");
  return std::string(language != nullptr ? language : "");
#else
  // No value means there is no browser to ask, which sends SystemLanguage on to the environment.
  // An empty string from a browser still counts as an answer.
  return std::nullopt;
#endif
}

}  // namespace

std::string_view LanguageCode(Language language) {
  return kNames[static_cast<std::size_t>(language)].code;
}

std::string_view LanguageName(Language language) {
  return kNames[static_cast<std::size_t>(language)].name;
}

std::optional<Language> LanguageOfLocale(std::string_view locale) {
  // Cuts region, encoding and modifier: "es_ES.UTF-8" gives "es". With no separator, find_first_of
  // returns npos and substr keeps the whole text.
  const std::size_t end = locale.find_first_of("_-.@");
  const std::string_view code = locale.substr(0, end);
  // Also guards the two index reads below, so "" and "C" end here.
  if (code.size() != 2)
    return std::nullopt;
  for (Language language : kLanguages) {
    const std::string_view ours = LanguageCode(language);
    if (std::tolower(static_cast<unsigned char>(code[0])) == ours[0] &&
        std::tolower(static_cast<unsigned char>(code[1])) == ours[1])
      return language;
  }
  return std::nullopt;
}

std::optional<Language> SystemLanguage() {
  if (std::optional<std::string> browser = BrowserLanguage())
    return LanguageOfLocale(*browser);
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // An empty variable counts as unset. The first one filled in decides even when it names
    // another language: LC_ALL "fr_FR" gives none although LANG is "es".
    if (value != nullptr && *value != '\0')
      return LanguageOfLocale(value);
  }
  return std::nullopt;
}

Language StartLanguage(const engine::Preferences& preferences) {
  if (preferences.HasKey(kLanguageKey)) {
    const std::string stored = preferences.GetString(kLanguageKey);
    for (Language language : kLanguages) {
      // An exact match, unlike LanguageOfLocale: a stored "ES" or "es_ES" is refused and logged.
      if (stored == LanguageCode(language))
        return language;
    }
    Logger::LogWarning(kLanguageTag, "The stored language \"" + stored +
                                         "\" is not one of en, es, tr: following the system's");
  }
  return SystemLanguage().value_or(Language::English);
}

std::string CultureNumbers(std::string_view text, Language language) {
  // Expects English-style input and should be applied once, since a second pass swaps the
  // separators back: "1.5", "1,5", "1.5".
  std::string out(text);
  if (language == Language::English)
    return out;
  std::size_t at = 0;
  while (at < out.size()) {
    if (!IsDigit(out[at])) {
      ++at;
      continue;
    }
    // A run of digits with single separators between them: "1,234.5".
    std::size_t end = at;
    int points = 0;
    int commas = 0;
    // A separator joins the run only when a digit follows, so the full stop in "Level 3." and the
    // comma in "1, 2" are left alone.
    while (end < out.size()) {
      if (IsDigit(out[end])) {
        ++end;
      } else if ((out[end] == '.' || out[end] == ',') && end + 1 < out.size() &&
                 IsDigit(out[end + 1])) {
        (out[end] == '.' ? points : commas) += 1;
        ++end;
      } else {
        break;
      }
    }
    // Several commas are accepted but only one point: "1,234,567.5" becomes "1.234.567,5", while
    // "1.0.3" has two points and stays. The swap keeps the length, so the indices remain valid.
    if (points <= 1 && points + commas > 0) {
      for (std::size_t i = at; i < end; ++i) {
        if (out[i] == '.')
          out[i] = ',';
        else if (out[i] == ',')
          out[i] = '.';
      }
    }
    at = end;
  }
  return out;
}

}  // namespace loftwing::game
