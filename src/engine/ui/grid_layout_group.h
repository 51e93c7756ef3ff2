#pragma once
// Lays the object's active children out in a grid of equal cells, row by row from the top left,
// with a fixed number of columns or rows, or as many columns as fit.

#include "engine/ui/layout_group.h"

namespace loftwing::engine {

class GridLayoutGroup final : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  glm::vec2 cellSize{100.0f, 100.0f};
  glm::vec2 spacing{0.0f};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  glm::vec2 PreferredSize() const override;

 protected:
  void Arrange(const glm::vec2& inner, const std::vector<RectTransform*>& children) override;

 private:
  // Columns and rows for `count` children in an inner width.
  glm::ivec2 GridFor(std::size_t count, float innerWidth) const;
  glm::vec2 BlockSize(glm::ivec2 grid) const;
};

}  // namespace loftwing::engine
