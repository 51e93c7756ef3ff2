#pragma once
// Reads the lines the game logs about where its controls are: "layout button NAME X Y frame N",
// "layout glider X Y frame N", "layout tap_to_fly X Y frame N" and
// "layout stick NAME X Y radius R frame N" (X, Y fractions of the window from its top-left corner).

#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace loftwing::app::autoplay {

struct LayoutLine {
  // The button's name; "glider" and "tap_to_fly" for the level's own lines; the stick's name.
  std::string name;
  glm::vec2 at{0.0f};
  float radius = 0.0f;  // sticks only: full deflection, a fraction of the window's width
  bool stick = false;
};

// Empty for any other line (and for a layout line that does not read as one).
std::optional<LayoutLine> ParseLayoutLine(std::string_view line);

}  // namespace loftwing::app::autoplay
