#include "engine/ui/text.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text_localizer.h"

namespace loftwing::engine {
namespace {

// Relies on TextAnchor listing left, centre and right in each row of three. MiddleRight is 5, and
// 5 % 3 = 2 gives Right; reordering the enum would break this and VerticalOf.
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

// The quotient is the row, counted from the top: MiddleRight is 5, and 5 / 3 = 1 gives Middle.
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

// Colour is left out because each span carries its own, so runs differing only in colour can still
// wrap together.
bool SameFace(const RichTextRun& a, const RichTextRun& b) {
  return a.size == b.size && a.bold == b.bold;
}

}  // namespace

const std::string& Text::Shown(const TextLocalizer* localizer) {
  if (localizer == nullptr || !localize)
    return text;
  const std::uint64_t revision = localizer->revision();
  const bool unchanged = shownFrom_ && shownFrom_->text == text &&
                         shownFrom_->localizer == localizer && shownFrom_->revision == revision;
  if (!unchanged) {
    ShownSource& source = shownFrom_ ? *shownFrom_ : shownFrom_.emplace(ShownSource{});
    source.text = text;
    source.localizer = localizer;
    source.revision = revision;
    shown_ = localizer->Localize(text);
  }
  return shown_;
}

const std::vector<RichTextRun>& Text::Runs(const TextLocalizer* localizer) {
  const std::string& shown = Shown(localizer);
  const bool unchanged = parsedFrom_ && parsedFrom_->text == shown && parsedFrom_->color == color &&
                         parsedFrom_->fontSize == fontSize && parsedFrom_->bold == bold &&
                         parsedFrom_->richText == richText;
  if (unchanged)
    return runs_;
  fit_.reset();
  // Assigned in place, as are the runs: a label counting up every frame keeps its storage.
  RunSource& source = parsedFrom_ ? *parsedFrom_ : parsedFrom_.emplace(RunSource{});
  source.text = shown;
  source.color = color;
  source.fontSize = fontSize;
  source.bold = bold;
  source.richText = richText;
  if (!richText) {
    runs_.resize(shown.empty() ? 0 : 1);
    if (!shown.empty()) {
      runs_.front().text = shown;
      runs_.front().color = color;
      runs_.front().size = fontSize;
      runs_.front().bold = bold;
    }
  } else {
    ParseRichText(shown, color, fontSize, bold, runs_);
  }
  return runs_;
}

float Text::GrownScale(const GraphicPaint& paint, float width) {
  if (paint.textScale == 1.0f)
    return 1.0f;
  float natural = 0.0f;  // the runs' width on one line at their own sizes
  for (const RichTextRun& run : runs_) {
    TextStyle style = StyleFor(paint.painter, run, 1.0f);
    style.wrap = false;
    natural += paint.painter.MeasureText(run.text, style).x;
  }
  float grown = paint.textScale;
  if (natural > 0.0f && natural <= width)
    grown = std::max(1.0f, std::min(grown, width / natural));
  return grown;
}

bool Text::FitsAt(Painter2D& painter, float scale, glm::vec2 size) {
  // A little slack, so that a text measured exactly at its box's width counts as fitting.
  constexpr float kSlack = 0.5f;
  // Measured as Draw lays the runs out, so that a label that fits is shaped once for both.
  const bool oneFace = std::all_of(runs_.begin(), runs_.end(), [&](const RichTextRun& run) {
    return SameFace(run, runs_.front());
  });
  if (!oneFace) {
    float width = 0.0f;
    for (const RichTextRun& run : runs_) {
      TextStyle style = StyleFor(painter, run, scale);
      style.wrap = false;
      width += painter.MeasureText(run.text, style).x;
    }
    return width <= size.x + kSlack;
  }
  spans_.clear();
  for (const RichTextRun& run : runs_)
    spans_.push_back(TextSpan{run.text, run.color});
  const TextStyle style = StyleFor(painter, runs_.front(), scale);
  const glm::vec2 measured = painter.MeasureText(spans_, style, size.x);
  // One line may stand taller than a tight box; wrapped lines must stay inside it. Lines break at
  // spaces only, so a word wider than the box still runs out of it.
  const bool oneLine = measured.y < painter.LineHeight(style.font, style.size) * 1.5f;
  return measured.x <= size.x + kSlack && (oneLine || measured.y <= size.y + kSlack);
}

Text::Fitting Text::FitFor(const GraphicPaint& paint) {
  const std::vector<RichTextRun>& runs = Runs(paint.localizer);
  const RectTransform* rect = rectTransform();
  const glm::vec2 size = rect != nullptr ? rect->rect().size : glm::vec2(0.0f);
  if (fit_ && fit_->scale == paint.textScale && fit_->size == size && fit_->font == font &&
      fit_->wrap == wrap)
    return fit_->fitted;
  Fitting fitting;
  fitting.scale = GrownScale(paint, size.x);
  // A box without an area is a point to centre a label on, not a bound.
  if (!runs.empty() && size.x >= 1.0f && size.y >= 1.0f &&
      !FitsAt(paint.painter, fitting.scale, size)) {
    const float smallest = fitting.scale * kMinShrink;
    float low = smallest;
    float high = fitting.scale;
    fitting.overflows = !FitsAt(paint.painter, smallest, size);
    if (!fitting.overflows) {
      // Halving the range a few times finds the largest fitting size to about 1 %.
      for (int step = 0; step < 5; ++step) {
        const float middle = (low + high) * 0.5f;
        (FitsAt(paint.painter, middle, size) ? low : high) = middle;
      }
    }
    fitting.scale = low;
  }
  fit_ = Fit{paint.textScale, size, font, wrap, fitting};
  return fitting;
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
  const std::vector<RichTextRun>& runs = Runs(paint.localizer);
  if (runs.empty())
    return;
  const Rect local = rect->rect();
  const PaintRect area{local.min(), local.max()};
  const float scale = FitFor(paint).scale;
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
