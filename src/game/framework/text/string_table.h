#pragma once
// One language's texts by stable key, as assets/strings/<code>.json holds them: a JSON object of
// key to text, where "{0}", "{1}" (or a name, "{level}") mark the values a text carries.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace loftwing::game {

using StringTable = std::map<std::string, std::string, std::less<>>;

struct StringTableRead {
  StringTable table;
  // What was left out, a phrase each; empty when the table is whole.
  std::vector<std::string> problems;
};

// Reads a table. Checked against `english` (none when reading English itself): a key English lacks
// is dropped, and a key missing, not a text, or whose placeholders differ from English's is left
// out so that it falls back to English. A file that is not a JSON object of texts reads as empty.
StringTableRead ReadStringTable(std::string_view json, const StringTable* english);

// The placeholders of a text ("{0}", "{level}"), in order of appearance.
std::vector<std::string_view> Placeholders(std::string_view text);

// `pattern` with each placeholder replaced by valueOf's answer for its name ("0", "level"); one
// without an answer is kept as it is.
std::string FillPlaceholders(
    std::string_view pattern,
    const std::function<std::optional<std::string>(std::string_view name)>& valueOf);

}  // namespace loftwing::game
