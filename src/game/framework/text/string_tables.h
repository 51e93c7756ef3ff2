#pragma once
// The string tables of every language and the one in use. Labels keep the English text the game
// writes; the tables turn it into the current language: a text found in the English table reads as
// the same key's text, a text made from a pattern ("Level {0}" as "Level 3") reads as the key's
// pattern filled with the same values: numbers in the language's style, and words that are texts
// of the table ("{0} more: {1}" as "2 more: wings") in the language.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ui/text_localizer.h"
#include "game/framework/text/language.h"
#include "game/framework/text/string_table.h"

namespace loftwing::engine {
class Resources;
}

namespace loftwing::game {

class StringTables final : public engine::TextLocalizer {
 public:
  // Where the tables live: strings/<code>.json under the assets.
  static std::string PathOf(Language language);

  // Reads every language's table; what a table lacks or gets wrong falls back to English, with one
  // log line per table.
  void Load(const engine::Resources& resources);
  // One language's table from its JSON text (English first: the others are checked against it).
  void Read(Language language, std::string_view json);

  Language language() const { return language_; }
  void SetLanguage(Language language);
  const StringTable& table(Language language) const;

  // The key's text in the current language, else in English; nullptr when English lacks it too.
  const std::string* Find(std::string_view key) const;
  // The key under which English holds `source`, exactly or as a pattern with its values; empty
  // when none does.
  std::string KeyOf(std::string_view source) const;

  std::string Localize(std::string_view source) const override;
  std::uint64_t revision() const override { return revision_; }

 private:
  struct Pattern {
    std::string key;
    std::vector<std::string> literals;  // around and between the placeholders
    std::vector<std::string> names;     // the placeholders, in order
  };
  struct Match {
    const Pattern* pattern = nullptr;
    std::vector<std::string> values;
  };
  void IndexEnglish();
  Match MatchPattern(std::string_view source) const;
  // What may stand for a placeholder: a text with a digit, or one of the English texts.
  bool IsValue(std::string_view text) const;
  std::string LocalizeValue(std::string_view value) const;

  std::array<StringTable, kLanguages.size()> tables_;
  std::unordered_map<std::string, std::string> keyOfEnglish_;
  std::vector<Pattern> patterns_;  // most literal text first, so the most specific wins
  Language language_ = Language::English;
  std::uint64_t revision_ = 1;
};

}  // namespace loftwing::game
