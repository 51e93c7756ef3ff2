/*
 * Keeps the content of a horizontal scroll view as a row of viewport-wide pages and settles it on
 * one of them. SetLayout sizes the row and puts it back on currentPage_ unless a drag or the snap
 * tween is moving it. OnEndDrag picks a page from the distance and speed of the swipe, and
 * GoToPage records it and moves there. Dragging and the tween write the same anchored position, so
 * a running tween is killed before either takes over.
 */
#include "engine/ui/paged_scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace loftwing::engine {

void PagedScrollView::Awake() {
  ScrollView::Awake();
  vertical = false;
  // Gliding after release would compete with the snap for the content's position.
  inertia = false;
}

int PagedScrollView::pageCount() const {
  RectTransform* pages = content();
  if (pages == nullptr)
    return 0;
  int count = 0;
  for (Transform* child : pages->children()) {
    if (child->gameObject().activeSelf())
      ++count;
  }
  return count;
}

float PagedScrollView::pageWidth() const {
  RectTransform* view = viewport();
  return view != nullptr ? view->rect().width() : 0.0f;
}

void PagedScrollView::SetLayout() {
  RectTransform* pages = content();
  RectTransform* view = viewport();
  if (pages == nullptr || view == nullptr)
    return;
  const glm::vec2 size = view->rect().size;
  pages->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
  pages->SetPivot({0.0f, 0.5f});
  pages->SetSizeDelta({size.x * static_cast<float>(pageCount()), 0.0f});
  // Setting the position here would break off a drag or snap in progress. At rest it keeps the
  // page in view when the viewport resizes: page 2 moves from -800 to -1000 when the width grows
  // from 400 to 500.
  if (!dragging() && !snap_.alive()) {
    pages->SetAnchoredPosition({-size.x * static_cast<float>(currentPage_), 0.0f});
  }
  float x = 0.0f;
  for (Transform* child : pages->children()) {
    auto* page = dynamic_cast<RectTransform*>(child);
    if (page == nullptr || !child->gameObject().activeSelf())
      continue;
    page->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    page->SetPivot({0.0f, 0.5f});
    page->SetSizeDelta({size.x, 0.0f});
    page->SetAnchoredPosition({x, 0.0f});
    x += size.x;
  }
}

void PagedScrollView::GoToPage(int page, bool animate) {
  const int count = pageCount();
  if (count == 0)
    return;
  // std::clamp needs a non-empty range, hence the return on zero pages above.
  page = std::clamp(page, 0, count - 1);
  StopMovement();
  if (Tween* running = snap_.get())
    running->Kill();
  // Compared before currentPage_ is overwritten; snapping back to the same page raises no event.
  const bool changed = page != currentPage_;
  currentPage_ = page;
  if (RectTransform* pages = content()) {
    const float target = -pageWidth() * static_cast<float>(page);
    if (animate && snapDuration > 0.0f) {
      snap_ = tweens::AnchorPosX(*pages, target, snapDuration)
                  .SetEase(Ease::OutSine)
                  .SetTimeMode(TimeMode::Real)
                  .SetTarget(*this);
    } else {
      pages->SetAnchoredPosition({target, pages->anchoredPosition().y});
    }
  }
  if (changed)
    onPageChanged.Invoke(page);
}

void PagedScrollView::OnBeginDrag(const PointerEventData& event) {
  if (Tween* running = snap_.get())
    running->Kill();
  // During a snap this is already the page being approached, not the one last at rest.
  dragStartPage_ = currentPage_;
  dragStartTime_ = runtime().time().unscaledTime();
  ScrollView::OnBeginDrag(event);
}

void PagedScrollView::OnEndDrag(const PointerEventData& event) {
  ScrollView::OnEndDrag(event);
  RectTransform* pages = content();
  const float width = pageWidth();
  if (pages == nullptr || width <= 0.0f)
    return;
  // With pages 400 wide, x = -620 gives 1.55 and so page 2. A pull past either end can give an
  // index out of range, which GoToPage clamps.
  int target = static_cast<int>(std::lround(-pages->anchoredPosition().x / width));
  // A quick flick turns one page even when it did not reach halfway.
  RectTransform* view = viewport();
  const float swipe = view != nullptr ? view->WorldToLocal(event.position).x -
                                            view->WorldToLocal(event.pressPosition).x
                                      : 0.0f;
  const double seconds = runtime().time().unscaledTime() - dragStartTime_;
  const float speed = std::abs(swipe) / static_cast<float>(std::max(seconds, 1e-3));
  // Applies only if rounding stayed on the starting page, so a fast swipe past halfway does not
  // turn two. A swipe of -60 units in 0.1 s has speed 600, above the default 400, and goes one
  // page on.
  if (target == dragStartPage_ && speed > swipeSpeed)
    target += swipe < 0.0f ? 1 : -1;
  GoToPage(target);
}

}  // namespace loftwing::engine
