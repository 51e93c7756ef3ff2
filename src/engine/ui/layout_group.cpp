/*
 * Measures the children of a layout group and places them inside its padding. SetLayout first fits
 * the group to its content if asked, then hands the remaining inner size and the participating
 * children to the subclass's Arrange, which positions them through Place. Linear groups share one
 * implementation for rows and columns by indexing vectors with the axis, 0 for x and 1 for y.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"

namespace loftwing::engine {

void LayoutGroup::SetLayout() {
  auto* self = RectTransform::Of(gameObject());
  if (self == nullptr)
    return;
  // Fitting comes before the rectangle is read below, so the children are arranged in the new
  // size.
  if (fitWidth || fitHeight) {
    const glm::vec2 size = PreferredSize();
    if (fitWidth)
      self->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
    if (fitHeight)
      self->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
  }
  Arrange(glm::max(self->rect().size - paddingSize(), glm::vec2(0.0f)), LayoutChildren());
}

LayoutGroup::ChildSize LayoutGroup::SizeOf(const RectTransform& child) {
  ChildSize size;
  size.preferred = child.rect().size;
  const GameObject& object = child.gameObject();
  // Layout runs from the root down, so a nested fitting group has not resized itself yet; asking
  // it for its content size avoids using its old rectangle. This recurses through nested groups.
  if (const auto* group = object.GetComponent<LayoutGroup>();
      group != nullptr && group->enabled()) {
    const glm::vec2 content = group->PreferredSize();
    if (group->fitWidth)
      size.preferred.x = content.x;
    if (group->fitHeight)
      size.preferred.y = content.y;
  }
  if (const auto* element = object.GetComponent<LayoutElement>(); element != nullptr) {
    // Unset values are negative, so clamping turns them into no minimum, and likewise no flexible
    // share below.
    size.min = glm::max(glm::vec2(element->minWidth, element->minHeight), glm::vec2(0.0f));
    if (element->preferredWidth >= 0.0f)
      size.preferred.x = element->preferredWidth;
    if (element->preferredHeight >= 0.0f)
      size.preferred.y = element->preferredHeight;
    size.flexible =
        glm::max(glm::vec2(element->flexibleWidth, element->flexibleHeight), glm::vec2(0.0f));
  }
  // The minimum acts by raising the preferred size, which is the one the linear groups read.
  size.preferred = glm::max(size.preferred, size.min);
  return size;
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> children;
  for (Transform* child : transform().children()) {
    auto* rect = dynamic_cast<RectTransform*>(child);
    // Tests the child's own active flag, so a group under an inactive ancestor still measures its
    // children.
    if (rect == nullptr || !child->gameObject().activeSelf())
      continue;
    const auto* element = child->gameObject().GetComponent<LayoutElement>();
    if (element != nullptr && element->ignoreLayout)
      continue;
    children.push_back(rect);
  }
  return children;
}

glm::vec2 LayoutGroup::paddingSize() const {
  return {padding.left + padding.right, padding.top + padding.bottom};
}

glm::vec2 LayoutGroup::alignment() const {
  // The remainder picks the column and the quotient the row, counted from the top: value 5 gives
  // (1, 0.5), right and middle.
  const auto anchor = static_cast<int>(childAlignment);
  return {static_cast<float>(anchor % 3) * 0.5f, static_cast<float>(anchor / 3) * 0.5f};
}

void LayoutGroup::Place(RectTransform& child, glm::vec2 offset, glm::vec2 size) const {
  const glm::vec2 corner = offset + glm::vec2(padding.left, padding.top);
  const glm::vec2 pivot = child.pivot();
  // Offsets count down from the top left while anchored positions count up, so both anchors go to
  // the top-left corner and y is negated. A corner of (10, 20), size (100, 50) and centred pivot
  // give (60, -45).
  child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
  child.SetSizeDelta(size);
  child.SetAnchoredPosition({corner.x + size.x * pivot.x, -(corner.y + size.y * (1.0f - pivot.y))});
}

glm::vec2 LinearLayoutGroup::PreferredSize() const {
  const std::vector<RectTransform*> children = LayoutChildren();
  const int cross = 1 - axis_;
  glm::vec2 size(0.0f);
  for (const RectTransform* child : children) {
    const glm::vec2 preferred = SizeOf(*child).preferred;
    size[axis_] += preferred[axis_];
    size[cross] = std::max(size[cross], preferred[cross]);
  }
  // Gaps lie only between children, one fewer than their number.
  if (children.size() > 1)
    size[axis_] += spacing * static_cast<float>(children.size() - 1);
  return size + paddingSize();
}

void LinearLayoutGroup::Arrange(const glm::vec2& inner,
                                const std::vector<RectTransform*>& children) {
  const int cross = 1 - axis_;
  const bool expandAlong = axis_ == 0 ? childForceExpandWidth : childForceExpandHeight;
  const bool expandCross = axis_ == 0 ? childForceExpandHeight : childForceExpandWidth;
  std::vector<ChildSize> sizes;
  sizes.reserve(children.size());
  float used = 0.0f;
  float flexibleTotal = 0.0f;
  for (const RectTransform* child : children) {
    ChildSize size = SizeOf(*child);
    // Forced expansion gives each child a share of at least 1, while larger flexible values keep
    // their weight.
    if (expandAlong)
      size.flexible[axis_] = std::max(size.flexible[axis_], 1.0f);
    used += size.preferred[axis_];
    flexibleTotal += size.flexible[axis_];
    sizes.push_back(size);
  }
  if (children.size() > 1)
    used += spacing * static_cast<float>(children.size() - 1);
  const float spare = inner[axis_] - used;
  const glm::vec2 align = alignment();
  // Flexible children use up the spare room, so alignment shifts the row only when none are
  // flexible. Negative spare starts at 0: children keep their preferred sizes and run past the far
  // edge.
  float along = flexibleTotal > 0.0f && spare > 0.0f ? 0.0f : std::max(spare, 0.0f) * align[axis_];
  for (std::size_t i = 0; i < children.size(); ++i) {
    glm::vec2 size = sizes[i].preferred;
    if (flexibleTotal > 0.0f && spare > 0.0f) {
      // Spare room is split by weight: 60 units over weights 1 and 2 add 20 and 40.
      size[axis_] += spare * sizes[i].flexible[axis_] / flexibleTotal;
    }
    if (expandCross)
      size[cross] = inner[cross];
    glm::vec2 offset(0.0f);
    offset[axis_] = along;
    // An oversized child gives a negative offset: 140 in a space of 100, centred, starts at -20
    // and overhangs both sides equally.
    offset[cross] = (inner[cross] - size[cross]) * align[cross];
    Place(*children[i], offset, size);
    along += size[axis_] + spacing;
  }
}

}  // namespace loftwing::engine
