/*
 * Runs the test advert from Begin to Close. Begin hides the close button and stores the callback,
 * Update counts down and then reveals the button, and a press on it destroys the view and reports
 * the close. A set onClose_ marks a running advert, so Update and Close do nothing without it.
 */
#include "game/services/ads/local/test_advert_view.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/framework/ui_animation/layout_lines.h"

namespace loftwing::game {

void TestAdvertView::Begin(bool rewarded, float countdownSeconds, std::function<void()> onClose) {
  rewarded_ = rewarded;
  remaining_ = countdownSeconds;
  canClose_ = false;
  onClose_ = std::move(onClose);
  if (engine::Text* kind = kindText.get())
    kind->text = rewarded ? "REWARDED TEST AD" : "TEST AD";
  engine::Button* close = closeButton.get();
  if (close != nullptr) {
    close->gameObject().SetActive(false);
    // A further Begin on the same view must not add a second listener.
    if (!wired_) {
      wired_ = true;
      close->onClick.AddListener([this] { Close(); });
    }
  }
  ShowCountdown();
}

void TestAdvertView::Update() {
  if (canClose_ || !onClose_)
    return;
  // Adverts run in real time: the game may be paused under them.
  remaining_ -= runtime().time().unscaledDeltaTime();
  if (remaining_ > 0.0f) {
    ShowCountdown();
    return;
  }
  canClose_ = true;
  ShowCountdown();
  if (engine::Button* close = closeButton.get()) {
    close->gameObject().SetActive(true);
    if (engine::RectTransform* rect = engine::RectTransform::Of(close->gameObject()))
      LogLayoutButton("buttonClose", *rect);
  }
}

void TestAdvertView::ShowCountdown() {
  engine::Text* countdown = countdownText.get();
  if (countdown == nullptr)
    return;
  if (canClose_) {
    countdown->text = rewarded_ ? "Reward earned!" : "Ad complete";
    return;
  }
  // Rounded up, so 2.1 seconds left reads 3 and the last part of a second still reads 1.
  const int seconds = static_cast<int>(std::ceil(std::max(remaining_, 0.0f)));
  countdown->text = (rewarded_ ? "Reward in " : "Close in ") + std::to_string(seconds);
}

void TestAdvertView::Close() {
  if (!canClose_ || !onClose_)
    return;
  // Moved out first: the callback must outlive the view being destroyed, and a second press then
  // finds onClose_ empty.
  std::function<void()> closed = std::move(onClose_);
  onClose_ = nullptr;
  runtime().Destroy(transform().root().gameObject());
  closed();
}

}  // namespace loftwing::game
