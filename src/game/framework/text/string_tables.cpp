/*
 * Keeps a table per language and translates finished English text by finding its key again. Read
 * stores a table and, for English, rebuilds two lookups: exact text to key, and patterns split at
 * their placeholders. Localize sets leading icons aside, tries the exact lookup, then the
 * patterns, and otherwise only restyles numbers. English has to be read first, since the other
 * tables are checked against it, and revision_ rises with each read or change of language to show
 * that texts are out of date.
 */
#include "game/framework/text/string_tables.h"

#include <algorithm>
#include <cctype>

#include "engine/data/resources.h"
#include "game/framework/log/logger.h"

namespace loftwing::game {
namespace {

constexpr const char* kStringTablesTag = "StringTables";

std::size_t IndexOf(Language language) {
  return static_cast<std::size_t>(language);
}

bool HasDigit(std::string_view text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

bool HasLetter(std::string_view text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; });
}

// The length of the icons (Font Awesome's private-use code points) and spaces at the start of
// `text`: a label may set its words beside an icon, and the words alone are in the tables.
std::size_t LeadingIcons(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size()) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    if (text[at] == ' ') {
      ++at;
    } else if (at + 2 < text.size() &&
               (byte(at) == 0xEE || (byte(at) == 0xEF && byte(at + 1) < 0xA4))) {
      // Three UTF-8 bytes make one icon: 0xEE leads U+E000 to U+EFFF, and 0xEF with a second byte
      // below 0xA4 leads U+F000 to U+F8FF.
      at += 3;
    } else {
      break;
    }
  }
  return at;
}

}  // namespace

std::string StringTables::PathOf(Language language) {
  return "strings/" + std::string(LanguageCode(language)) + ".json";
}

void StringTables::Load(const engine::Resources& resources) {
  for (Language language : kLanguages) {
    const engine::Result<std::string> text = resources.LoadText(PathOf(language));
    if (!text) {
      Logger::LogError(kStringTablesTag, PathOf(language) + " cannot be read (" + text.error() +
                                             "): its texts fall back to English");
      // An empty object still goes through Read, so a table from an earlier load is replaced and
      // the revision rises.
      Read(language, "{}");
      continue;
    }
    Read(language, text.value());
  }
}

void StringTables::Read(Language language, std::string_view json) {
  const bool english = language == Language::English;
  StringTableRead read = ReadStringTable(json, english ? nullptr : &tables_[0]);
  if (!read.problems.empty()) {
    std::string line = PathOf(language) + ": ";
    for (std::size_t i = 0; i < read.problems.size(); ++i)
      line += (i > 0 ? "; " : "") + read.problems[i];
    Logger::LogError(kStringTablesTag,
                     line + (english ? "" : ". Those texts fall back to English"));
  }
  // Stored before indexing, because IndexEnglish reads the table from here.
  tables_[IndexOf(language)] = std::move(read.table);
  if (english)
    IndexEnglish();
  ++revision_;
}

void StringTables::SetLanguage(Language language) {
  if (language == language_)
    return;
  language_ = language;
  ++revision_;
}

const StringTable& StringTables::table(Language language) const {
  return tables_[IndexOf(language)];
}

// The pointer leads into tables_ and holds until that language is read again.
const std::string* StringTables::Find(std::string_view key) const {
  for (Language language : {language_, Language::English}) {
    const StringTable& texts = table(language);
    if (const auto found = texts.find(key); found != texts.end())
      return &found->second;
  }
  return nullptr;
}

