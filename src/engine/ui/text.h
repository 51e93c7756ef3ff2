#pragma once
// A text label: one of the game's fonts at a size, aligned in the rectangle, wrapped at its width,
// with the rich-text subset of rich_text.h. Runs of one size and weight are laid out together with
// wrapping; a label mixing sizes or weights is set on one line, run after run. The text is shown
// through the UI's localizer, and a text too long for its rectangle shrinks until it fits, down to
// kMinShrink of its size.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/painter_2d.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rich_text.h"

namespace loftwing::engine {

class TextLocalizer;

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

class Text : public Graphic {
 public:
  std::string text;
  std::string font{fonts::kBody};
  float fontSize = 44.0f;
  // The bold face of the body font (the title font is bold already).
  bool bold = false;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool richText = true;
  bool wrap = true;
  float lineSpacing = 1.0f;
  // Off for texts that read the same in every language (names): the localizer leaves them alone.
  bool localize = true;

  // The smallest share of its size a label shrinks to; a text that needs less overflows.
  static constexpr float kMinShrink = 0.6f;

  // The text as the player reads it (through `localizer` when there is one), with its tags
  // applied: the runs the label draws. Parsed again only when the shown text, colour, size, weight
  // or the rich-text switch changed since the last call.
  const std::vector<RichTextRun>& Runs(const TextLocalizer* localizer = nullptr);
  void Draw(const GraphicPaint& paint) override;

  // How the shown text fits the rectangle as `paint` draws it: the scale its sizes are drawn at
  // (the player's text size, shrunk where the text would not fit) and whether it runs out of the
  // rectangle even at kMinShrink.
  struct Fitting {
    float scale = 1.0f;
    bool overflows = false;
  };
  Fitting FitFor(const GraphicPaint& paint);

 private:
  struct RunSource {
    std::string text;
    Color color{1.0f};
    float fontSize = 0.0f;
    bool bold = false;
    bool richText = false;
  };

  struct ShownSource {
    std::string text;
    const TextLocalizer* localizer = nullptr;
    std::uint64_t revision = 0;
  };

  const std::string& Shown(const TextLocalizer* localizer);
  // The player's text scale as this label takes it: a label that fits on one line at its own size
  // grows only as far as its width allows, so it stays on one line; longer text grows and wraps.
  float GrownScale(const GraphicPaint& paint, float width);
  // Whether the runs drawn at `scale` stay inside a box of `size`: one line within its width,
  // wrapped lines within its height too.
  bool FitsAt(Painter2D& painter, float scale, glm::vec2 size);
  TextStyle StyleFor(Painter2D& painter, const RichTextRun& run, float scale) const;

  struct Fit {
    float scale = 1.0f;
    glm::vec2 size{0.0f};
    std::string font;
    bool wrap = true;
    Fitting fitted;
  };

  std::optional<ShownSource> shownFrom_;
  std::string shown_;
  std::optional<RunSource> parsedFrom_;
  std::optional<Fit>
      fit_;  // FitFor's last answer, until the runs, scale, size, font or wrap change
  std::vector<RichTextRun> runs_;
  std::vector<TextSpan> spans_;  // kept to spare an allocation per frame
};

}  // namespace loftwing::engine
