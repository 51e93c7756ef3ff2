/*
 * Moves the content's anchored position behind a viewport by dragging, gliding and springing back.
 * OnBeginDrag stores where pointer and content started, and OnDrag works out each position from
 * those two. LateUpdate measures the speed during a drag, continues the motion after release and
 * reports changes of position from any source. OutOfRange supports both: for a proposed move it
 * returns the correction that closes a gap between content and view.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace loftwing::engine {
namespace {

// Below this speed (canvas units per second) gliding stops.
constexpr float kRestSpeed = 1.0f;
// Closer than this (canvas units) to its range, a springing list is put in range.
constexpr float kSettled = 0.01f;

// The critically damped spring of the elastic return.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
  // Keeps the division below finite when the smoothing time is zero.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // True when the step reached or passed the target from either side; the spring then stops there
  // instead of swinging back.
  if ((target - current > 0.0f) == (result > target)) {
    result = target;
    speed = 0.0f;
  }
  return result;
}

// Dragging past an edge moves the content less and less, up to a viewport's size.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0.0f)
    return overStretching;
  // For a view of 400, pulling 200 past the edge shows about 86. The result approaches the view's
  // size but does not reach it, and keeps the sign of the pull.
  return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
         (overStretching < 0.0f ? -1.0f : 1.0f);
}

}  // namespace

RectTransform* ScrollView::content() const {
  GameObject* object = content_.get();
  return object != nullptr ? RectTransform::Of(*object) : nullptr;
}

void ScrollView::SetContent(RectTransform* content) {
  content_ = content != nullptr ? &content->gameObject() : nullptr;
  // Keeps the next LateUpdate from taking the switch of content for a movement.
  if (content != nullptr)
    previousPosition_ = content->anchoredPosition();
}

RectTransform* ScrollView::viewport() const {
  GameObject* object = viewport_.get();
  // Falls back to this object when no viewport is set or the one that was set is gone.
  return RectTransform::Of(object != nullptr ? *object : gameObject());
}

void ScrollView::SetViewport(RectTransform* viewport) {
  viewport_ = viewport != nullptr ? &viewport->gameObject() : nullptr;
  GameObject& view = viewport != nullptr ? viewport->gameObject() : gameObject();
  if (view.GetComponent<RectMask>() == nullptr)
    view.AddComponent<RectMask>();
}

void ScrollView::Awake() {
  // A viewport assigned before Awake is kept.
  if (!viewport_)
    SetViewport(nullptr);
}

Rect ScrollView::viewBounds() const {
  RectTransform* view = viewport();
  return view != nullptr ? view->rect() : Rect{};
}

Rect ScrollView::contentBounds() const {
  RectTransform* view = viewport();
  RectTransform* moved = content();
  if (view == nullptr || moved == nullptr)
    return {};
  glm::vec2 low(0.0f);
  glm::vec2 high(0.0f);
  bool first = true;
  for (const glm::vec2& corner : moved->worldCorners()) {
    // Measured in the viewport's space from all four corners, so a scaled or rotated content gets
    // its true bounds there.
    const glm::vec2 local = view->WorldToLocal(corner);
    // Starting from the first corner rather than from zero keeps the viewport's origin out of the
    // bounds.
    low = first ? local : glm::min(low, local);
    high = first ? local : glm::max(high, local);
    first = false;
  }
  // Content smaller than the view is treated as the view's size, kept at its pivot.
  const glm::vec2 missing = glm::max(viewBounds().size - (high - low), glm::vec2(0.0f));
  // A content 300 high in a view of 400 lacks 100. With pivot y = 1 all of it is added below, so
  // the content rests at the top and does not count as out of range.
  low -= missing * moved->pivot();
  high += missing * (glm::vec2(1.0f) - moved->pivot());
  return {low, high - low};
}

glm::vec2 ScrollView::OutOfRange(glm::vec2 delta) const {
  if (movementType == MovementType::Unrestricted)
    return glm::vec2(0.0f);
  const Rect view = viewBounds();
  const Rect bounds = contentBounds();
  // For a view from 0 to 400 and content from -50 to 950, a move of 80 would put the left edge at
  // 30, so the correction is -30.
  const glm::vec2 low = bounds.min() + delta;
  const glm::vec2 high = bounds.max() + delta;
  glm::vec2 offset(0.0f);
  if (horizontal) {
    // The padded bounds are at least as large as the view, so a gap opens on one side at a time.
    if (low.x > view.min().x) {
      offset.x = view.min().x - low.x;
    } else if (high.x < view.max().x) {
      offset.x = view.max().x - high.x;
    }
  }
  if (vertical) {
    if (high.y < view.max().y) {
      offset.y = view.max().y - high.y;
    } else if (low.y > view.min().y) {
      offset.y = view.min().y - low.y;
    }
  }
  return offset;
}

void ScrollView::SetContentPosition(glm::vec2 position) {
  RectTransform* moved = content();
  if (moved == nullptr)
    return;
  const glm::vec2 now = moved->anchoredPosition();
  // A locked axis keeps its present coordinate whatever the caller asks for.
  if (!horizontal)
    position.x = now.x;
  if (!vertical)
    position.y = now.y;
  if (position != now)
    moved->SetAnchoredPosition(position);
}

glm::vec2 ScrollView::normalizedPosition() const {
  const Rect view = viewBounds();
  const Rect bounds = contentBounds();
  glm::vec2 result(0.0f);
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden = bounds.size[axis] - view.size[axis];
    if (hidden <= 0.0f) {
      result[axis] = view.min()[axis] > bounds.min()[axis] ? 1.0f : 0.0f;
    } else {
      // The share of the hidden length that lies left of or below the view: content 1000 in a view
      // of 400 hides 600, and with 150 of that before the view the result is 0.25.
      result[axis] = (view.min()[axis] - bounds.min()[axis]) / hidden;
    }
  }
  return result;
}

void ScrollView::SetNormalizedPosition(glm::vec2 position) {
  SetNormalizedAxis(0, position.x);
  SetNormalizedAxis(1, position.y);
}

void ScrollView::SetNormalizedAxis(int axis, float position) {
  RectTransform* moved = content();
  if (moved == nullptr)
    return;
  const Rect view = viewBounds();
  const Rect bounds = contentBounds();
  const float hidden = bounds.size[axis] - view.size[axis];
  // The reverse of normalizedPosition: 0.25 of 600 hidden puts the content's edge 150 before the
  // view's. Values outside 0 to 1 are not limited here.
  const float wantedMin = view.min()[axis] - position * hidden;
  glm::vec2 anchored = moved->anchoredPosition();
  anchored[axis] += wantedMin - bounds.min()[axis];
  moved->SetAnchoredPosition(anchored);
  // Otherwise an earlier glide would carry the content away from the position just set.
  velocity_[axis] = 0.0f;
}

void ScrollView::OnPointerDown(const PointerEventData& /*event*/) {
  StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEventData& event) {
  RectTransform* view = viewport();
  RectTransform* moved = content();
  if (view == nullptr || moved == nullptr)
    return;
  // From where the finger went down, so the content stays under it once the drag is recognised.
  pointerStart_ = view->WorldToLocal(event.pressPosition);
  contentStart_ = moved->anchoredPosition();
  dragging_ = true;
}

