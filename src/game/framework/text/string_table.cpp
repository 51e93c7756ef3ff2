/*
 * Turns one language's JSON into a table and handles the braces in its texts. Reading parses the
 * whole text, then tests each entry in turn and either stores it or adds a phrase to the problems,
 * so a bad entry costs only itself. Placeholders and FillPlaceholders scan by the same brace rule,
 * and the first also feeds the comparison with English.
 */
#include "game/framework/text/string_table.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <span>

namespace loftwing::game {
namespace {

// Sorted so that a translation may reorder its values: "{1} of {0}" matches "{0} of {1}", while a
// placeholder used twice in one and once in the other does not. The views point into `text`.
std::vector<std::string_view> SortedPlaceholders(std::string_view text) {
  std::vector<std::string_view> names = Placeholders(text);
  std::sort(names.begin(), names.end());
  return names;
}

std::string Joined(std::span<const std::string_view> names) {
  std::string out;
  for (std::string_view name : names)
    out += std::string(out.empty() ? "" : " ") + "{" + std::string(name) + "}";
  return out.empty() ? "none" : out;
}

}  // namespace

std::vector<std::string_view> Placeholders(std::string_view text) {
  std::vector<std::string_view> names;
  std::size_t at = 0;
  while ((at = text.find('{', at)) != std::string_view::npos) {
    const std::size_t close = text.find('}', at);
    // An opening brace without a closing one ends the scan; what follows is plain text.
    if (close == std::string_view::npos)
      break;
    names.push_back(text.substr(at + 1, close - at - 1));
    at = close + 1;
  }
  return names;
}

std::string FillPlaceholders(
    std::string_view pattern,
    const std::function<std::optional<std::string>(std::string_view name)>& valueOf) {
  std::string out;
  out.reserve(pattern.size());
  std::size_t at = 0;
  while (at < pattern.size()) {
    const std::size_t open = pattern.find('{', at);
    const std::size_t close = open == std::string_view::npos ? open : pattern.find('}', open);
    if (close == std::string_view::npos) {
      out.append(pattern.substr(at));
      break;
    }
    out.append(pattern.substr(at, open - at));
    // The answer goes straight to the output and is not scanned again, so braces inside a value
    // stay as written.
    const std::optional<std::string> value = valueOf(pattern.substr(open + 1, close - open - 1));
    out.append(value ? std::string_view(*value) : pattern.substr(open, close - open + 1));
    at = close + 1;
  }
  return out;
}

StringTableRead ReadStringTable(std::string_view json, const StringTable* english) {
  StringTableRead read;
  // With exceptions off, malformed JSON gives a discarded value, which is not an object and so
  // takes the branch below.
  const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
  if (!parsed.is_object()) {
    read.problems.emplace_back("not a JSON object of texts");
    if (english != nullptr && !english->empty())
      read.problems.emplace_back(std::to_string(english->size()) + " keys missing");
    return read;
  }
  std::vector<std::string> missing;
  for (const auto& [key, value] : parsed.items()) {
    if (!value.is_string()) {
      read.problems.push_back("\"" + key + "\" is not a text");
      continue;
    }
    const std::string& text = value.get_ref<const std::string&>();
    if (english != nullptr) {
      const auto source = english->find(key);
      if (source == english->end()) {
        read.problems.push_back("\"" + key + "\" is not an English key");
        continue;
      }
      const std::vector<std::string_view> expected = SortedPlaceholders(source->second);
      const std::vector<std::string_view> found = SortedPlaceholders(text);
      if (found != expected) {
        read.problems.push_back("\"" + key + "\" has " + Joined(found) + " instead of " +
                                Joined(expected));
        continue;
      }
    }
    if (text.empty()) {
      read.problems.push_back("\"" + key + "\" is empty");
      continue;
    }
    read.table.emplace(key, text);
  }
  if (english != nullptr) {
    for (const auto& [key, text] : *english) {
      // Looks in the parsed JSON, not in the read table: a key rejected above has its own phrase
      // and is not counted as missing too.
      if (!parsed.contains(key))
        missing.push_back(key);
    }
  }
  if (!missing.empty()) {
    std::string line = std::to_string(missing.size()) + " keys missing (";
    for (std::size_t i = 0; i < missing.size(); ++i)
      line += (i > 0 ? ", " : "") + missing[i];
    read.problems.push_back(line + ")");
  }
  return read;
}

}  // namespace loftwing::game
