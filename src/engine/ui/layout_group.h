#pragma once
// Layout helpers: rows (HorizontalLayoutGroup) and columns (VerticalLayoutGroup) of the object's
// active children, in sibling order, inside its padding. Each child gets its preferred size along
// the line (its LayoutElement, else its current size), spare room goes to flexible children, and
// across the line a child keeps its size or fills the line. A group can also resize its own
// rectangle to its content (the content of a scroll view).

#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/layout_controller.h"
#include "engine/ui/text.h"

namespace loftwing::engine {

class RectTransform;

class LayoutGroup : public Component, public ILayoutController {
 public:
  struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
  };
  Padding padding;
  // Where the children sit when they do not fill the group.
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  bool fitWidth = false;
  bool fitHeight = false;

  // The content's size with the padding.
  virtual glm::vec2 PreferredSize() const = 0;
  void SetLayout() final;

  struct ChildSize {
    glm::vec2 min{0.0f};
    glm::vec2 preferred{0.0f};
    glm::vec2 flexible{0.0f};
  };
  static ChildSize SizeOf(const RectTransform& child);

 protected:
  virtual void Arrange(const glm::vec2& inner, const std::vector<RectTransform*>& children) = 0;
  std::vector<RectTransform*> LayoutChildren() const;
  glm::vec2 paddingSize() const;
  // Fractions of spare room left of and above the children, by childAlignment.
  glm::vec2 alignment() const;
  // Places a child by its top-left corner, measured right and down from the padded top-left.
  void Place(RectTransform& child, glm::vec2 offset, glm::vec2 size) const;
};

class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0.0f;
  // Along the line: spare room is shared by every child. Across: children fill the line.
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;

  glm::vec2 PreferredSize() const override;

 protected:
  explicit LinearLayoutGroup(int axis) : axis_(axis) {}
  void Arrange(const glm::vec2& inner, const std::vector<RectTransform*>& children) override;

 private:
  int axis_;
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

}  // namespace loftwing::engine
