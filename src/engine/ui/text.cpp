#include "engine/ui/text.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"

namespace loftwing::engine {
namespace {

TextAlign HorizontalOf(TextAnchor anchor) {
  switch (static_cast<int>(anchor) % 3) {
    case 0:
      return TextAlign::Left;
    case 1:
      return TextAlign::Center;
    default:
      return TextAlign::Right;
  }
}

TextVerticalAlign VerticalOf(TextAnchor anchor) {
  switch (static_cast<int>(anchor) / 3) {
    case 0:
      return TextVerticalAlign::Top;
    case 1:
      return TextVerticalAlign::Middle;
    default:
      return TextVerticalAlign::Bottom;
  }
}

bool SameFace(const RichTextRun& a, const RichTextRun& b) {
  return a.size == b.size && a.bold == b.bold;
}

}  // namespace

const std::vector<RichTextRun>& Text::Runs() {
  const bool unchanged = parsedFrom_ && parsedFrom_->text == text && parsedFrom_->color == color &&
                         parsedFrom_->fontSize == fontSize && parsedFrom_->bold == bold &&
                         parsedFrom_->richText == richText;
  if (unchanged)
    return runs_;
  fit_.reset();
  // Assigned in place, as are the runs: a label counting up every frame keeps its storage.
  RunSource& source = parsedFrom_ ? *parsedFrom_ : parsedFrom_.emplace();
  source.text = text;
  source.color = color;
  source.fontSize = fontSize;
  source.bold = bold;
  source.richText = richText;
  if (!richText) {
    runs_.resize(text.empty() ? 0 : 1);
    if (!text.empty()) {
      runs_.front().text = text;
      runs_.front().color = color;
      runs_.front().size = fontSize;
      runs_.front().bold = bold;
    }
  } else {
    ParseRichText(text, color, fontSize, bold, runs_);
  }
  return runs_;
}

float Text::ScaleFor(const GraphicPaint& paint, float width) {
  if (paint.textScale == 1.0f)
    return 1.0f;
  if (fit_ && fit_->scale == paint.textScale && fit_->width == width && fit_->font == font)
    return fit_->fitted;
  float natural = 0.0f;  // the runs' width on one line at their own sizes
  for (const RichTextRun& run : runs_) {
    TextStyle style = StyleFor(paint.painter, run, 1.0f);
    style.wrap = false;
    natural += paint.painter.MeasureText(run.text, style).x;
  }
  float fitted = paint.textScale;
  if (natural > 0.0f && natural <= width)
    fitted = std::max(1.0f, std::min(fitted, width / natural));
  fit_ = Fit{paint.textScale, width, font, fitted};
  return fitted;
}

TextStyle Text::StyleFor(Painter2D& painter, const RichTextRun& run, float scale) const {
  TextStyle style;
  const bool boldBody = run.bold && font == fonts::kBody;
  style.font = painter.FindFont(boldBody ? fonts::kBodyBold : std::string_view(font));
  style.size = run.size * scale;
  style.align = HorizontalOf(alignment);
  style.verticalAlign = VerticalOf(alignment);
  style.wrap = wrap;
  style.lineSpacing = lineSpacing;
  return style;
}

void Text::Draw(const GraphicPaint& paint) {
  const RectTransform* rect = rectTransform();
  if (rect == nullptr)
    return;
  const std::vector<RichTextRun>& runs = Runs();
  if (runs.empty())
    return;
  const Rect local = rect->rect();
  const PaintRect area{local.min(), local.max()};
  const float scale = ScaleFor(paint, area.width());
  auto spanOf = [&](const RichTextRun& run) {
    Color c = run.color * tint;
    c.a *= paint.alpha;
    return TextSpan{run.text, c};
  };

  bool oneFace = true;
  for (const RichTextRun& run : runs)
    oneFace = oneFace && SameFace(run, runs.front());
  if (oneFace) {
    spans_.clear();
    for (const RichTextRun& run : runs)
      spans_.push_back(spanOf(run));
    TextStyle style = StyleFor(paint.painter, runs.front(), scale);
    style.color = spans_.front().color;
    paint.painter.DrawText(area, spans_, style);
    return;
  }

  // Mixed sizes or weights: one line of pieces, placed as a block by the label's alignment.
  struct Piece {
    TextSpan span;
    TextStyle style;
    float width;
  };
  std::vector<Piece> pieces;
  float total = 0.0f;
  for (const RichTextRun& run : runs) {
    TextStyle style = StyleFor(paint.painter, run, scale);
    style.wrap = false;
    style.align = TextAlign::Left;
    const TextSpan span = spanOf(run);
    style.color = span.color;
    const float width =
        paint.painter.MeasureText(std::span<const TextSpan>(&span, 1), style, 1e9f).x;
    pieces.push_back({span, style, width});
    total += width;
  }
  float x = area.min.x;
  const TextAlign align = HorizontalOf(alignment);
  if (align == TextAlign::Center)
    x += (area.width() - total) * 0.5f;
  if (align == TextAlign::Right)
    x += area.width() - total;
  for (const Piece& piece : pieces) {
    const PaintRect slot{{x, area.min.y}, {x + piece.width, area.max.y}};
    paint.painter.DrawText(slot, std::span<const TextSpan>(&piece.span, 1), piece.style);
    x += piece.width;
  }
}

}  // namespace loftwing::engine
