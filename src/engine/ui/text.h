#pragma once
// A text label: one of the game's fonts at a size, aligned in the rectangle, wrapped at its width,
// with the rich-text subset of rich_text.h. Runs of one size and weight are laid out together with
// wrapping; a label mixing sizes or weights is set on one line, run after run.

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

  // The text with its tags applied: the runs the label draws.
  std::vector<RichTextRun> Runs() const;
  void Draw(const GraphicPaint& paint) override;

 private:
  TextStyle StyleFor(Painter2D& painter, const RichTextRun& run) const;
};

}  // namespace loftwing::engine
