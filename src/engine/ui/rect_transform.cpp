/*
 * Places a rectangle inside its parent's and keeps two records of one position in step: the
 * anchored position and Transform's local x and y, which scripts may also write. Place derives the
 * local position from the anchored one and remembers it in placed_. A local position that differs
 * from placed_ was written elsewhere, and AdoptMovedPosition turns it back into an anchored one.
 * Adoption must come before Place, which would overwrite the move. Sizes are worked out up the
 * parent chain on each call.
 */
#include "engine/ui/rect_transform.h"

#include <glm/mat4x4.hpp>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace loftwing::engine {

RectTransform& RectTransform::Create(Runtime& runtime, std::string name, Transform* parent) {
  GameObject& object = runtime.CreateObject(std::move(name), parent);
  RectTransform& rect = object.ReplaceTransform<RectTransform>();
  rect.Refresh();
  return rect;
}

RectTransform* RectTransform::Of(const GameObject& object) {
  return dynamic_cast<RectTransform*>(&object.transform());
}

Rect RectTransform::parentRect() const {
  const auto* parentRect = dynamic_cast<const RectTransform*>(parent());
  // Without a parent rectangle the anchors span nothing, so sizeDelta alone is the size.
  return parentRect != nullptr ? parentRect->rect() : Rect{};
}

glm::vec2 RectTransform::anchorReference() const {
  const Rect area = parentRect();
  const glm::vec2 low = area.position + area.size * anchorMin_;
  const glm::vec2 high = area.position + area.size * anchorMax_;
  return low + (high - low) * pivot_;
}

Rect RectTransform::rect() const {
  const Rect area = parentRect();
  // With a parent 800 wide, anchors 0.25 to 0.75 and a sizeDelta of -20, the width is 800 * 0.5 -
  // 20 = 380.
  const glm::vec2 size = area.size * (anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_ * size, size};
}

void RectTransform::AdoptMovedPosition() const {
  const glm::vec2 local(localPosition());
  if (local == placed_)
    return;
  anchoredPosition_ = local - anchorReference();
  placed_ = local;
}

void RectTransform::Place() {
  const glm::vec2 local = anchorReference() + anchoredPosition_;
  placed_ = local;
  if (glm::vec2(localPosition()) != local)
    SetLocalPosition({local, localPosition().z});
}

void RectTransform::Refresh() {
  AdoptMovedPosition();
  Place();
}

void RectTransform::RefreshChain() {
  std::vector<RectTransform*> chain;
  for (Transform* t = this; t != nullptr; t = t->parent()) {
    if (auto* rect = dynamic_cast<RectTransform*>(t))
      chain.push_back(rect);
  }
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    (*it)->Refresh();
}

glm::vec2 RectTransform::anchoredPosition() const {
  AdoptMovedPosition();
  return anchoredPosition_;
}

void RectTransform::MarkChangedSince(const Inputs& before) {
  // A resize can leave the local position as it was, so the inputs themselves are compared;
  // setting equal values marks nothing.
  if (inputs() != before)
    MarkChanged();
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
  AdoptMovedPosition();
  const Inputs before = inputs();
  anchorMin_ = min;
  anchorMax_ = max;
  Place();
  MarkChangedSince(before);
}

void RectTransform::SetPivot(glm::vec2 pivot) {
  AdoptMovedPosition();
  const Inputs before = inputs();
  pivot_ = pivot;
  Place();
  MarkChangedSince(before);
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
  // No adoption here: the new position replaces whatever a script had moved it to.
  const Inputs before = inputs();
  anchoredPosition_ = position;
  Place();
  MarkChangedSince(before);
}

void RectTransform::SetSizeDelta(glm::vec2 size) {
  AdoptMovedPosition();
  const Inputs before = inputs();
  sizeDelta_ = size;
  Place();
  MarkChangedSince(before);
}

glm::vec2 RectTransform::offsetMin() const {
  return anchoredPosition() - sizeDelta_ * pivot_;
}

glm::vec2 RectTransform::offsetMax() const {
  return anchoredPosition() + sizeDelta_ * (glm::vec2(1.0f) - pivot_);
}

void RectTransform::SetOffsetMin(glm::vec2 offset) {
  const glm::vec2 change = offset - offsetMin();
  const Inputs before = inputs();
  // The opposite corner stays put. With pivot 0.5, size 100 and position 50, moving the offset
  // from 0 to 10 gives size 90 and position 55, so the edges lie at 10 and 100.
  sizeDelta_ -= change;
  SetAnchoredPosition(anchoredPosition_ + change * (glm::vec2(1.0f) - pivot_));
  // With a pivot of 1 the anchored position does not move and SetAnchoredPosition sees no
  // difference; this comparison still catches the new size.
  MarkChangedSince(before);
}

void RectTransform::SetOffsetMax(glm::vec2 offset) {
  const glm::vec2 change = offset - offsetMax();
  const Inputs before = inputs();
  sizeDelta_ += change;
  SetAnchoredPosition(anchoredPosition_ + change * pivot_);
  MarkChangedSince(before);
}

void RectTransform::Stretch() {
  SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  SetOffsetMin({0.0f, 0.0f});
  SetOffsetMax({0.0f, 0.0f});
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const auto i = static_cast<int>(axis);
  glm::vec2 delta = sizeDelta_;
  // Under a parent 800 wide with anchors 0 and 1, a size of 300 needs a delta of -500.
  delta[i] = size - parentRect().size[i] * (anchorMax_[i] - anchorMin_[i]);
  SetSizeDelta(delta);
}

std::array<glm::vec2, 4> RectTransform::worldCorners() {
  // The matrix runs through every ancestor, so their local positions must be current before it is
  // read.
  RefreshChain();
  const Rect r = rect();
  const glm::mat4 toWorld = localToWorldMatrix();
  auto world = [&toWorld](glm::vec2 p) { return glm::vec2(toWorld * glm::vec4(p, 0.0f, 1.0f)); };
  return {world(r.min()), world({r.min().x, r.max().y}), world(r.max()),
          world({r.max().x, r.min().y})};
}

glm::vec2 RectTransform::WorldToLocal(glm::vec2 world) {
  RefreshChain();
  return glm::vec2(worldToLocalMatrix() * glm::vec4(world, 0.0f, 1.0f));
}

bool RectTransform::ContainsWorldPoint(glm::vec2 world) {
  return rect().Contains(WorldToLocal(world));
}

}  // namespace loftwing::engine
