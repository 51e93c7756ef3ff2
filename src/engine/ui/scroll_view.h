#pragma once
// A scrolling list: the content rectangle moves inside the viewport (the view's own rectangle
// unless set), which clips it. Dragging moves the content; on release it keeps moving and slows
// down (inertia), and content dragged past its edges springs back (elastic) or stops at them
// (clamped). Positions run from 0 to 1 across the scrollable range (0 left and bottom).
//
// Drags reach the view from anything under it that does not take drags itself, so a list of
// buttons scrolls when dragged. The content is expected to be a child of the viewport.

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_event.h"

namespace loftwing::engine {

class RectTransform;

class ScrollView : public Component,
                   public IPointerDownHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  // Seconds the content takes to spring back into range.
  float elasticity = 0.1f;
  bool inertia = true;
  // Fraction of the speed kept after one second of gliding.
  float decelerationRate = 0.135f;

  UiEvent<glm::vec2> onValueChanged;

  RectTransform* content() const;
  void SetContent(RectTransform* content);
  RectTransform* viewport() const;
  // Also clips: a mask is added to the viewport when it has none.
  void SetViewport(RectTransform* viewport);

  glm::vec2 velocity() const { return velocity_; }
  void SetVelocity(glm::vec2 velocity) { velocity_ = velocity; }
  void StopMovement() { velocity_ = glm::vec2(0.0f); }
  bool dragging() const { return dragging_; }

  glm::vec2 normalizedPosition() const;
  void SetNormalizedPosition(glm::vec2 position);
  void SetHorizontalNormalizedPosition(float position) { SetNormalizedAxis(0, position); }
  void SetVerticalNormalizedPosition(float position) { SetNormalizedAxis(1, position); }

  void OnPointerDown(const PointerEventData& event) override;
  void OnBeginDrag(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  void OnEndDrag(const PointerEventData& event) override;

  void Awake() override;
  void LateUpdate() override;

 protected:
  // The content's bounds in the viewport's space, grown to at least the viewport's size.
  Rect contentBounds() const;
  Rect viewBounds() const;
  // How far the content, moved by `delta`, would have to move back into range.
  glm::vec2 OutOfRange(glm::vec2 delta) const;
  void SetContentPosition(glm::vec2 position);

 private:
  void SetNormalizedAxis(int axis, float position);

  Ref<GameObject> content_;
  Ref<GameObject> viewport_;
  glm::vec2 velocity_{0.0f};
  glm::vec2 pointerStart_{0.0f};
  glm::vec2 contentStart_{0.0f};
  glm::vec2 previousPosition_{0.0f};
  bool dragging_ = false;
};

}  // namespace loftwing::engine
