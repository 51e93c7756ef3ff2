/*
 * Turns a child count and an inner width into a grid, then places equal cells in it. Measuring and
 * arranging share the same grid and block calculations, so a fitted size agrees with the placement
 * for the same width. Children fill each row before the next one starts, even when the row count
 * is the fixed one.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.h"

namespace loftwing::engine {

glm::ivec2 GridLayoutGroup::GridFor(std::size_t count, float innerWidth) const {
  const int n = static_cast<int>(count);
  const int fixed = std::max(1, constraintCount);
  int columns = 1;
  switch (constraint) {
    case Constraint::FixedColumnCount:
      columns = fixed;
      break;
    case Constraint::FixedRowCount:
      // Rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
      columns = std::max(1, (n + fixed - 1) / fixed);
      break;
    case Constraint::Flexible: {
      const float step = cellSize.x + spacing.x;
      // The last column has no gap after it, hence the extra spacing: width 320 with cells of 100
      // and gaps of 10 gives 330 / 110 = 3 columns.
      columns = step > 0.0f ? static_cast<int>(std::floor((innerWidth + spacing.x) / step)) : 1;
      columns = std::max(1, columns);
      break;
    }
  }
  // Unfilled columns are dropped so alignment works on the occupied width; the floor of 1 keeps
  // the divisions by columns valid with no children.
  columns = std::min(columns, std::max(n, 1));
  const int rows = n == 0 ? 0 : (n + columns - 1) / columns;
  return {columns, rows};
}

glm::vec2 GridLayoutGroup::BlockSize(glm::ivec2 grid) const {
  const glm::vec2 cells(grid);
  return glm::max(cells * cellSize + glm::max(cells - 1.0f, glm::vec2(0.0f)) * spacing,
                  glm::vec2(0.0f));
}

glm::vec2 GridLayoutGroup::PreferredSize() const {
  const auto* self = RectTransform::Of(gameObject());
  const float innerWidth = self != nullptr ? self->rect().width() - paddingSize().x : 0.0f;
  return BlockSize(GridFor(LayoutChildren().size(), innerWidth)) + paddingSize();
}

void GridLayoutGroup::Arrange(const glm::vec2& inner, const std::vector<RectTransform*>& children) {
  const glm::ivec2 grid = GridFor(children.size(), inner.x);
  const glm::vec2 start = glm::max(inner - BlockSize(grid), glm::vec2(0.0f)) * alignment();
  for (std::size_t i = 0; i < children.size(); ++i) {
    const glm::vec2 cell(static_cast<float>(static_cast<int>(i) % grid.x),
                         static_cast<float>(static_cast<int>(i) / grid.x));
    Place(*children[i], start + cell * (cellSize + spacing), cellSize);
  }
}

}  // namespace loftwing::engine
