#pragma once
// The transform of a UI object: a rectangle placed relative to its parent's rectangle by anchors
// (fractions of the parent's rectangle), a pivot (fraction of its own), the anchored position of
// the pivot from the anchors' reference point, and the size beyond the anchors' span (sizeDelta).
// Local scale and rotation come from Transform and turn about the pivot.
//
// The rectangle is computed on demand from the parent's. The local position of Transform follows
// the anchored position; a script that moves the local position moves the anchored position with
// it. When a parent's rectangle changes, children catch up in the UI's layout pass (UiSystem).
// Transform's changeCount also rises when the anchors, pivot, size or anchored position change, so
// what is cached about where a rectangle lies (the pointer's hit regions) notices a resize.

#include <array>
#include <string>

#include "engine/core/fwd.h"
#include "engine/core/transform.h"
#include "engine/ui/rect.h"

namespace loftwing::engine {

class RectTransform final : public Transform {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };

  explicit RectTransform(GameObject& owner) : Transform(owner) {}

  // A new object with a rect transform under `parent` (none: a root, as canvases are).
  static RectTransform& Create(Runtime& runtime, std::string name, Transform* parent = nullptr);
  // The object's rect transform, or nullptr when it has a plain one.
  static RectTransform* Of(const GameObject& object);

  glm::vec2 anchorMin() const { return anchorMin_; }
  glm::vec2 anchorMax() const { return anchorMax_; }
  glm::vec2 pivot() const { return pivot_; }
  glm::vec2 anchoredPosition() const;
  glm::vec2 sizeDelta() const { return sizeDelta_; }
  void SetAnchors(glm::vec2 min, glm::vec2 max);
  void SetPivot(glm::vec2 pivot);
  void SetAnchoredPosition(glm::vec2 position);
  void SetSizeDelta(glm::vec2 size);
  // Edges relative to the anchors: the lower-left corner from anchorMin, the upper-right from
  // anchorMax. Stretched rectangles are usually set by these.
  glm::vec2 offsetMin() const;
  glm::vec2 offsetMax() const;
  void SetOffsetMin(glm::vec2 offset);
  void SetOffsetMax(glm::vec2 offset);
  // Fills the parent (anchors 0 and 1, offsets 0).
  void Stretch();
  // Sets the size along one axis, whatever the anchors span.
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // The rectangle in its own local space: the pivot is the origin.
  Rect rect() const;
  // Corners in world space (screen pixels for screen canvases): bottom-left, top-left, top-right,
  // bottom-right. Brings the local positions up to date from the root first.
  std::array<glm::vec2, 4> worldCorners();
  // A world (screen) point in this rectangle's local space.
  glm::vec2 WorldToLocal(glm::vec2 world);
  bool ContainsWorldPoint(glm::vec2 world);

  // Re-places the pivot from the parent's current rectangle (the layout pass calls this from the
  // root down).
  void Refresh();
  // Refresh of every ancestor from the root, then of this one.
  void RefreshChain();

 private:
  Rect parentRect() const;
  glm::vec2 anchorReference() const;
  struct Inputs {
    glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    bool operator==(const Inputs&) const = default;
  };
  Inputs inputs() const { return {anchorMin_, anchorMax_, pivot_, sizeDelta_, anchoredPosition_}; }
  void MarkChangedSince(const Inputs& before);
  // Takes over a local position that a script set through Transform.
  void AdoptMovedPosition() const;
  void Place();

  glm::vec2 anchorMin_{0.5f};
  glm::vec2 anchorMax_{0.5f};
  glm::vec2 pivot_{0.5f};
  glm::vec2 sizeDelta_{100.0f};
  mutable glm::vec2 anchoredPosition_{0.0f};
  mutable glm::vec2 placed_{0.0f};  // the local x, y this class wrote last
};

}  // namespace loftwing::engine