void StringTables::IndexEnglish() {
  keyOfEnglish_.clear();
  patterns_.clear();
  for (const auto& [key, text] : table(Language::English)) {
    // emplace keeps the first entry, so when two keys share an English text, the key that sorts
    // first stands for both.
    keyOfEnglish_.emplace(text, key);
    const std::vector<std::string_view> names = Placeholders(text);
    if (names.empty())
      continue;
    // There is one literal more than names, empty ones included: "Level {0} of {1}" gives "Level
    // ", " of " and "" around "0" and "1".
    Pattern pattern{key, {}, {}};
    std::size_t at = 0;
    for (std::string_view name : names) {
      const std::size_t open = text.find('{', at);
      pattern.literals.push_back(text.substr(at, open - at));
      pattern.names.emplace_back(name);
      at = open + name.size() + 2;
    }
    pattern.literals.push_back(text.substr(at));
    // A pattern of values alone ("{0}{1}") would take any text for its own.
    if (std::any_of(pattern.literals.begin(), pattern.literals.end(),
                    [](const std::string& literal) { return HasLetter(literal); }))
      patterns_.push_back(std::move(pattern));
  }
  auto literalSize = [](const Pattern& pattern) {
    std::size_t size = 0;
    for (const std::string& literal : pattern.literals)
      size += literal.size();
    return size;
  };
  // Both "Level {0} of {1}" (10 literal characters) and "Level {0}" (6) fit "Level 3 of 5", the
  // second with "3 of 5" as its value, so the longer must be tried first. Equal sizes stay in key
  // order.
  std::stable_sort(patterns_.begin(), patterns_.end(), [&](const Pattern& a, const Pattern& b) {
    return literalSize(a) > literalSize(b);
  });
}

// The match points into patterns_, so it must not outlive the next IndexEnglish.
StringTables::Match StringTables::MatchPattern(std::string_view source) const {
  for (const Pattern& pattern : patterns_) {
    const std::string& first = pattern.literals.front();
    const std::string& last = pattern.literals.back();
    // The size test keeps prefix and suffix from sharing characters: "aba" starts with "ab" and
    // ends with "ba" but is too short for both.
    if (!source.starts_with(first) || !source.ends_with(last) ||
        source.size() < first.size() + last.size())
      continue;
    std::string_view rest = source.substr(first.size(), source.size() - first.size() - last.size());
    Match match{&pattern, {}};
    // Each value is the shortest run up to the next literal.
    for (std::size_t i = 1; i + 1 < pattern.literals.size(); ++i) {
      // Searching from 1 gives the value at least one character. For "Level 3 of 5", rest is "3 of
      // 5", " of " is found at 1, the value is "3" and "5" remains.
      const std::size_t next = rest.find(pattern.literals[i], 1);
      if (next == std::string_view::npos)
        break;
      match.values.emplace_back(rest.substr(0, next));
      rest.remove_prefix(next + pattern.literals[i].size());
    }
    // The remainder is the last value. After an early break there are fewer values than names, and
    // the count below rejects the pattern.
    match.values.emplace_back(rest);
    if (match.values.size() == pattern.names.size() &&
        std::all_of(match.values.begin(), match.values.end(),
                    [&](const std::string& value) { return IsValue(value); }))
      return match;
  }
  return {};
}

bool StringTables::IsValue(std::string_view text) const {
  return HasDigit(text) || keyOfEnglish_.contains(std::string(text));
}

std::string StringTables::LocalizeValue(std::string_view value) const {
  // Find cannot return null for a key from keyOfEnglish_, since the English table it falls back to
  // holds that key.
  if (const auto found = keyOfEnglish_.find(std::string(value)); found != keyOfEnglish_.end())
    return *Find(found->second);
  return CultureNumbers(value, language_);
}

std::string StringTables::KeyOf(std::string_view source) const {
  source.remove_prefix(LeadingIcons(source));
  if (const auto found = keyOfEnglish_.find(std::string(source)); found != keyOfEnglish_.end())
    return found->second;
  const Match match = MatchPattern(source);
  return match.pattern != nullptr ? match.pattern->key : std::string();
}

std::string StringTables::Localize(std::string_view source) const {
  if (language_ == Language::English)
    return std::string(source);
  const std::string_view icons = source.substr(0, LeadingIcons(source));
  source.remove_prefix(icons.size());
  if (const auto found = keyOfEnglish_.find(std::string(source)); found != keyOfEnglish_.end())
    return std::string(icons) + *Find(found->second);
  const Match match = MatchPattern(source);
  if (match.pattern == nullptr)
    return std::string(icons) + CultureNumbers(source, language_);
  // The translation may order the values differently: each goes back under its own name.
  const std::vector<std::string>& names = match.pattern->names;
  return std::string(icons) +
         FillPlaceholders(*Find(match.pattern->key),
                          [&](std::string_view name) -> std::optional<std::string> {
                            const auto at = std::find(names.begin(), names.end(), name);
                            if (at == names.end())
                              return std::nullopt;
                            // names and values run in parallel; a name used twice takes its first
                            // value.
                            return LocalizeValue(match.values[at - names.begin()]);
                          });
}

}  // namespace loftwing::game
