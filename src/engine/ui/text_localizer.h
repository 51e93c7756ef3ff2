#pragma once
// Turns a label's text as the game wrote it into the text the player reads in the chosen
// language. The UI system hands one to every label it draws; labels ask again only when their
// text or the localizer's revision changed.

#include <cstdint>
#include <string>
#include <string_view>

namespace loftwing::engine {

class TextLocalizer {
 public:
  virtual ~TextLocalizer() = default;
  // The text to show for `source`; `source` itself when there is nothing to change.
  virtual std::string Localize(std::string_view source) const = 0;
  // Rises whenever the same source may read differently (another language was chosen).
  virtual std::uint64_t revision() const = 0;
};

}  // namespace loftwing::engine
