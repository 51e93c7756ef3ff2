/*
 * Turns paint calls into a list of commands that can be inspected afterwards. Each drawing method
 * goes through Record, which captures the current transform, clip and opacity, and then adds its
 * own fields. FinishFrame swaps the finished list with the previous one, and FindText searches
 * only that finished list.
 */
#include "engine/render/recording_painter.h"

#include <algorithm>
#include <glm/vec3.hpp>

namespace loftwing::engine {

// The returned reference lasts only until the next Record, which may grow the vector and move its
// commands.
PaintCommand& RecordingPainter::Record(PaintCommand::Kind kind, const PaintRect& rect,
                                       const Color& color) {
  if (recorded_ == commands_.size())
    commands_.emplace_back();
  PaintCommand& command = commands_[recorded_++];
  // The string is taken out before the reset and put back empty, so its storage survives for
  // reuse.
  std::string text = std::move(command.text);
  text.clear();
  command = PaintCommand{};
  command.text = std::move(text);
  command.kind = kind;
  const glm::mat3& m = transform();
  const glm::vec2 corners[4] = {
      rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
  glm::vec2 low(1e30f);
  glm::vec2 high(-1e30f);
  // All four corners are needed once the transform rotates: a quarter turn takes (0, 0)-(2, 1) to
  // bounds (-1, 0)-(0, 2).
  for (const glm::vec2& corner : corners) {
    const glm::vec2 p = glm::vec2(m * glm::vec3(corner, 1.0f));
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  command.rect = {low, high};
  command.color = Color(glm::vec3(color), color.a * opacity());
  command.clip = clip();
  command.opacity = opacity();
  command.transform = m;
  return command;
}

void RecordingPainter::FillRect(const PaintRect& rect, const Color& color) {
  Record(PaintCommand::Kind::Rect, rect, color);
}

void RecordingPainter::FillRoundedRect(const PaintRect& rect, float radius, const Color& color) {
  Record(PaintCommand::Kind::RoundedRect, rect, color).radius =
      std::clamp(radius, 0.0f, std::min(rect.width(), rect.height()) * 0.5f);
}

void RecordingPainter::DrawImage(const ImageDraw& image) {
  PaintCommand& command = Record(PaintCommand::Kind::Image, image.rect, image.tint);
  command.image = image.image;
  command.uv = image.uv;
  command.fill = image.fill;
}

void RecordingPainter::DrawText(const PaintRect& rect, std::span<const TextSpan> spans,
                                const TextStyle& style) {
  layout().Layout(spans, style, rect);
  PaintCommand& command = Record(PaintCommand::Kind::Text, rect, style.color);
  // Record hands back empty text, so nothing from the slot's earlier use is joined in.
  for (const TextSpan& span : spans)
    command.text += span.text;
  command.font = style.font;
  command.size = style.size;
}

void RecordingPainter::FinishFrame() {
  // The older list becomes the slots for the next frame, so a pointer from FindText must not be
  // kept past this call.
  lastFrame_.swap(commands_);
  lastRecorded_ = recorded_;
  recorded_ = 0;
  ResetState();
}

const PaintCommand* RecordingPainter::FindText(std::string_view fragment) const {
  for (const PaintCommand& command : lastFrame()) {
    if (command.kind == PaintCommand::Kind::Text &&
        command.text.find(fragment) != std::string::npos) {
      return &command;
    }
  }
  return nullptr;
}

}  // namespace loftwing::engine
