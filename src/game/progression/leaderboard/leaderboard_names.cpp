/*
 * Turns the text into row names line by line: each line is trimmed, then cut to the byte limit,
 * then copied, so the names do not depend on the text they came from.
 */
#include "game/progression/leaderboard/leaderboard_names.h"

namespace loftwing::game {
namespace {

std::string_view Trimmed(std::string_view line) {
  // The carriage return is included so that files with CRLF line ends give the same names.
  constexpr std::string_view kSpace = " \t\r";
  const std::size_t first = line.find_first_not_of(kSpace);
  if (first == std::string_view::npos)
    return {};
  return line.substr(first, line.find_last_not_of(kSpace) - first + 1);
}

// The longest prefix of at most kMaxLeaderboardNameBytes that ends between two UTF-8 characters.
std::string_view Capped(std::string_view name) {
  if (name.size() <= kMaxLeaderboardNameBytes)
    return name;
  std::size_t end = kMaxLeaderboardNameBytes;
  // name[end] is the first byte dropped; while it continues a character, the cut moves back. If a
  // two-byte character fills bytes 23 and 24, the cut goes from 24 to 23 and drops it whole.
  while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80)
    --end;
  return name.substr(0, end);
}

}  // namespace

engine::Result<std::vector<std::string>> ParseLeaderboardNames(std::string_view text,
                                                               std::string_view source) {
  std::vector<std::string> names;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view name = Trimmed(text.substr(0, end));
    if (!name.empty())
      names.emplace_back(Capped(name));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
  }
  if (names.empty())
    return engine::Result<std::vector<std::string>>::Fail(std::string(source) +
                                                          ": no names (one name a line)");
  return engine::Result<std::vector<std::string>>::Ok(std::move(names));
}

}  // namespace loftwing::game
