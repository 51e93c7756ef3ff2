#pragma once
// A horizontal scroll view of whole pages (the home menu's screens): every active child of the
// content is one page as large as the viewport, side by side. A drag that ends snaps to the nearest
// page, or to the next one in the swipe's direction when the swipe was fast; GoToPage moves there
// from code. onPageChanged reports the page the view settles towards.

#include "engine/tween/tween.h"
#include "engine/ui/layout_controller.h"
#include "engine/ui/scroll_view.h"

namespace loftwing::engine {

class PagedScrollView final : public ScrollView, public ILayoutController {
 public:
  float snapDuration = 0.25f;
  // Canvas units per second above which a swipe turns the page even when it was short.
  float swipeSpeed = 400.0f;

  UiEvent<int> onPageChanged;

  int currentPage() const { return currentPage_; }
  int pageCount() const;
  void GoToPage(int page, bool animate = true);

  void OnBeginDrag(const PointerEventData& event) override;
  void OnEndDrag(const PointerEventData& event) override;
  void SetLayout() override;
  void Awake() override;

 private:
  float pageWidth() const;

  Ref<Tween> snap_;
  int currentPage_ = 0;
  int dragStartPage_ = 0;
  double dragStartTime_ = 0.0;
};

}  // namespace loftwing::engine
