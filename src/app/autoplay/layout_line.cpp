/*
 * Turns one log line into a control's name and position by trying three sscanf patterns, and
 * returns empty when none fits.
 */
#include "app/autoplay/layout_line.h"

#include <cstdio>

namespace loftwing::app::autoplay {

std::optional<LayoutLine> ParseLayoutLine(std::string_view line) {
  const std::size_t at = line.find("layout ");
  if (at == std::string_view::npos)
    return std::nullopt;
  const std::string text(line.substr(at));
  char name[64] = {};
  LayoutLine parsed;
  unsigned long long frame = 0;
  // The count of filled values decides a match: a line cut off before its frame number fills only
  // 3 here, so it is refused.
  if (std::sscanf(text.c_str(), "layout button %63s %f %f frame %llu", name, &parsed.at.x,
                  &parsed.at.y, &frame) == 4) {
  } else if (std::sscanf(text.c_str(), "layout stick %63s %f %f radius %f frame %llu", name,
                         &parsed.at.x, &parsed.at.y, &parsed.radius, &frame) == 5) {
    parsed.stick = true;
  } else if (std::sscanf(text.c_str(), "layout %63s %f %f frame %llu", name, &parsed.at.x,
                         &parsed.at.y, &frame) != 4) {
    return std::nullopt;
  }
  parsed.name = name;
  return parsed;
}

}  // namespace loftwing::app::autoplay
