#pragma once
// A text label: one of the game's fonts at a size, aligned in the rectangle, wrapped at its width,
// with the rich-text subset of rich_text.h. Runs of one size and weight are laid out together with
// wrapping; a label mixing sizes or weights is set on one line, run after run.

#include <optional>
#include <string>
#include <vector>

#include "engine/render/painter_2d.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rich_text.h"

namespace loftwing::engine {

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

  // The text with its tags applied: the runs the label draws. Parsed again only when the text,
  // colour, size, weight or the rich-text switch changed since the last call.
  const std::vector<RichTextRun>& Runs();
  void Draw(const GraphicPaint& paint) override;

 private:
  struct RunSource {
    std::string text;
    Color color{1.0f};
    float fontSize = 0.0f;
    bool bold = false;
    bool richText = false;
  };

  // The player's text scale as this label takes it: a label that fits on one line at its own size
  // grows only as far as its width allows, so it stays on one line; longer text grows and wraps.
  float ScaleFor(const GraphicPaint& paint, float width);
  TextStyle StyleFor(Painter2D& painter, const RichTextRun& run, float scale) const;

  struct Fit {
    float scale = 1.0f;
    float width = 0.0f;
    std::string font;
    float fitted = 1.0f;
  };

  std::optional<RunSource> parsedFrom_;
  std::optional<Fit> fit_;  // ScaleFor's last answer, until the runs, scale, width or font change
  std::vector<RichTextRun> runs_;
  std::vector<TextSpan> spans_;  // kept to spare an allocation per frame
};

}  // namespace loftwing::engine