void ScrollView::OnDrag(const PointerEventData& event) {
  RectTransform* view = viewport();
  RectTransform* moved = content();
  if (!dragging_ || view == nullptr || moved == nullptr)
    return;
  // Worked out from the start of the drag, not from the last event, so resistance at an edge does
  // not add up and the content returns under the finger when pulled back.
  glm::vec2 position = contentStart_ + (view->WorldToLocal(event.position) - pointerStart_);
  const glm::vec2 offset = OutOfRange(position - moved->anchoredPosition());
  // This puts the content exactly on the edge. Clamped movement stays there, while elastic
  // movement gives back a reduced part of the overshoot below.
  position += offset;
  if (movementType == MovementType::Elastic) {
    const glm::vec2 size = viewBounds().size;
    for (int axis = 0; axis < 2; ++axis) {
      if (offset[axis] != 0.0f)
        position[axis] -= RubberDelta(offset[axis], size[axis]);
    }
  }
  SetContentPosition(position);
}

void ScrollView::OnEndDrag(const PointerEventData& /*event*/) {
  // The velocity is kept, and LateUpdate turns it into the glide.
  dragging_ = false;
}

void ScrollView::LateUpdate() {
  RectTransform* moved = content();
  if (moved == nullptr)
    return;
  // Lists glide in real time, so a paused game's menus still scroll.
  const float dt = runtime().time().unscaledDeltaTime();
  // The speed measured below divides by this time.
  if (dt <= 0.0f)
    return;
  const glm::vec2 offset = OutOfRange(glm::vec2(0.0f));
  if (!dragging_ && (offset != glm::vec2(0.0f) || velocity_ != glm::vec2(0.0f))) {
    glm::vec2 position = moved->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      const bool outOfRange = movementType == MovementType::Elastic && offset[axis] != 0.0f;
      // The spring slows as it nears the edge, so the last bit is covered in one step.
      if (outOfRange && std::abs(offset[axis]) < kSettled) {
        position[axis] += offset[axis];
        velocity_[axis] = 0.0f;
      } else if (outOfRange) {
        // The spring takes over the glide's speed, so a list that runs past its edge slows and
        // returns without a jolt.
        float speed = velocity_[axis];
        position[axis] =
            SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
        velocity_[axis] = std::abs(speed) < kRestSpeed ? 0.0f : speed;
      } else if (inertia) {
        // Raising to the power of the time makes the slowing independent of the frame rate: a rate
        // of 0.25 halves the speed in half a second, however many frames that takes.
        velocity_[axis] *= std::pow(decelerationRate, dt);
        if (std::abs(velocity_[axis]) < kRestSpeed)
          velocity_[axis] = 0.0f;
        position[axis] += velocity_[axis] * dt;
      } else {
        velocity_[axis] = 0.0f;
      }
    }
    if (movementType == MovementType::Clamped) {
      // Corrected before it is written, so a clamped list does not show a frame past its edge.
      position += OutOfRange(position - moved->anchoredPosition());
    }
    SetContentPosition(position);
  }
  const glm::vec2 now = moved->anchoredPosition();
  if (dragging_ && inertia) {
    const glm::vec2 measured = (now - previousPosition_) / dt;
    // Blends towards the measured speed, by 20% in a frame of 0.02 s, so one uneven frame does not
    // decide the glide. The cap prevents overshooting in frames longer than 0.1 s.
    velocity_ += (measured - velocity_) * std::min(1.0f, dt * 10.0f);
  }
  // Comparing with the last reported position also catches moves made by a tween or by other code,
  // and reports them once per frame at most.
  if (now != previousPosition_) {
    previousPosition_ = now;
    onValueChanged.Invoke(normalizedPosition());
  }
}

}  // namespace loftwing::engine
